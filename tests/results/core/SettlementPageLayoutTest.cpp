// The column grid of the consolidation input page and the lines of the ultimate settlement page
// with its creep table.
#include "results/core/report/SettlementPageLayout.h"

#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test builds its own application object, so settings changed in one test never reach
// another.
class SettlementPageLayout : public ::testing::Test {
protected:
    // The print-section ticks are cleared first, so only the options a case sets can switch on
    // optional columns.
    void SetUp() override {
        m_pApp = std::make_unique<CVeldoApp>();
        App().m_bPrintSection = {};
    }
    CVeldoApp& App() { return *m_pApp; }
    std::unique_ptr<CVeldoApp> m_pApp;
};

TEST_F(SettlementPageLayout, ColumnsFollowPreconsolidationCvAndTicks) {
    // An expected position of -1 means that column is not printed; the nine entries of fixed
    // follow the order of the array built in the loop.
    struct CCase {
        const char* sWhat;
        int bPop, bCvVaries, bPvd, bShear, bCreep;
        // number, Yes/No, W, Cc, Cr, e0, Cv, staged Cv, drainage
        int fixed[9];
        int nPvd, nCh, nShearS, nShearM, nCreep;
    };
    // The staged-Cv column appears only when Cv varies, and it pushes drainage back by 800 under
    // OCR or 720 under Pc-Po. Ticked options then follow drainage in the order drains, strength,
    // creep, at steps of 1000 under OCR and 900 under Pc-Po. With all three ticked, the gaps from
    // the first optional place shrink to 600, 800, 550 and 500, as in 7000, 7600, 8400, 8950,
    // 9450.
    const CCase cases[] = {
        {"OCR, Cv constant",
         0,
         0,
         0,
         0,
         0,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, -1, 6000},
         -1,
         -1,
         -1,
         -1,
         -1},
        {"OCR, Cv varies",
         0,
         1,
         0,
         0,
         0,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, 6000, 6800},
         -1,
         -1,
         -1,
         -1,
         -1},
        {"Pc-Po, Cv constant",
         1,
         0,
         0,
         0,
         0,
         {640, 1180, 1900, 3520, 4240, 4960, 5680, -1, 6400},
         -1,
         -1,
         -1,
         -1,
         -1},
        // Pc-Po with Cv varying, drains and strength: the drainage column at 7120, drains at
        // 8020 / 8920, strength at 9820 / 10720.
        {"Pc-Po, Cv varies, drains, strength",
         1,
         1,
         1,
         1,
         0,
         {640, 1180, 1900, 3520, 4240, 4960, 5680, 6400, 7120},
         8020,
         8920,
         9820,
         10720,
         -1},
        {"OCR, drains and strength",
         0,
         0,
         1,
         1,
         0,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, -1, 6000},
         7000,
         8000,
         9000,
         10000,
         -1},
        {"OCR, strength alone takes the first places",
         0,
         0,
         0,
         1,
         0,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, -1, 6000},
         -1,
         -1,
         7000,
         8000,
         -1},
        {"OCR, drains and creep",
         0,
         0,
         1,
         0,
         1,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, -1, 6000},
         7000,
         8000,
         -1,
         -1,
         9000},
        // All three: closer than five steps, from the series' first position.
        {"OCR, all three",
         0,
         0,
         1,
         1,
         1,
         {600, 1200, 2000, 2800, 3600, 4400, 5200, -1, 6000},
         7000,
         7600,
         8400,
         8950,
         9450},
        {"Pc-Po, Cv varies, all three",
         1,
         1,
         1,
         1,
         1,
         {640, 1180, 1900, 3520, 4240, 4960, 5680, 6400, 7120},
         8020,
         8620,
         9420,
         9970,
         10470},
    };
    // All five flags are written on every pass, so no case inherits ticks from the case before it.
    for (const CCase& c : cases) {
        App().m_bPreconsolidationByPop = c.bPop;
        App().m_bCvVaries = c.bCvVaries;
        App().m_bPrintSection[kPrintPvd] = c.bPvd;
        App().m_bPrintSection[kPrintShearStrength] = c.bShear;
        App().m_bPrintSection[kPrintCreepInput] = c.bCreep;
        const CConsolidationColumns col = ConsolidationPageColumns(App());
        const int fixed[9] = {col.nNumber, col.nYesNo, col.nPrecon,   col.nCc,      col.nCr,
                              col.nE0,     col.nCv,    col.nCvStaged, col.nDrainage};
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(fixed[k], c.fixed[k]) << c.sWhat << ", column " << k;
        }
        EXPECT_EQ(col.nPvd, c.nPvd) << c.sWhat;
        EXPECT_EQ(col.nCh, c.nCh) << c.sWhat;
        EXPECT_EQ(col.nShearS, c.nShearS) << c.sWhat;
        EXPECT_EQ(col.nShearM, c.nShearM) << c.sWhat;
        EXPECT_EQ(col.nCreep, c.nCreep) << c.sWhat;
        // No case picks a layer model or keeps results, so the elevation column stays absent
        // throughout.
        EXPECT_EQ(col.nUpper, -1) << c.sWhat;
    }
}

TEST_F(SettlementPageLayout, SingleLayerModelPrintsStrengthAndElevationsOnly) {
    // With layer model 1 and kept ultimate results, the drain and creep ticks are ignored, and
    // strength sits directly ahead of the two elevation columns.
    App().m_nConsolLayerModel = 1;
    App().m_bCvVaries = 1;
    KeepResults(App(), CResultKind::Ultimate); // the run whose walk gave the elevations
    App().m_bPrintSection[kPrintPvd] = 1;
    App().m_bPrintSection[kPrintShearStrength] = 1;
    App().m_bPrintSection[kPrintCreepInput] = 1;
    const CConsolidationColumns col = ConsolidationPageColumns(App());
    EXPECT_EQ(col.nPvd, -1);
    EXPECT_EQ(col.nCreep, -1);
    // s = 4: c = 34, 39, 44, 49.
    EXPECT_EQ(col.nShearS, 7800);
    EXPECT_EQ(col.nShearM, 8800);
    EXPECT_EQ(col.nUpper, 9800);
    EXPECT_EQ(col.nLower, 10800);
    EXPECT_EQ(ConsolidationFirstLine(App()), 6);

    // Unticking strength leaves the elevations at 9800; they do not move up into the freed places.
    App().m_bPrintSection[kPrintShearStrength] = 0;
    EXPECT_EQ(ConsolidationPageColumns(App()).nUpper, 9800);
}

// The sub-layers' elevations are those the one-dimensional run walked: they are printed beside
// its results only, never those of a run of other input, nor of none.
TEST_F(SettlementPageLayout, SubLayerElevationsGoWithTheOneDimensionalResults) {
    // Before any results are kept there are no walked elevations, so none are printed.
    App().m_nConsolLayerModel = 1;
    EXPECT_EQ(ConsolidationPageColumns(App()).nUpper, -1);
    KeepResults(App(), CResultKind::Ultimate);
    EXPECT_NE(ConsolidationPageColumns(App()).nUpper, -1);
    // After the run, changing one sub-layer's Cc makes the kept results belong to other input, so
    // both elevation columns disappear.
    App().m_dSubLayerCc[0][0] += 0.1;
    const CConsolidationColumns col = ConsolidationPageColumns(App());
    EXPECT_EQ(col.nUpper, -1);
    EXPECT_EQ(col.nLower, -1);
}

TEST_F(SettlementPageLayout, InhomogeneousLayerMustNameAFoundationLayer) {
    // With four layers, naming layer 3 or 4 gives index 2 or 3. Naming -1, 0 or 5 falls outside
    // 1..4 and gives -1, and so does any layer under model 0.
    App().m_nFoundLayers = 4;
    struct CCase {
        int nModel, nLayer, nExpected;
    };
    for (const CCase& c : {CCase{1, 3, 2}, CCase{1, 4, 3}, CCase{1, -1, -1}, CCase{1, 0, -1},
                           CCase{1, 5, -1}, CCase{0, 3, -1}}) {
        App().m_nConsolLayerModel = c.nModel;
        App().m_nInhomogeneousLayer = c.nLayer;
        EXPECT_EQ(ReportInhomogeneousLayer(App()), c.nExpected) << c.nModel << " " << c.nLayer;
    }
}

TEST_F(SettlementPageLayout, CreepTableFitsAboveTheFooter) {
    struct CCase {
        int nLayers, nNodes;
        int nFirstLine; // d of a page that carries the table
        int nLastLine;
        bool bFits;
    };
    const CCase cases[] = {
        // 1 node, 5 layers: title on 15 (-3150), layers from 21 (-4410) to 25.
        {5, 1, 5, 25, true},
        {47, 1, 5, 67, true},
        // More than 47 layers move the page up two lines: 50 layers end on line 68 (-14280).
        {50, 1, 3, 68, true},
        {48, 3, 3, 70, false},
        // 25 nodes put the first layer on line 69 (-14490), past the footer.
        {5, 25, 5, 73, false},
        {5, 5, 5, 33, true},
    };
    for (const CCase& c : cases) {
        App().m_nFoundLayers = c.nLayers;
        const int d = UltimateFirstLine(App(), true);
        EXPECT_EQ(d, c.nFirstLine) << c.nLayers << " layers";
        // The title is placed below the node rows, and the last line is found from that title
        // line.
        EXPECT_EQ(CreepTableLastLine(App(), CreepTitleLineBelowNodes(d, c.nNodes)), c.nLastLine)
            << c.nLayers << " layers, " << c.nNodes << " nodes";
        EXPECT_EQ(CreepTableFitsBelowNodes(App(), c.nNodes), c.bFits)
            << c.nLayers << " layers, " << c.nNodes << " nodes";
    }
    EXPECT_EQ(UltimateFirstLine(App(), false), 5);
}

} // namespace
