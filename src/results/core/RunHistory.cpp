/*
 * Converts the project's two run histories between their stored arrays and the dialog's working
 * rows, builds the case that the last run makes, and edits the rows by case number. MembersOf
 * picks the seven arrays of one kind as references, so LoadHistory reads exactly the members that
 * CommitHistory writes. Loading multiplies X, Y, Sc and the actual settlement by the length
 * factor, and committing divides them by it; days and U pass through unchanged. The case
 * operations only touch the rows, so their changes reach the project through CommitHistory alone.
 */
#include "results/core/RunHistory.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

using CHistoryColumn = CFixedArray<double, kHistoryRows>;

// The seven members of one history.
template <class Column, class Remarks> struct CHistoryMembers {
    Column& x;
    Column& y;
    Column& sc;
    Column& days;
    Column& actual;
    Column& uave;
    Remarks& remarks;
};

// Both branches yield the same CHistoryMembers type, so the deduced return type is well formed. A
// const app makes Column and Remarks const, so LoadHistory cannot write through them.
template <class App> auto MembersOf(App& app, CRunHistoryKind eKind) {
    using Column = std::conditional_t<std::is_const_v<App>, const CHistoryColumn, CHistoryColumn>;
    using Remarks =
        std::conditional_t<std::is_const_v<App>, const CFixedArray<std::string, kHistoryRows>,
                           CFixedArray<std::string, kHistoryRows>>;
    if (eKind == CRunHistoryKind::Settlement) {
        return CHistoryMembers<Column, Remarks>{app.m_dSettleHistX,      app.m_dSettleHistY,
                                                app.m_dSettleHistSc,     app.m_dSettleHistDays,
                                                app.m_dSettleHistActual, app.m_dSettleHistUave,
                                                app.m_sSettleHistDesc};
    }
    return CHistoryMembers<Column, Remarks>{
        app.m_dStageHistX,      app.m_dStageHistY,    app.m_dStageHistSc,  app.m_dStageHistDays,
        app.m_dStageHistActual, app.m_dStageHistUave, app.m_sStageHistDesc};
}

// Case numbers are 1-based: case 1 is rows[0] and case kHistoryRows is the last row.
bool IsCaseNumber(int n) {
    return n >= 1 && n <= kHistoryRows;
}

// Clamped so that a negative or oversized m_nFoundLayers never indexes past the layer arrays; a
// negative count loops zero times.
int LayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
}

} // namespace

// Any positive number makes the case non-empty. The remark is not checked, so a case that holds
// only a remark still counts as empty.
bool IsEmptyCase(const CHistoryCase& row) {
    return row.dX <= 0.0 && row.dY <= 0.0 && row.dSc <= 0.0 && row.dDays <= 0.0 &&
           row.dActual <= 0.0 && row.dUave <= 0.0;
}

CHistoryRows LoadHistory(const CVeldoApp& app, CRunHistoryKind eKind, double dLengthFactor) {
    const auto m = MembersOf(app, eKind);
    CHistoryRows rows;
    for (int r = 0; r < kHistoryRows; ++r) {
        rows[r] = {m.x[r] * dLengthFactor,
                   m.y[r] * dLengthFactor,
                   m.sc[r] * dLengthFactor,
                   m.days[r],
                   m.actual[r] * dLengthFactor,
                   m.uave[r],
                   m.remarks[r]};
    }
    return rows;
}

void CommitHistory(CVeldoApp& app, CRunHistoryKind eKind, const CHistoryRows& rows,
                   double dLengthFactor) {
    const auto m = MembersOf(app, eKind);
    for (int r = 0; r < kHistoryRows; ++r) {
        // This is the inverse of LoadHistory, so committing unedited rows with the same factor
        // gives back the stored lengths, up to rounding.
        m.x[r] = rows[r].dX / dLengthFactor;
        m.y[r] = rows[r].dY / dLengthFactor;
        m.sc[r] = rows[r].dSc / dLengthFactor;
        m.days[r] = rows[r].dDays;
        m.actual[r] = rows[r].dActual / dLengthFactor;
        m.uave[r] = rows[r].dUave;
        m.remarks[r] = rows[r].sRemark;
    }
}

double MinConsolidatingLayerU(const CVeldoApp& app,
                              const std::array<double, kMaxFoundLayers>& dLayerU) {
    // Infinity marks that no consolidating layer has been seen yet. For example, U of 40 and 70
    // gives 40; when no flag equals 1, the result is 0.
    double dMin = std::numeric_limits<double>::infinity();
    for (int j = 0; j < LayerCount(app); ++j) {
        if (app.m_bLayerConsolidates[j] == 1) {
            dMin = std::min(dMin, dLayerU[j]);
        }
    }
    return dMin == std::numeric_limits<double>::infinity() ? 0.0 : dMin;
}

CHistoryCase LastRunCase(const CVeldoApp& app, CRunHistoryKind eKind, const CHistoryRunInput& run,
                         double dLengthFactor) {
    const bool bStaged = eKind == CRunHistoryKind::Staged;
    CHistoryCase row;
    // A staged case already has its position in display lengths, so it is not scaled; a settlement
    // case converts node 0.
    row.dX = bStaged ? run.dCaseX : app.m_dNodeX[0] * dLengthFactor;
    row.dY = bStaged ? run.dCaseY : app.m_dNodeY[0] * dLengthFactor;
    // Sc of a staged case starts at 0 and is summed from the layers' stage settlements in the
    // loop.
    double dSc = bStaged ? 0.0 : app.m_dNodeSc[0];
    double dActual = 0.0;
    for (int j = 0; j < LayerCount(app); ++j) {
        const double dLayerSc = bStaged ? app.m_dStageLayerSc[j] : app.m_dLayerSc[j][0];
        if (bStaged) {
            dSc += dLayerSc;
        }
        // U is a percentage, so 0.01 turns it into a fraction. With U = 50, a layer Sc of 0.2 and
        // a factor of 1, this adds 0.1. dActual is converted here, while Sc is converted once
        // after the loop.
        dActual += run.dLayerU[j] * dLayerSc * dLengthFactor * 0.01;
    }
    row.dSc = dSc * dLengthFactor;
    row.dDays = run.dCaseDays;
    row.dActual = dActual;
    // Only staged runs drop a U above 100 to 0; settlement runs keep the value as given.
    row.dUave = bStaged && run.dMinLayerU > 100.0 ? 0.0 : run.dMinLayerU;
    return row;
}

bool SaveCase(CHistoryRows& rows, int nCase, const CHistoryCase& run) {
    if (!IsCaseNumber(nCase)) {
        return false;
    }
    CHistoryCase& row = rows[nCase - 1];
    // The remark is kept aside because the next assignment overwrites it with the run's remark.
    const std::string sRemark = row.sRemark;
    row = run;
    row.sRemark = sRemark;
    return true;
}

bool MoveCase(CHistoryRows& rows, int nFrom, int nTo) {
    if (!IsCaseNumber(nFrom) || !IsCaseNumber(nTo)) {
        return false;
    }
    if (nFrom != nTo) {
        // The target case is overwritten even when it holds data. The source gets the default:
        // zero numbers and a one-space remark.
        rows[nTo - 1] = rows[nFrom - 1];
        rows[nFrom - 1] = CHistoryCase{};
    }
    return true;
}

bool DeleteCase(CHistoryRows& rows, int nCase) {
    if (!IsCaseNumber(nCase)) {
        return false;
    }
    rows[nCase - 1] = CHistoryCase{};
    return true;
}

void ClearHistory(CHistoryRows& rows) {
    rows.fill(CHistoryCase{});
}
