// Expected values are hand calculations of the slice sums (checked with python3): σ'o at a
// point of clay under water at the ground is (γ - γw)(ground - z), each slice settles
// thickness × ε / (1 + e0), the first slice centre lies ΔZ/2 + 0.0015 m below the ground and
// the remainder slice is evaluated 0.0015 m below its middle.
#include "settlement/core/ConsolidationRun.h"
#include "app/core/AppMessages.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationSoil.h"
#include "settlement/core/ConsolidationStrain.h"
#include "settlement/core/SettlementMessages.h"
#include "support/Clay4.h"
#include "support/FakeStressSource.h"
#include "support/NumberedMessages.h"
#include "support/ProjectBuilder.h"
#include "support/RecordingRunInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// "Clay-4": ground 100, clay 100-96 (γ 18, N.C., Cc 0.5, Cr 0.05, e0 1.2), sand below (γ 20,
// not consolidating), water at the ground; one node at X 100; ΔZ 1.0; Δσz 50 injected.
struct CClay4 {
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    CFakeStressSource stress;
    CRecordingRunInterface ui;
    CSettlementSection section;

    CClay4() {
        CVeldoApp& a = *app;
        CProjectBuilder(a).Geometry(kGeometry2D).EmbankmentLayers(1);
        SetClay4Consolidation(a);
        a.m_dCc[1] = 0.3;
        a.m_dCr[1] = 0.03;
        a.m_dE0[1] = 0.8;
        a.m_nUnits = 0;
        SetClay4Stress(stress);
        stress.m_fnDSz = [](double, double, double) { return 50.0; };
        section.dFrom = section.dTo = 100.0;
        section.nNodes = 1;
        section.dSliceThickness = 1.0;
    }
    CConsolidationOutcome Run() { return CConsolidationRun(*app, stress, ui).Run(section); }
};

constexpr double kTol = 5e-7; // the acceptance values are quoted to 1e-6 m

TEST(ConsolidationRun, SettlesClayFourLikeTheHandCalculation) {
    struct CCase {
        const char* name;
        double dSlice;
        int bOverConsolidated, bByPop, bE0NotGiven;
        double dOcr, dPopTop, dPopBottom, dCc, dCr;
        double dExpected;
        int nCalls;
    };
    const CCase cases[] = {
        {"N.C.", 1.0, 0, 0, 0, 1.0, 0, 0, 0.5, 0.05, 0.6360413646849329, 5},
        {"N.C. at slider 100", 0.09999999999999964, 0, 0, 0, 1.0, 0, 0, 0.5, 0.05,
         0.6652389723000302, 41},
        {"OCR 2", 1.0, 1, 0, 0, 2.0, 0, 0, 0.5, 0.05, 0.38983645698125385, 5},
        {"OCR 8", 1.0, 1, 0, 0, 8.0, 0, 0, 0.5, 0.05, 0.10791091480353524, 5},
        {"POP 20/20", 1.0, 1, 1, 0, 1.0, 20, 20, 0.5, 0.05, 0.2856161451392709, 5},
        {"POP 40/0", 1.0, 1, 1, 0, 1.0, 40, 0, 0.5, 0.05, 0.2743998777514123, 5},
        {"e0 not given", 1.0, 0, 0, 1, 1.0, 0, 0, 0.5 / 2.2, 0.05 / 2.2, 0.6360413646849329, 5},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClay4 f;
        f.section.dSliceThickness = c.dSlice;
        f.app->m_bLayerOverConsolidated[0] = c.bOverConsolidated;
        f.app->m_bPreconsolidationByPop = c.bByPop;
        f.app->m_bE0NotGiven = c.bE0NotGiven;
        f.app->m_dOcr[0] = c.dOcr;
        f.app->m_dPopTop[0] = c.dPopTop;
        f.app->m_dPopBottom[0] = c.dPopBottom;
        f.app->m_dCc[0] = c.dCc;
        f.app->m_dCr[0] = c.dCr;
        const CConsolidationOutcome out = f.Run();
        EXPECT_EQ(out.eEnd, CRunEnd::Completed);
        EXPECT_NEAR(f.app->m_dNodeSc[0], c.dExpected, kTol);
        EXPECT_DOUBLE_EQ(f.app->m_dLayerSc[0][0], f.app->m_dNodeSc[0]);
        EXPECT_DOUBLE_EQ(f.app->m_dNodeLayerSc[0][0], f.app->m_dNodeSc[0]);
        EXPECT_EQ(f.app->m_dLayerSc[1][0], 0.0);
        EXPECT_DOUBLE_EQ(out.dLargestSettlement, f.app->m_dNodeSc[0]);
        // Every call integrates the load: the count is what a run costs.
        EXPECT_EQ(f.stress.m_nSettlementCalls, c.nCalls);
        EXPECT_EQ(f.stress.StressCalls(), c.nCalls);
    }
}

TEST(ConsolidationRun, SlicesABuriedClayFromItsTop) {
    CClay4 f;
    CVeldoApp& a = *f.app;
    CProjectBuilder(a)
        .FoundationLayers(3)
        .Consolidates(0, false)
        .Consolidates(1)
        .Consolidates(2, false)
        .OverConsolidated(1, false);
    a.m_dCc[1] = 0.4;
    a.m_dE0[1] = 1.0;
    f.stress.m_layers = {{100.0, 19.0}, {98.0, 19.0}, {95.0, 20.0}};
    f.stress.m_dWaterZ = 98.0;
    f.stress.m_fnDSz = [](double, double, double) { return 60.0; };
    f.Run();
    EXPECT_EQ(a.m_dLayerSc[0][0], 0.0);
    EXPECT_NEAR(a.m_dLayerSc[1][0], 0.20268845153838425, kTol);
    EXPECT_EQ(a.m_dLayerSc[2][0], 0.0);
    EXPECT_DOUBLE_EQ(a.m_dNodeSc[0], a.m_dLayerSc[1][0]);
    const std::vector<CFakePoint> points = f.stress.Points();
    ASSERT_EQ(points.size(), 4u);
    const double expectedZ[] = {97.5, 96.5, 95.5, 95.4985};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(points[k].z, expectedZ[k], 1e-9) << k;
    // The sand layers got no values; the clay's first and remainder points did.
    EXPECT_EQ(a.m_dNodeLayerSigmaOTop[0][0], 0.0);
    EXPECT_NEAR(a.m_dNodeLayerSigmaOTop[0][1], 38.0 + 9.19 * 0.5, 1e-9);
    EXPECT_NEAR(a.m_dNodeLayerSigmaOBottom[0][1], 38.0 + 9.19 * (98.0 - 95.4985), 1e-9);
    EXPECT_NEAR(a.m_dNodeLayerSigmaPBottom[0][1], a.m_dNodeLayerSigmaOBottom[0][1], 1e-9);
    EXPECT_EQ(a.m_dNodeLayerDSzTop[0][1], 60.0);
    EXPECT_EQ(a.m_dNodeLayerDSzBottom[0][1], 60.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][0], 100.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][1], 98.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][2], 95.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][3], -1000000.0);
}

TEST(ConsolidationRun, RecordsThePreconsolidationStressAtTheFirstAndLastPoints) {
    // OCR 2: σ'p = 2 σ'o; the first point is 99.4985, the remainder point 96.49775.
    CClay4 f;
    CProjectBuilder(*f.app).OverConsolidated(0, true).Ocr(0, 2.0);
    f.Run();
    const double dTop = 8.19 * (100.0 - 99.4985);
    const double dBottom = 8.19 * (100.0 - 96.49775);
    EXPECT_NEAR(f.app->m_dNodeLayerSigmaOTop[0][0], dTop, 1e-9);
    EXPECT_NEAR(f.app->m_dNodeLayerSigmaPTop[0][0], 2.0 * dTop, 1e-9);
    EXPECT_NEAR(f.app->m_dNodeLayerSigmaOBottom[0][0], dBottom, 1e-9);
    EXPECT_NEAR(f.app->m_dNodeLayerSigmaPBottom[0][0], 2.0 * dBottom, 1e-9);
    EXPECT_EQ(f.app->m_dNodeLayerTopZ[0][2], -1000000.0);
}

TEST(ConsolidationRun, GivesTheBottomOfAFiftiethLayerItsOwnSlot) {
    // Fifty 1 m layers, only the 49th consolidating: its POP runs from its top to its bottom
    // 1 m lower, and the fiftieth layer's bottom reads -1,000,000.
    CClay4 f;
    CVeldoApp& a = *f.app;
    a.m_nFoundLayers = 50;
    f.stress.m_layers.clear();
    for (int b = 0; b < 50; ++b) {
        f.stress.m_layers.push_back({100.0 - b, 18.0});
        a.m_bLayerConsolidates[b] = b == 48 ? 1 : 0;
    }
    a.m_bLayerOverConsolidated[48] = 1;
    a.m_bPreconsolidationByPop = 1;
    a.m_dPopTop[48] = 10.0;
    a.m_dPopBottom[48] = 30.0;
    a.m_dCc[48] = 0.5;
    a.m_dCr[48] = 0.05;
    a.m_dE0[48] = 1.2;
    f.section.dSliceThickness = 2.0; // the layer is one remainder slice: U = 52, B = 51
    f.Run();
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][49], 51.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][50], -1000000.0);
    // First point 51.0 (ΔZ/2 below the top), remainder point 51.4985.
    EXPECT_NEAR(a.m_dNodeLayerSigmaPTop[0][48] - a.m_dNodeLayerSigmaOTop[0][48], 30.0, 1e-9);
    EXPECT_NEAR(a.m_dNodeLayerSigmaPBottom[0][48] - a.m_dNodeLayerSigmaOBottom[0][48],
                10.0 + 20.0 * 0.5015, 1e-9);
    EXPECT_EQ(f.stress.StressCalls(), 2);
}

TEST(ConsolidationRun, UsesTheSubLayerFlagForTheWholeStrain) {
    // A single N.C. layer with one O.C. sub-layer (OCR 2) must settle like an O.C. layer with
    // OCR 2: 0.389836 m. Taking the layer's flag for the first step would give a strain of
    // Cr log(σ'p/σ'o) + Cc log(σ'f/σ'o) instead.
    CClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {100});
    a.m_bLayerOverConsolidated[0] = 0;
    a.m_nSubLayerOverConsolidated[0][0] = 1;
    a.m_dSubLayerOcr[0][0] = 2.0;
    a.m_dSubLayerCc[0][0] = 0.5;
    a.m_dSubLayerCr[0][0] = 0.05;
    a.m_dSubLayerE0[0][0] = 1.2;
    f.Run();
    EXPECT_NEAR(a.m_dNodeSc[0], 0.38983645698125385, kTol);
    EXPECT_EQ(a.m_dSubLayerBoundaryZ[0], 100.0);
    EXPECT_EQ(a.m_dSubLayerBoundaryZ[1], 96.0);
}

TEST(ConsolidationRun, TakesEachPointFromItsSubLayer) {
    // Two sub-layers of 25 % and 75 %: the base of the upper one lies at 99.0, inside the first
    // slice (99.9985 to 98.9985), which settles in two parts: 99.9985 to 99.0 at 99.49925
    // (upper, Cc 0.5) and 99.0 to 98.9985 at 98.99925 (lower, Cc 0.25). Then slice points
    // 98.4985, 97.4985 and 96.49775 (lower).
    CClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {25, 75});
    for (int k = 0; k < 2; ++k) {
        a.m_nSubLayerOverConsolidated[0][k] = 0;
        a.m_dSubLayerOcr[0][k] = 1.0;
        a.m_dSubLayerCc[0][k] = k == 0 ? 0.5 : 0.25;
        a.m_dSubLayerE0[0][k] = 1.2;
    }
    f.Run();
    auto ds = [](double z, double t, double cc) {
        const double s0 = 8.19 * (100.0 - z);
        return t * cc * std::log10((s0 + 50.0) / s0) / 2.2;
    };
    const double dExpected = ds(99.49925, 0.9985, 0.5) + ds(98.99925, 0.0015, 0.25) +
                             ds(98.4985, 1.0, 0.25) + ds(97.4985, 1.0, 0.25) +
                             ds(96.49775, 0.9985, 0.25);
    EXPECT_NEAR(a.m_dNodeSc[0], dExpected, 1e-12);
    // The slice's own point still gives the values near the top.
    EXPECT_NEAR(a.m_dNodeLayerSigmaOTop[0][0], 8.19 * (100.0 - 99.4985), 1e-9);
    EXPECT_EQ(a.m_dSubLayerBoundaryZ[0], 100.0);
    EXPECT_DOUBLE_EQ(a.m_dSubLayerBoundaryZ[1], 99.0);
    EXPECT_DOUBLE_EQ(a.m_dSubLayerBoundaryZ[2], 96.0);
}

TEST(ConsolidationRun, ASliceAcrossSubLayersSettlesLikeTheSoilCutIntoLayers) {
    // A 1 m clay (100 to 99) in sub-layers of 40 % (Cc 0.6) and 60 % (Cc 0.9), ΔZ 1 m: its one
    // slice, 99.9985 to 99.0, is cut at 99.6 and settles as 99.9985 to 99.6 at 99.79925 with
    // Cc 0.6 plus 99.6 to 99.0 at 99.3 with Cc 0.9 (hand value 0.405148). Taken whole at
    // 99.49775 with the lower Cc it gave 0.457127. The same soil cut into two layers is sliced
    // the same way but evaluates each remainder 0.0015 m lower: 0.404604 m. Fine integration
    // gives 0.422234 m, so the slice rule's own error is about 0.018 m.
    auto ds = [](double z, double t, double cc) {
        const double s0 = 8.19 * (100.0 - z);
        return t * cc * std::log10((s0 + 50.0) / s0) / 2.2;
    };
    CClay4 sub;
    CVeldoApp& a = *sub.app;
    sub.stress.m_layers = {{100.0, 18.0}, {99.0, 20.0}};
    SplitClay4(a, {40, 60});
    for (int k = 0; k < 2; ++k) {
        a.m_nSubLayerOverConsolidated[0][k] = 0;
        a.m_dSubLayerOcr[0][k] = 1.0;
        a.m_dSubLayerCc[0][k] = k == 0 ? 0.6 : 0.9;
        a.m_dSubLayerE0[0][k] = 1.2;
    }
    ASSERT_EQ(sub.Run().eEnd, CRunEnd::Completed);
    const double dParts = ds(99.79925, 0.3985, 0.6) + ds(99.3, 0.6, 0.9);
    EXPECT_NEAR(a.m_dNodeSc[0], dParts, 1e-12);

    CClay4 cut;
    CVeldoApp& b = *cut.app;
    cut.stress.m_layers = {{100.0, 18.0}, {99.6, 18.0}, {99.0, 20.0}};
    b.m_nFoundLayers = 3;
    b.m_bLayerConsolidates = {1, 1, 0};
    b.m_bLayerOverConsolidated = {0, 0, 0};
    b.m_dCc = {0.6, 0.9};
    b.m_dE0 = {1.2, 1.2};
    ASSERT_EQ(cut.Run().eEnd, CRunEnd::Completed);
    EXPECT_NEAR(b.m_dNodeSc[0], ds(99.79775, 0.3985, 0.6) + ds(99.2985, 0.6, 0.9), 1e-12);
    EXPECT_NEAR(a.m_dNodeSc[0], b.m_dNodeSc[0], 1e-3);
}

TEST(ConsolidationRun, SlicesWithinTheirSubLayersSettleAsBefore) {
    // A buried clay from 98 to 94 in sub-layers of 25, 50 and 25 % (bases at 97, 95 and 94),
    // ΔZ 1 m: the slices 98-97, 97-96, 96-95 and the remainder 95-94 each lie in one
    // sub-layer. Each is taken whole at its own point (97.5, 96.5, 95.5 and 94.4985) with its
    // sub-layer's data, summed in walk order: bit for bit the value of that rule, and no
    // stress call more than it needs.
    CClay4 f;
    CVeldoApp& a = *f.app;
    f.stress.m_layers = {{100.0, 19.0}, {98.0, 19.0}, {94.0, 20.0}};
    f.stress.m_dWaterZ = 98.0;
    f.stress.m_fnDSz = [](double, double z, double) { return 40.0 + 5.0 * (98.0 - z); };
    a.m_nFoundLayers = 3;
    a.m_bLayerConsolidates = {0, 1, 0};
    a.m_nConsolLayerModel = 1;
    a.m_nSubLayerCount[1] = 3;
    const int percents[] = {25, 50, 25};
    const double cc[] = {0.5, 0.3, 0.4}, cr[] = {0.05, 0.03, 0.04}, e0[] = {1.2, 0.9, 1.0};
    const double ocr[] = {1.0, 1.5, 1.0};
    for (int k = 0; k < 3; ++k) {
        a.m_nSubLayerPercent[1][k] = percents[k];
        a.m_nSubLayerOverConsolidated[1][k] = k == 1 ? 1 : 0;
        a.m_dSubLayerOcr[1][k] = ocr[k];
        a.m_dSubLayerCc[1][k] = cc[k];
        a.m_dSubLayerCr[1][k] = cr[k];
        a.m_dSubLayerE0[1][k] = e0[k];
    }
    ASSERT_EQ(f.Run().eEnd, CRunEnd::Completed);

    // The rule as it stood: every slice whole at its own point, as the run evaluated it.
    const std::vector<CFakePoint> points = f.stress.Points();
    ASSERT_EQ(points.size(), 5u);
    double dExpected = 0.0;
    for (const std::size_t p : {0u, 1u, 2u, 4u}) {
        const double z = points[p].z;
        const double s0 = f.stress.Overburden(z) - f.stress.PorePressure(z);
        const double sp = ComputePreconsolidationStress(a, 1, z, 98.0, 94.0, s0);
        const CCompressionProperties soil = CompressionPropertiesAt(a, 1, z, 98.0, 94.0);
        const double strain = ConsolidationStrain(soil.dCc, soil.dCr, soil.bOverConsolidated, s0,
                                                  sp, s0 + f.stress.m_fnDSz(100.0, 0.0, z));
        dExpected += SliceSettlement(1.0, strain, soil.dE0, false);
    }
    EXPECT_NEAR(points[4].z, 94.4985, 1e-12);
    EXPECT_EQ(a.m_dLayerSc[1][0], dExpected);
    // The four slice points and the remainder's own first evaluation at 94.5.
    EXPECT_EQ(f.stress.StressCalls(), 5);
}

TEST(ConsolidationRun, LeavesTheSubLayerBoundsOfTheLastNode) {
    // Eight nodes at X 0..7 whose clay bottom lies at 96 - 0.1 X; sub-layers of 40 and 60 %.
    // The bounds left behind are those of node 7: 100, 95.3 + 0.6 × 4.7, 95.3.
    CClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {40, 60});
    for (int k = 0; k < 2; ++k) {
        a.m_dSubLayerOcr[0][k] = 1.0;
        a.m_dSubLayerCc[0][k] = 0.5;
        a.m_dSubLayerE0[0][k] = 1.2;
    }
    a.m_dSubLayerBoundaryZ[3] = 42.0; // beyond the count: never written
    f.stress.m_fnBoundary = [](double x, int b) { return b == 0 ? 100.0 : 96.0 - 0.1 * x; };
    f.section.dFrom = 0.0;
    f.section.dTo = 7.0;
    f.section.nNodes = 8;
    f.Run();
    EXPECT_EQ(a.m_dSubLayerBoundaryZ[0], 100.0);
    EXPECT_NEAR(a.m_dSubLayerBoundaryZ[1], 95.3 + 0.6 * 4.7, 1e-12);
    EXPECT_NEAR(a.m_dSubLayerBoundaryZ[2], 95.3, 1e-12);
    EXPECT_EQ(a.m_dSubLayerBoundaryZ[3], 42.0);
    EXPECT_NEAR(a.m_dNodeLayerTopZ[7][1], 95.3, 1e-12);
}

TEST(ConsolidationRun, PlacesNodesAlongTheViewShown) {
    struct CCase {
        const char* name;
        int nGeometry, nAlongY, nNodes;
        int nNode;       // node checked
        double dX, dY;   // its plan position
        double dEngineY; // y given to the engine
    };
    const CCase cases[] = {
        {"footings X-Z", 0, 0, 3, 2, 120.0, 7.0, 7.0},
        {"embankment X-Z", 1, 0, 3, 1, 110.0, 7.0, 0.0},
        {"embankment Y-Z", 2, 1, 3, 2, 5.0, 120.0, 120.0},
        {"count 0 computes one node at From", 1, 0, 0, 0, 100.0, 7.0, 0.0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClay4 f;
        f.app->m_nGeometryType = c.nGeometry;
        f.section.nAlongY = c.nAlongY;
        f.section.nNodes = c.nNodes;
        f.section.dFrom = 100.0;
        f.section.dTo = 120.0;
        f.section.dSectionX = 5.0;
        f.section.dSectionY = 7.0;
        // ΔσZ depends on the engine's y so that the node's settlement proves what it got.
        f.stress.m_fnDSz = [](double, double y, double) { return 50.0 + y; };
        const CConsolidationOutcome out = f.Run();
        EXPECT_EQ(out.nNodes, std::max(c.nNodes, 1));
        EXPECT_DOUBLE_EQ(f.app->m_dNodeX[c.nNode], c.dX);
        EXPECT_DOUBLE_EQ(f.app->m_dNodeY[c.nNode], c.dY);
        EXPECT_EQ(f.app->m_dNodeZ[c.nNode], 100.0);
        EXPECT_DOUBLE_EQ(f.app->m_dNodeLayerDSzTop[c.nNode][0], 50.0 + c.dEngineY);
        if (c.nGeometry != 0) {
            EXPECT_EQ(f.stress.m_nLastAlongY, c.nAlongY);
        }
        EXPECT_EQ(f.stress.m_nFootingCalls > 0, c.nGeometry == 0);
    }
}

TEST(ConsolidationRun, ReportsProgressAndTheSectionWhenDone) {
    struct CCase {
        int nUnits;
        double dFactor;
        int nAlongY;
        const char* expected;
    };
    const CCase cases[] = {
        {0, 1.0, 0, "      at  X = 100.00 m."},
        {1, 3.28084, 0, "      at  X = 328.08 ft."},
        {0, 1.0, 1, "      at  X = 12.35 m."},
    };
    for (const CCase& c : cases) {
        CClay4 f;
        f.app->m_nUnits = c.nUnits;
        f.section.dLengthFactor = c.dFactor;
        f.section.nAlongY = c.nAlongY;
        f.section.dSectionX = 12.345;
        f.section.nNodes = 2;
        f.Run();
        const std::vector<std::string> expected = {" ", "Running  1 out of 2",
                                                   "Running  2 out of 2", "", c.expected};
        EXPECT_EQ(f.ui.m_progress, expected);
    }
}

TEST(ConsolidationRun, TakesTheLargestSettlementOverTheComputedNodes) {
    CClay4 f;
    f.section.nNodes = 0;
    f.app->m_dNodeSc[1] = 5.0; // a stale value of an earlier run must not count
    const CConsolidationOutcome out = f.Run();
    EXPECT_NEAR(out.dLargestSettlement, 0.6360413646849329, kTol);
}

TEST(ConsolidationRun, WalksAConsolidatingLowestLayerTenKilometres) {
    CClay4 f;
    CVeldoApp& a = *f.app;
    CProjectBuilder(a).Consolidates(1).FoundationLayers(2);
    const CConsolidationOutcome out = f.Run();
    ASSERT_EQ(f.ui.m_warnings.size(), 1u);
    EXPECT_EQ(f.ui.m_warnings[0].Message(), NumberedMessage(CSettlementMessage::LowestLayerDepth));
    EXPECT_EQ(out.eEnd, CRunEnd::Completed);
    // 9,999 full slices and the remainder (two calls) below the clay's five calls; the last
    // point is the middle of the slice ending 10,000 m below the layer's top, less 0.0015.
    EXPECT_EQ(f.stress.StressCalls(), 5 + 10001);
    EXPECT_NEAR(f.stress.Points().back().z, -9903.5015, 1e-6);
    EXPECT_GT(a.m_dLayerSc[1][0], 0.0);
    EXPECT_DOUBLE_EQ(a.m_dLayerSc[0][0] + a.m_dLayerSc[1][0], a.m_dNodeSc[0]);
    EXPECT_EQ(a.m_dNodeLayerSc[0][1], a.m_dLayerSc[1][0]);
    EXPECT_GT(a.m_dNodeLayerSigmaOBottom[0][1], 0.0);
    EXPECT_EQ(a.m_dNodeLayerTopZ[0][2], -1000000.0);
}

TEST(ConsolidationRun, ReturnsToChangeWithoutTouchingResults) {
    CClay4 f;
    f.app->m_bLayerConsolidates[1] = 1;
    KeepResults(*f.app, CResultKind::Ultimate);
    f.app->m_dLayerSc[0][0] = 3.0;
    f.ui.m_bContinue = false;
    EXPECT_EQ(f.Run().eEnd, CRunEnd::Returned);
    EXPECT_EQ(ResultState(*f.app, CResultKind::Ultimate), CResultState::Current);
    EXPECT_EQ(f.app->m_dLayerSc[0][0], 3.0);
    EXPECT_TRUE(f.ui.m_progress.empty());
    EXPECT_EQ(f.stress.StressCalls(), 0);
}

TEST(ConsolidationRun, RefusesInputWithItsNumberedMessage) {
    struct CCase {
        const char* name;
        void (*prepare)(CVeldoApp&, CSettlementSection&);
        CRunEnd eEnd;
        CCheckMessage expected;
        bool bLayerScCleared;
    };
    const CCase cases[] = {
        {"lowest layer in the single-layer model",
         [](CVeldoApp& a, CSettlementSection&) {
             a.m_nConsolLayerModel = 1;
             a.m_bLayerConsolidates[1] = 1;
         },
         CRunEnd::Refused, NumberedMessage(CSettlementMessage::LowestLayerSubLayers), false},
        {"no sub-layer",
         [](CVeldoApp& a, CSettlementSection&) {
             a.m_nConsolLayerModel = 1;
             a.m_nSubLayerCount[0] = 0;
         },
         CRunEnd::Refused, NumberedMessage(CAppMessage::SubLayerPercentages, {1, 0, 0}), false},
        {"eleven sub-layers",
         [](CVeldoApp& a, CSettlementSection&) {
             a.m_nConsolLayerModel = 1;
             a.m_nSubLayerCount[0] = 11;
             for (int k = 0; k < 10; ++k)
                 a.m_nSubLayerPercent[0][k] = 10;
         },
         CRunEnd::Refused, NumberedMessage(CAppMessage::SubLayerPercentages, {1, 11, 100}), false},
        {"percentages of 90",
         [](CVeldoApp& a, CSettlementSection&) {
             SplitClay4(a, {40, 50});
             a.m_nSubLayerPercent[0][2] = 10; // not in use
         },
         CRunEnd::Refused, NumberedMessage(CAppMessage::SubLayerPercentages, {1, 2, 90}), false},
        {"51 nodes", [](CVeldoApp&, CSettlementSection& s) { s.nNodes = 51; },
         CRunEnd::TooManyNodes, NumberedMessage(CSettlementMessage::TooManyNodes), true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClay4 f;
        c.prepare(*f.app, f.section);
        f.app->m_dLayerSc[0][0] = 3.0;
        f.app->m_dNodeSc[0] = 4.0;
        EXPECT_EQ(f.Run().eEnd, c.eEnd);
        ASSERT_EQ(f.ui.m_messages.size(), 1u);
        EXPECT_EQ(f.ui.m_messages[0].Message(), c.expected);
        EXPECT_EQ(f.ui.m_messages[0].nCaptionCode, 0);
        EXPECT_EQ(f.app->m_dLayerSc[0][0], c.bLayerScCleared ? 0.0 : 3.0);
        EXPECT_EQ(f.app->m_dNodeSc[0], 4.0);
        EXPECT_EQ(f.stress.StressCalls(), 0);
    }
}

TEST(ConsolidationRun, StopsWhereAnEffectiveStressIsNotPositive) {
    const CCheckMessage kInitial = NumberedMessage(CSettlementMessage::NegativeEffectiveStress);
    const CCheckMessage kFinal = NumberedMessage(CSettlementMessage::NegativeFinalStress);
    struct CCase {
        const char* name;
        void (*prepare)(CClay4&);
        CCheckMessage expected;
    };
    const CCase cases[] = {
        // Clay 100-96.3: the remainder point 96.64775 lies above the last full point 96.4985;
        // a prescribed pressure there alone lifts σ'o to zero.
        {"σ'o at the remainder point",
         [](CClay4& f) {
             f.stress.m_layers[1].dTop = 96.3;
             f.stress.m_fnPorePressure = [&s = f.stress](double z) {
                 return z > 96.6 && z < 96.7 ? s.Overburden(z) : 9.81 * (100.0 - z);
             };
         },
         kInitial},
        {"σ'o at a full slice",
         [](CClay4& f) {
             f.stress.m_fnPorePressure = [&s = f.stress](double z) { return s.Overburden(z); };
         },
         kInitial},
        {"σ'f under a negative increase",
         [](CClay4& f) {
             f.stress.m_fnDSz = [](double, double, double z) { return -8.19 * (100.0 - z); };
         },
         kFinal},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CClay4 f;
        c.prepare(f);
        f.app->m_nFoundLayers = 2;
        EXPECT_EQ(f.Run().eEnd, CRunEnd::Stopped);
        ASSERT_EQ(f.ui.m_messages.size(), 1u);
        EXPECT_EQ(f.ui.m_messages[0].Message(), c.expected);
        EXPECT_EQ(f.ui.m_messages[0].nCaptionCode, 1000);
        EXPECT_TRUE(std::isfinite(f.app->m_dNodeSc[0]));
        EXPECT_EQ(f.app->m_dNodeSc[0], 0.0);
    }
}

TEST(ConsolidationRun, ComputesNodesInParallelAsOneAfterAnother) {
    // Twenty nodes with a load that varies along X; node 13 meets a pore pressure that stops
    // the run. Each committed node must equal the same node run alone, nodes 14 on must keep
    // their old values, and the arrays the run only writes where it computes must hold what a
    // sequential run leaves.
    auto dsz = [](double x, double, double z) { return 20.0 + x + 0.1 * z; };
    auto prepare = [&](CClay4& f) {
        f.stress.m_fnDSz = dsz;
        f.stress.m_fnPorePressure = [&s = f.stress](double z) { return 9.81 * (100.0 - z); };
        f.section.dFrom = 0.0;
        f.section.dTo = 19.0;
        f.section.nNodes = 20;
        FillAll(f.app->m_dNodeLayerDSzTop, 7.0);
        FillAll(f.app->m_dNodeSc, -1.0);
    };
    CClay4 all;
    prepare(all);
    all.stress.m_fnDSz = [&](double x, double y, double z) {
        return x == 13.0 && z < 98.0 ? -1000.0 : dsz(x, y, z);
    };
    EXPECT_EQ(all.Run().eEnd, CRunEnd::Stopped);
    EXPECT_EQ(all.ui.m_progress.back(), "Running  14 out of 20");
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        if (i < 13) {
            CClay4 one;
            prepare(one);
            one.section.dFrom = one.section.dTo = i;
            one.section.nNodes = 1;
            one.Run();
            EXPECT_EQ(all.app->m_dNodeSc[i], one.app->m_dNodeSc[0]);
            EXPECT_EQ(all.app->m_dNodeX[i], i);
            EXPECT_EQ(all.app->m_dNodeLayerSigmaOBottom[i][0],
                      one.app->m_dNodeLayerSigmaOBottom[0][0]);
            EXPECT_EQ(all.app->m_dNodeLayerDSzTop[i][0], one.app->m_dNodeLayerDSzTop[0][0]);
        } else if (i == 13) {
            // Its first point was recorded before the stress failed further down.
            EXPECT_EQ(all.app->m_dNodeSc[i], -1.0);
            EXPECT_DOUBLE_EQ(all.app->m_dNodeLayerDSzTop[i][0], dsz(13.0, 0.0, 99.4985));
            EXPECT_EQ(all.app->m_dNodeLayerTopZ[i][0], 100.0);
        } else {
            EXPECT_EQ(all.app->m_dNodeSc[i], -1.0);
            EXPECT_EQ(all.app->m_dNodeLayerDSzTop[i][0], 7.0);
            EXPECT_EQ(all.app->m_dNodeLayerTopZ[i][0], -1000000.0);
        }
        EXPECT_EQ(all.app->m_dNodeLayerDSzTop[i][1], 7.0); // the sand is never evaluated
    }
}

} // namespace
