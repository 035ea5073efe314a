// Which report sections the print selection offers, and that a section it does not offer is
// never left ticked.
#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Starts every entry ticked, so any entry found unticked after the rules ran was unticked by them.
CPrintSelectionState AllTicked() {
    CPrintSelectionState state;
    state.bTicked.fill(1);
    return state;
}

// Results of a one-node settlement run, its creep and an immediate run, all current.
void KeepSettlementResults(CVeldoApp& app, int nNodes = 1) {
    // Records the run's node count before keeping the ultimate, creep and immediate results.
    // Passing 5 makes it a several-point run, which later tests show withdraws the creep results.
    app.m_nSettleRunNodes = nNodes;
    for (CResultKind eKind : {CResultKind::Ultimate, CResultKind::Creep, CResultKind::Immediate})
        KeepResults(app, eKind);
}

// A default project with every entry ticked going in, so the rules alone decide what stays.
TEST(PrintSelection, NewProjectOffersNeitherAnalysisNorWaterSections) {
    auto app = std::make_unique<CVeldoApp>();
    CPrintSelectionState state = AllTicked();
    ApplyPrintSelectionRules(state, *app);
    // A new project requests consolidation but no drains, strength gain, creep or elastic run,
    // has no water and no results: entries 5-8, 11, 14 and 15 go; the others stay ticked and
    // enabled.
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        // A withdrawn entry must be both disabled and unticked; every other entry stays enabled
        // and keeps the tick AllTicked gave it.
        const bool bOff = (n >= 5 && n <= 8) || n == 11 || n == 14 || n == 15;
        EXPECT_EQ(state.bEnabled[n], !bOff) << n;
        EXPECT_EQ(state.bTicked[n], bOff ? 0 : 1) << n;
    }
}

// Each row starts from a project that requests every analysis, has water and holds kept results,
// then changes one thing and checks one entry. Offered means enabled and still ticked; withdrawn
// means disabled and unticked.
TEST(PrintSelection, EachRuleWithdrawsItsSections) {
    struct CCase {
        const char* sWhat;
        void (*set)(CVeldoApp&);
        int nEntry;
        bool bOffered;
    };
    const CCase cases[] = {
        {"all requested", [](CVeldoApp&) {}, kPrintCreepResults, true},
        {"all requested: ultimate", [](CVeldoApp&) {}, kPrintUltimateResults, true},
        {"all requested: immediate", [](CVeldoApp&) {}, kPrintElasticResults, true},
        {"a run of several settlement points", [](CVeldoApp& a) { KeepSettlementResults(a, 5); },
         kPrintCreepResults, false},
        {"no creep results", [](CVeldoApp& a) { DropResults(a, CResultKind::Creep); },
         kPrintCreepResults, false},
        {"creep data changed", [](CVeldoApp& a) { a.m_dCalphaOverCc[0] *= 2.0; },
         kPrintCreepResults, false},
        {"consolidation data changed", [](CVeldoApp& a) { a.m_dCc[0] /= 2.0; },
         kPrintUltimateResults, false},
        {"consolidation data changed: creep", [](CVeldoApp& a) { a.m_dCc[0] /= 2.0; },
         kPrintCreepResults, false},
        {"consolidation data changed: immediate", [](CVeldoApp& a) { a.m_dCc[0] /= 2.0; },
         kPrintElasticResults, true},
        {"moduli changed", [](CVeldoApp& a) { a.m_dYoungModulus[1] *= 2.0; }, kPrintElasticResults,
         false},
        {"moduli changed: ultimate", [](CVeldoApp& a) { a.m_dYoungModulus[1] *= 2.0; },
         kPrintUltimateResults, true},
        {"a settlement run at another node: creep of the last one",
         [](CVeldoApp& a) {
             // Moving node 0 and keeping only new ultimate results leaves the kept creep results
             // from the earlier node, and the creep results section is withdrawn.
             a.m_dNodeX[0] += 5.0;
             KeepResults(a, CResultKind::Ultimate);
         },
         kPrintCreepResults, false},
        {"no settlement run", [](CVeldoApp& a) { DropResults(a, CResultKind::Ultimate); },
         kPrintUltimateResults, false},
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
             // Neither a phreatic surface nor a pressure table, so the water section goes.
             a.m_bWaterPresent = 0;
             a.m_nWaterMode = 0;
         },
         kPrintWater, false},
        {"water pressures without phreatic surface",
         [](CVeldoApp& a) {
             // Pressure mode 1 alone keeps the water section offered without a phreatic surface.
             a.m_bWaterPresent = 0;
             a.m_nWaterMode = 1;
         },
         kPrintWater, true},
    };
    for (const CCase& c : cases) {
        // A fresh project per row, so no earlier change carries over.
        auto app = std::make_unique<CVeldoApp>();
        app->m_bCalcConsolidation = app->m_bCalcPvd = app->m_bCalcShearStrength = 1;
        app->m_bCalcCreep = app->m_bCalcElastic = 1;
        app->m_bWaterPresent = 1;
        // Results are kept after the analyses are requested and before the row's change, so only
        // that change can stale them.
        KeepSettlementResults(*app);
        c.set(*app);
        CPrintSelectionState state = AllTicked();
        ApplyPrintSelectionRules(state, *app);
        EXPECT_EQ(state.bEnabled[c.nEntry], c.bOffered) << c.sWhat;
        EXPECT_EQ(state.bTicked[c.nEntry], c.bOffered ? 1 : 0) << c.sWhat;
    }
}

// Unticking the consolidation data and ultimate results boxes withdraws the PVD, shear strength,
// creep input and creep results sections beneath them.
TEST(PrintSelection, UntickedParentBoxesWithdrawTheirSubSections) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcConsolidation = app->m_bCalcPvd = app->m_bCalcShearStrength = 1;
    app->m_bCalcCreep = 1;
    KeepSettlementResults(*app);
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
    // The rules enable the sub-sections again but do not tick them back, so they keep the 0 the
    // first pass gave them.
    state.bTicked[kPrintUltimateResults] = 1;
    ApplyPrintSelectionRules(state, *app);
    for (int n : {kPrintPvd, kPrintShearStrength, kPrintCreepInput, kPrintCreepResults}) {
        EXPECT_TRUE(state.bEnabled[n]) << n;
        EXPECT_EQ(state.bTicked[n], 0) << n;
    }
}

// TickAllPrintSections ticks exactly the entries it leaves enabled; the creep results and creep
// input are not among them here.
TEST(PrintSelection, DefaultNeverLeavesAWithdrawnSectionTicked) {
    // A run of five settlement points and the single-layer model withdraw the creep results and
    // the creep input although creep is requested and its results exist.
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcConsolidation = app->m_bCalcCreep = 1;
    app->m_nConsolLayerModel = 1;
    KeepSettlementResults(*app, 5);
    CPrintSelectionState state;
    TickAllPrintSections(state, *app);
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        EXPECT_EQ(state.bTicked[n], state.bEnabled[n] ? 1 : 0) << n;
    }
    EXPECT_FALSE(state.bEnabled[kPrintCreepResults]);
    EXPECT_FALSE(state.bEnabled[kPrintCreepInput]);
    EXPECT_TRUE(state.bEnabled[kPrintConsolidationData]);
}

TEST(PrintSelection, ResultSectionsSayWhyTheyCannotBePrinted) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcCreep = app->m_bCalcElastic = 1;
    // With no results kept there is nothing to print, and each result section carries the note
    // "(not run)".
    EXPECT_FALSE(ReportCanBePrinted(*app));
    for (int n : {kPrintElasticResults, kPrintUltimateResults, kPrintCreepResults})
        EXPECT_EQ(PrintSectionResultsNote(*app, n), "(not run)") << n;

    KeepSettlementResults(*app);
    EXPECT_TRUE(ReportCanBePrinted(*app));
    // Doubling Cc makes the ultimate and creep results stale, so their note changes. The immediate
    // results keep an empty note, so they do not depend on Cc.
    app->m_dCc[0] *= 2.0;
    EXPECT_EQ(PrintSectionResultsNote(*app, kPrintUltimateResults),
              "(not computed for the current input)");
    EXPECT_EQ(PrintSectionResultsNote(*app, kPrintCreepResults),
              "(not computed for the current input)");
    EXPECT_EQ(PrintSectionResultsNote(*app, kPrintElasticResults), "");
    EXPECT_TRUE(ReportCanBePrinted(*app)); // the immediate results still are current
    // Staling the immediate results as well leaves no current result, so the report can no longer
    // be printed.
    app->m_dYoungModulus[0] *= 2.0;
    EXPECT_FALSE(ReportCanBePrinted(*app));

    // Put back as they were, the data make every result current again.
    app->m_dCc[0] /= 2.0;
    app->m_dYoungModulus[0] /= 2.0;
    for (int n : {kPrintElasticResults, kPrintUltimateResults, kPrintCreepResults})
        EXPECT_EQ(PrintSectionResultsNote(*app, n), "") << n;
    // Sections of input never carry a note.
    EXPECT_EQ(PrintSectionResultsNote(*app, kPrintConsolidationData), "");
}

// Switching the unit system, unticking the cover and renaming the project leave the results
// current, and both result sections still print.
TEST(PrintSelection, AUnitsSwitchKeepsTheResultsPrintable) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_bCalcElastic = 1;
    KeepSettlementResults(*app);
    // 1 - m_nUnits flips 0 to 1 or 1 to 0, whatever the default is.
    app->m_nUnits = 1 - app->m_nUnits;
    app->m_bPrintSection[kPrintCover] = 0;
    app->m_sProjectTitle = "Renamed";
    EXPECT_TRUE(ReportCanBePrinted(*app));
    EXPECT_TRUE(PrintsResultSection(*app, kPrintUltimateResults));
    EXPECT_TRUE(PrintsResultSection(*app, kPrintElasticResults));
}

} // namespace
