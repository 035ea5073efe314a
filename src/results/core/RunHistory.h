#pragma once
// The two run histories of the project, 15 cases each: the settlement runs and the
// staged-construction runs. A case remembers where the one-dimensional section stood (X, Y), the
// ultimate settlement there, the time reached by the consolidation computation, the settlement
// reached at that time, the lowest degree of consolidation of the consolidating layers, and a
// remark.
//
// The history dialogs edit a working copy in display units (CHistoryRows): lengths in m or ft,
// days and percentages never converted. Loading and committing convert with the length factor;
// nothing reaches the project before CommitHistory.

#include "app/core/VeldoApp.h"

#include <array>
#include <string>

enum class CRunHistoryKind {
    Settlement, // m_dSettleHist..., m_sSettleHistDesc
    Staged,     // m_dStageHist..., m_sStageHistDesc
};

// The six numbers of a case and its remark.
struct CHistoryCase {
    double dX = 0.0;
    double dY = 0.0;
    double dSc = 0.0;
    double dDays = 0.0;
    double dActual = 0.0;
    double dUave = 0.0; // %
    std::string sRemark = " ";
};

using CHistoryRows = std::array<CHistoryCase, kHistoryRows>;

// A case whose six numbers are all zero or negative holds nothing.
bool IsEmptyCase(const CHistoryCase& row);

// The history of that kind, lengths times dLengthFactor.
CHistoryRows LoadHistory(const CVeldoApp& app, CRunHistoryKind eKind, double dLengthFactor);
// Writes the rows back into the project, lengths divided by dLengthFactor.
void CommitHistory(CVeldoApp& app, CRunHistoryKind eKind, const CHistoryRows& rows,
                   double dLengthFactor);

// What the opener of a history dialog knows of its last run.
struct CHistoryRunInput {
    // Staged runs: where the opener's vertical section stands, display lengths. A settlement
    // case stands where the first node of the one-dimensional run stood.
    double dCaseX = 0.0;
    double dCaseY = 0.0;
    // Average degree of consolidation of each foundation layer from the opener's last time-rate or
    // stage computation, %.
    std::array<double, kMaxFoundLayers> dLayerU{};
    double dMinLayerU = 0.0; // %, see MinConsolidatingLayerU
    // The days dLayerU was reached at: the period of that time-rate computation, or all stages
    // together.
    double dCaseDays = 0.0;
};

// The smallest of dLayerU over the consolidating foundation layers; 0 when none consolidates.
double MinConsolidatingLayerU(const CVeldoApp& app,
                              const std::array<double, kMaxFoundLayers>& dLayerU);

// The case the last run makes, in display units, with an empty remark, and the days given.
// Settlement runs: the first node of the last one-dimensional run, its Sc and the actual settlement
// sum(U_j x Sc_j) / 100 of the layers at that node. Staged runs: Sc and the actual settlement from
// the layers' settlements under the current stage, and U above 100 taken as 0.
CHistoryCase LastRunCase(const CVeldoApp& app, CRunHistoryKind eKind, const CHistoryRunInput& run,
                         double dLengthFactor);

// The operations of the dialog on case numbers 1 to 15. A number outside that range changes
// nothing and returns false.
// Saving replaces the six numbers of the case and keeps its remark.
bool SaveCase(CHistoryRows& rows, int nCase, const CHistoryCase& run);
// Moving copies a case over another and empties the source. Moving a case onto its own number
// keeps it as it is.
bool MoveCase(CHistoryRows& rows, int nFrom, int nTo);
bool DeleteCase(CHistoryRows& rows, int nCase);
void ClearHistory(CHistoryRows& rows);
