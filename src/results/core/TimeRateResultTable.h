#pragma once
// The time-rate table of one foundation layer and its export, letter I: how consolidation of the
// layer progressed at the tabulated times t0 to t10 of the last time-rate run, or of one stage of
// the staged-construction run.
//
// At time index k, with L the 0-based layer:
//   t_k = sum over j < k of m_nTimeIterations[L][j] x m_dDeltaT[L][j] (days), plus in staged mode
//         the time at which the stage began for the layer, m_dStageEndDays[s - 1][L];
//   U_k = 100 - 100 A_k / A_ref (%): the area under the excess pore pressure isochrone against the
//         initial one (time rate) or against the stage's reference area (staged); 0 when the
//         layer carries no initial excess pore pressure (area at most 0.00001 kPa m);
//   Sc_k = U_k x Sc_ult / 100, with Sc_ult the ultimate settlement of the layer at the section:
//         from the user-defined initial excess pore pressures when the run started from them.
// Lengths and pressures are display values (m or ft, kPa or lb/ft²); days and U are never
// converted. Nothing here changes the project.

#include "app/core/TemporaryExport.h"
#include "app/core/VeldoApp.h"
#include "results/core/StagedResultTables.h"

#include <array>
#include <string>
#include <vector>

struct CTimeRateLayerTable {
    std::array<double, kTimes> dDays{};
    std::array<double, kTimes> dU{};  // %
    std::array<double, kTimes> dSc{}; // display length
    double dScUltimate = 0.0;         // display length
    // One row per depth point: Z (display length), then Ue at t0 to t10 (display stress).
    std::vector<std::array<double, kTimes + 1>> depthRows;
};

// The table of layer L (0-based).
CTimeRateLayerTable TimeRateLayerTable(const CVeldoApp& app, const CConsolidationShown& shown,
                                       int L);

// The highest layer number (1-based) the table offers: the lowest foundation layer has no results
// of its own, so with n layers it is n - 1, but never below 1.
int LastTimeRateTableLayer(const CVeldoApp& app);

// "Time-Rate: Tabulated Results" or "Staged Construction: Tabulated Results (Stage # 3)".
std::string TimeRateTableTitle(const CConsolidationShown& shown);
// "Display results for consolidating layer # 2" for nLayer 2 (1-based).
std::string TimeRateLayerTitle(int nLayer);

// The lines of export I of layer nLayer (1-based), without line ends.
std::vector<std::string> TimeRateExport(const CVeldoApp& app, const CConsolidationShown& shown,
                                        int nLayer, CExportKind eKind);
