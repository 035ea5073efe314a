#include "app/core/PrintSelection.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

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
        return app.m_bCalcElastic != 0;
    case kPrintWater:
        return app.m_bWaterPresent != 0 || app.m_nWaterMode != kWaterPhreatic;
    case kPrintCreepResults:
        // Creep results are tabulated for a single settlement point only.
        return bTicked[kPrintUltimateResults] != 0 && app.m_bCalcCreep != 0 &&
               app.m_bCreepResultsReady != 0 && app.m_nSettlePointsX <= 1;
    default:
        return true;
    }
}

void ApplyPrintSelectionRules(CPrintSelectionState& state, const CVeldoApp& app) {
    // Unticking the consolidation data or the ultimate results withdraws their sub-sections,
    // so the boxes they govern are decided after them.
    for (int nEntry = 0; nEntry < kPrintSelectionEntries; ++nEntry) {
        const bool bOffered = IsPrintSectionOffered(nEntry, app, state.bTicked);
        state.bEnabled[nEntry] = bOffered;
        if (!bOffered) {
            state.bTicked[nEntry] = 0;
        }
    }
}

void TickAllPrintSections(CPrintSelectionState& state, const CVeldoApp& app) {
    state.bTicked.fill(1);
    ApplyPrintSelectionRules(state, app);
}

bool IsPrintSectionTicked(const CVeldoApp& app, int nEntry) {
    return app.m_bPrintSection[nEntry] != 0;
}
