/*
 * Decides which report sections the print selection offers and which ones the report prints. It
 * works from the project's calculation flags, the current ticks and whether each kind's results
 * are current. IsPrintSectionOffered holds the offering rules. ApplyPrintSelectionRules runs them
 * over the dialog's ticks in index order. PrintsResultSection runs them over a copy of the
 * project's stored ticks, so the report's check never changes those ticks.
 */
#include "app/core/PrintSelection.h"

#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <iterator>

std::optional<CResultKind> PrintSectionResults(int nEntry) {
    switch (nEntry) {
    case kPrintElasticResults:
        return CResultKind::Immediate;
    case kPrintUltimateResults:
        return CResultKind::Ultimate;
    case kPrintCreepResults:
        return CResultKind::Creep;
    default:
        return std::nullopt;
    }
}

namespace {

bool ResultsOfSectionCurrent(const CVeldoApp& app, int nEntry) {
    const std::optional<CResultKind> eKind = PrintSectionResults(nEntry);
    // A section with no result kind depends on no run, so it counts as current.
    return !eKind || ResultsCurrent(app, *eKind);
}

} // namespace

bool IsPrintSectionOffered(int nEntry, const CVeldoApp& app,
                           const std::array<int, kPrintSelectionEntries>& bTicked) {
    const bool bConsolidation =
        app.m_bCalcConsolidation != 0 && bTicked[kPrintConsolidationData] != 0;
    switch (nEntry) {
    case kPrintConsolidationData:
        return app.m_bCalcConsolidation != 0;
    case kPrintPvd:
        return bConsolidation && app.m_bCalcPvd != 0;
    case kPrintShearStrength:
        return bConsolidation && app.m_bCalcShearStrength != 0;
    case kPrintCreepInput:
        // One inhomogeneous layer has no creep input of its own.
        return bConsolidation && app.m_bCalcCreep != 0 && app.m_nConsolLayerModel != 1;
    case kPrintElasticResults:
        return app.m_bCalcElastic != 0 && ResultsOfSectionCurrent(app, nEntry);
    case kPrintUltimateResults:
        return ResultsOfSectionCurrent(app, nEntry);
    case kPrintWater:
        // Water is offered when it is present, and also when it is given as pressures even without
        // the present flag.
        return app.m_bWaterPresent != 0 || app.m_nWaterMode != kWaterPhreatic;
    case kPrintCreepResults:
        // Creep results are tabulated below the ultimate settlement of a single node only.
        return bTicked[kPrintUltimateResults] != 0 && app.m_bCalcCreep != 0 &&
               ResultsOfSectionCurrent(app, nEntry) && app.m_nSettleRunNodes <= 1;
    default:
        return true;
    }
}

void ApplyPrintSelectionRules(CPrintSelectionState& state, const CVeldoApp& app) {
    // Unticking the consolidation data or the ultimate results withdraws their sub-sections,
    // so the boxes they govern are decided after them.
    for (int nEntry = 0; nEntry < kPrintSelectionEntries; ++nEntry) {
        // Example: with m_bCalcConsolidation 0, entry 4 is unticked at its turn. Entries 5 to 7
        // then read bTicked[4] as 0 and are unticked too, all in this one pass.
        const bool bOffered = IsPrintSectionOffered(nEntry, app, state.bTicked);
        state.bEnabled[nEntry] = bOffered;
        if (!bOffered) {
            state.bTicked[nEntry] = 0;
        }
    }
}

void TickAllPrintSections(CPrintSelectionState& state, const CVeldoApp& app) {
    // Ticking everything first lets each governing box count as ticked when the sections it
    // governs are judged.
    state.bTicked.fill(1);
    ApplyPrintSelectionRules(state, app);
}

bool IsPrintSectionTicked(const CVeldoApp& app, int nEntry) {
    return app.m_bPrintSection[nEntry] != 0;
}

bool PrintsResultSection(const CVeldoApp& app, int nEntry) {
    // The project's ticks are copied into the array form the offering rules take; m_bPrintSection
    // itself is left untouched. nEntry must lie in 0 to 15, because it indexes this array.
    std::array<int, kPrintSelectionEntries> bTicked{};
    for (int n = 0; n < kPrintSelectionEntries; ++n)
        bTicked[n] = app.m_bPrintSection[n];
    return bTicked[nEntry] != 0 && IsPrintSectionOffered(nEntry, app, bTicked);
}

std::string PrintSectionResultsNote(const CVeldoApp& app, int nEntry) {
    const std::optional<CResultKind> eKind = PrintSectionResults(nEntry);
    if (!eKind)
        return "";
    switch (ResultState(app, *eKind)) {
    case CResultState::NotRun:
        return "(not run)";
    case CResultState::Stale:
        return "(not computed for the current input)";
    case CResultState::Current:
        break;
    }
    return "";
}

bool ReportCanBePrinted(const CVeldoApp& app) {
    // any_of stops at the first kind whose results are current.
    return std::any_of(std::begin(kAllResultKinds), std::end(kAllResultKinds),
                       [&app](CResultKind eKind) { return ResultsCurrent(app, eKind); });
}
