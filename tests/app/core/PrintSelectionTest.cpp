// Which report sections the print selection offers, and that a section it does not offer is
// never left ticked.
#include "app/core/PrintSelection.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

CPrintSelectionState AllTicked() {
    CPrintSelectionState state;
    state.bTicked.fill(1);
    return state;
}

TEST(PrintSelection, NewProjectOffersNeitherAnalysisNorWaterSections) {
    auto app = std::make_unique<CVeldoApp>();
    CPrintSelectionState state = AllTicked();
    ApplyPrintSelectionRules(state, *app);
    // A new project requests consolidation but no drains, strength gain, creep or elastic run,
    // and has no water: entries 5-8, 11 and 15 go; the others stay ticked and enabled.
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        const bool bOff = (n >= 5 && n <= 8) || n == 11 || n == 15;
        EXPECT_EQ(state.bEnabled[n], !bOff) << n;
        EXPECT_EQ(state.bTicked[n], bOff ? 0 : 1) << n;
    }
}

TEST(PrintSelection, EachRuleWithdrawsItsSections) {
    struct CCase {
        const char* sWhat;
        void (*set)(CVeldoApp&);
        int nEntry;
        bool bOffered;
    };
    const CCase cases[] = {
        {"all requested", [](CVeldoApp&) {}, kPrintCreepResults, true},
        {"several settlement points", [](CVeldoApp& a) { a.m_nSettlePointsX = 5; },
         kPrintCreepResults, false},
        {"no creep results", [](CVeldoApp& a) { a.m_bCreepResultsReady = 0; }, kPrintCreepResults,
         false},
        {"no creep", [](CVeldoApp& a) { a.m_bCalcCreep = 0; }, kPrintCreepResults, false},
        {"no consolidation", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; },
         kPrintConsolidationData, false},
        {"no consolidation: PVD", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; }, kPrintPvd,
         false},
        {"no consolidation: strength", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; },
         kPrintShearStrength, false},
        {"no consolidation: creep input", [](CVeldoApp& a) { a.m_bCalcConsolidation = 0; },
         kPrintCreepInput, false},
        {"no PVD", [](CVeldoApp& a) { a.m_bCalcPvd = 0; }, kPrintPvd, false},
        {"no strength gain", [](CVeldoApp& a) { a.m_bCalcShearStrength = 0; }, kPrintShearStrength,
         false},
        {"no creep: input", [](CVeldoApp& a) { a.m_bCalcCreep = 0; }, kPrintCreepInput, false},
        {"single layer model", [](CVeldoApp& a) { a.m_nConsolLayerModel = 1; }, kPrintCreepInput,
         false},
        {"no elastic run", [](CVeldoApp& a) { a.m_bCalcElastic = 0; }, kPrintElasticResults, false},
        {"no water at all",
         [](CVeldoApp& a) {
             a.m_bWaterPresent = 0;
             a.m_nWaterMode = 0;
         },
         kPrintWater, false},
        {"water pressures without phreatic surface",
         [](CVeldoApp& a) {
             a.m_bWaterPresent = 0;
             a.m_nWaterMode = 1;
         },
         kPrintWater, true},
    };
    for (const CCase& c : cases) {
        auto app = std::make_unique<CVeldoApp>();
        app->m_bCalcConsolidation = app->m_bCalcPvd = app->m_bCalcShearStrength = 1;
        app->m_bCalcCreep = app->m_bCreepResultsReady = app->m_bCalcElastic = 1;
        app->m_bWaterPresent = 1;
        app->m_nSettlePointsX = 1;
        c.set(*app);
        CPrintSelectionState state = AllTicked();
        ApplyPrintSelectionRules(state, *app);
        EXPECT_EQ(state.bEnabled[c.nEntry], c.bOffered) << c.sWhat;
        EXPECT_EQ(state.bTicked[c.nEntry], c.bOffered ? 1 : 0) << c.sWhat;
    }
}

TEST(PrintSelection, UntickedParentBoxesWithdrawTheirSubSections) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcConsolidation = app->m_bCalcPvd = app->m_bCalcShearStrength = 1;
    app->m_bCalcCreep = app->m_bCreepResultsReady = 1;
    app->m_nSettlePointsX = 1;
    CPrintSelectionState state = AllTicked();
    state.bTicked[kPrintConsolidationData] = 0;
    state.bTicked[kPrintUltimateResults] = 0;
    ApplyPrintSelectionRules(state, *app);
    for (int n : {kPrintPvd, kPrintShearStrength, kPrintCreepInput, kPrintCreepResults}) {
        EXPECT_FALSE(state.bEnabled[n]) << n;
        EXPECT_EQ(state.bTicked[n], 0) << n;
    }
    // Ticking the parents again offers the sub-sections again, still unticked.
    state.bTicked[kPrintConsolidationData] = 1;
    state.bTicked[kPrintUltimateResults] = 1;
    ApplyPrintSelectionRules(state, *app);
    for (int n : {kPrintPvd, kPrintShearStrength, kPrintCreepInput, kPrintCreepResults}) {
        EXPECT_TRUE(state.bEnabled[n]) << n;
        EXPECT_EQ(state.bTicked[n], 0) << n;
    }
}

TEST(PrintSelection, DefaultNeverLeavesAWithdrawnSectionTicked) {
    // Five settlement points and the single-layer model withdraw the creep results and the
    // creep input although creep is requested and its results exist.
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcConsolidation = app->m_bCalcCreep = app->m_bCreepResultsReady = 1;
    app->m_nSettlePointsX = 5;
    app->m_nConsolLayerModel = 1;
    CPrintSelectionState state;
    TickAllPrintSections(state, *app);
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        EXPECT_EQ(state.bTicked[n], state.bEnabled[n] ? 1 : 0) << n;
    }
    EXPECT_FALSE(state.bEnabled[kPrintCreepResults]);
    EXPECT_FALSE(state.bEnabled[kPrintCreepInput]);
    EXPECT_TRUE(state.bEnabled[kPrintConsolidationData]);
}

} // namespace
