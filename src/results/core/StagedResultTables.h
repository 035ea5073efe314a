#pragma once
// The consolidation result tables of the time-rate and staged-construction runs and their
// exports: letter A, the degrees of consolidation and settlements with vertical drains; letter K,
// the settlement of every layer at the eleven tabulated times t0 to t10 and their sum; letters C
// (with drains: Su at the start and at the end) and H (without: Su at t0 to t10 with the days)
// for the undrained shear strength of one layer.
//
// The degree of consolidation of a layer at a tabulated time is measured by the areas under its
// excess pore-pressure isochrones: U = 100 - 100 A(t) / A(t0) for the time-rate run, and
// against the stage's reference area for a stage (staged construction lets earlier stages count
// towards the settlement). Where the areas are too small to measure (1e-5 kPa m) the degree is
// not defined and counts as 0.
//
// Lengths are written in the project's display units (m or ft), strengths in kPa or lb/ft²,
// degrees in %, times in days. The functions read the project and change nothing.

#include "app/core/FixedArrays.h"
#include "app/core/TemporaryExport.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Which consolidation a result shows: the last time-rate run, or stage m_nStage of the staged
// construction.
struct CConsolidationShown {
    int m_bStaged = 0;   // 0 the time-rate run, 1 a stage
    int m_nStage = 1;    // 1-based stage (staged only)
    int m_nUe0Radio = 0; // time-rate only: 1 when the run started from user-defined pressures
};

// The degree of consolidation (%) of layer nLayer at tabulated time k (0..10); none where the
// areas do not define it.
std::optional<double> LayerDegree(const CVeldoApp& app, const CConsolidationShown& shown,
                                  int nLayer, int k);
// The ultimate consolidation settlement (m) of layer nLayer: at the single section node of the
// time-rate run (or under the user-defined pressures), or under the load of the stage.
double LayerUltimateSettlement(const CVeldoApp& app, const CConsolidationShown& shown, int nLayer);

// Export A: what the drain results table shows. The opener computes the radial and combined
// degrees and the settlements reached (Sc(t), display units) and hands them over.
struct CPvdResults {
    CConsolidationShown m_shown;
    double m_dDays = 0.0;                        // days since the start of the run (or of stage 1)
    std::array<double, kMaxFoundLayers> m_dUh{}; // %
    std::array<double, kMaxFoundLayers> m_dUCombined{}; // %
    std::array<double, kMaxFoundLayers> m_dScAtTime{};  // display length units
};
// Uv (%) of every layer at the end of the run: the degree at t10, 0 where it is not defined.
std::array<double, kMaxFoundLayers> PvdVerticalDegrees(const CVeldoApp& app,
                                                       const CConsolidationShown& shown);
// The lowest Uv over the foundation layers, a layer whose degree is not defined counting 100.
double LowestVerticalDegree(const CVeldoApp& app, const CConsolidationShown& shown);
std::vector<std::string> PvdResultsExport(const CVeldoApp& app, const CPvdResults& results,
                                          CExportKind eKind);

// Export K: the settlement of every foundation layer at t0 to t10 and the totals over the
// layers, in display length units.
struct CTotalSettlements {
    int m_nLayers = 0;
    CFixedArray<double, kMaxFoundLayers, kTimes> m_dLayer{};
    std::array<double, kTimes> m_dTotal{};
};
CTotalSettlements TotalSettlements(const CVeldoApp& app, const CConsolidationShown& shown);
std::vector<std::string> TotalSettlementsExport(const CTotalSettlements& table,
                                                const CConsolidationShown& shown,
                                                CExportKind eKind);

// The days of the eleven tabulated times of layer nLayer (0-based) of the last run: the time
// steps added up, counted from the start of stage nResultStage (-1 for the time-rate run).
std::array<double, kTimes> TabulatedDays(const CVeldoApp& app, int nLayer, int nResultStage);
// The rows of the undrained strength table of layer nLayer (0-based) of the last run, one per
// depth point, in display units: Z, then Su at t0 to t10, or with drains (bWithDrains) Su at the
// start and at the end only. None for a layer that does not consolidate, whatever depth points
// it was left.
std::vector<std::vector<double>> ShearTableRows(const CVeldoApp& app, int nLayer, bool bWithDrains);
// The strength tables' title, on screen and in their exports, naming the stage shown
// (nResultStage -1 for the time-rate run).
std::string ShearTableTitle(int nResultStage);
// Exports C (bWithDrains) and H: the undrained strength at the depth points of the layer
// numbered nShownLayer (1-based) of the last run, none for a layer that does not consolidate;
// nResultStage -1 for the time-rate run.
std::vector<std::string> ShearTableExport(const CVeldoApp& app, int nShownLayer, int nResultStage,
                                          bool bWithDrains, CExportKind eKind);
// The stress unit of the shear tables' headings: "kPa", "lb/ft^2" or "lb/ft ²".
std::string ShearStressUnit(const CVeldoApp& app);
