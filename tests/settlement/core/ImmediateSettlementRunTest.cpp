// Expected values: hand sums of (ΔσZ - ν (Δσx + Δσy)) / E × 0.1 m over the samples of each
// layer (checked with python3), e.g. 40 samples from 99.9985 to 96.0985 in the top layer.
#include "settlement/core/ImmediateSettlementRun.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/SettlementMessages.h"
#include "support/FakeStressSource.h"
#include "support/NumberedMessages.h"
#include "support/ProjectBuilder.h"
#include "support/RecordingRunInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Flat layers with tops 100, 96 and 90.05 on the merged grid; E 5000/10000/20000 kPa, ν
// 0.3/0.3/0.4; Δσz 50 and Δσx = Δσy = 10 kPa injected.
struct CElasticFixture {
    std::unique_ptr<CVeldoApp> app = std::make_unique<CVeldoApp>();
    CFakeStressSource stress;
    CRecordingRunInterface ui;
    CSettlementSection section;

    explicit CElasticFixture(std::vector<double> tops = {100.0, 96.0, 90.05}) {
        CVeldoApp& a = *app;
        CProjectBuilder(a)
            .Geometry(kGeometryFootings)
            .FoundationLayers(static_cast<int>(tops.size()));
        a.m_dFoundMergedX[0] = -100000.0;
        for (int k = 1; k < kFoundSlots; ++k)
            a.m_dFoundMergedX[k] = 100.0 * (k - 1);
        for (int b = 0; b < a.m_nFoundLayers; ++b) {
            a.m_dFoundZAtMergedX[b].fill(tops[b]);
            stress.m_layers.push_back({tops[b], 18.0});
        }
        const double E[] = {5000.0, 10000.0, 20000.0};
        const double nu[] = {0.3, 0.3, 0.4};
        for (int b = 0; b < 3; ++b) {
            a.m_dYoungModulus[b] = E[b];
            a.m_dFoundPoisson[b] = nu[b];
        }
        a.m_dElasticHi = -100.0;
        stress.m_fnDSz = [](double, double, double) { return 50.0; };
        stress.m_dDSx = stress.m_dDSy = 10.0;
        section.dFrom = section.dTo = 150.0;
        section.nNodes = 1;
    }
    void Run() { CImmediateSettlementRun(*app, stress, ui).Run(section); }
};

TEST(ImmediateSettlementRun, SumsTheElasticStrainOfEachLayerDownToHi) {
    struct CCase {
        double dHi;
        double expected[3];
        int nCalls;
    };
    const CCase cases[] = {
        {-100.0, {0.0352, 0.0264, 0.39921}, 40 + 60 + 1901},
        {93.33, {0.0352, 0.01188, 0.0}, 40 + 27},
        {100.5, {0.0, 0.0, 0.0}, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.dHi);
        CElasticFixture f;
        f.app->m_dElasticHi = c.dHi;
        f.Run();
        for (int b = 0; b < 3; ++b)
            EXPECT_NEAR(f.app->m_dElasticLayerSettlement[0][b], c.expected[b], 1e-9) << b;
        EXPECT_EQ(f.stress.m_nFootingCalls, c.nCalls);
        EXPECT_EQ(f.app->m_dElasticNodeHi[0], c.dHi);
    }
}

TEST(ImmediateSettlementRun, SkipsThinLayersAndCapsAtTheThickness) {
    // Layers 100-99.95 (0.05 m: 0), 99.95-99.9 (0.05 m: 0), 99.9-98 (first sample on its top,
    // 20 samples), and a soft lowest layer whose strain sum exceeds what Hi leaves of it.
    CElasticFixture f({100.0, 99.95, 99.9, 98.0});
    CVeldoApp& a = *f.app;
    a.m_dYoungModulus[2] = 10000.0;
    a.m_dFoundPoisson[2] = 0.0;
    a.m_dYoungModulus[3] = 1.0;
    a.m_dFoundPoisson[3] = 0.0;
    a.m_dElasticHi = 90.0;
    f.Run();
    EXPECT_EQ(a.m_dElasticLayerSettlement[0][0], 0.0);
    EXPECT_EQ(a.m_dElasticLayerSettlement[0][1], 0.0);
    EXPECT_NEAR(a.m_dElasticLayerSettlement[0][2], 20 * 0.1 * 50.0 / 10000.0, 1e-12);
    // 81 samples of 5 m each would give 405 m; the cap is the thickness down to -1,000,000.
    EXPECT_NEAR(a.m_dElasticLayerSettlement[0][3], 81 * 0.1 * 50.0, 1e-6);
    const std::vector<CFakePoint> points = f.stress.Points();
    ASSERT_FALSE(points.empty());
    EXPECT_DOUBLE_EQ(points.front().z, 99.9);
}

TEST(ImmediateSettlementRun, CapsALayerAtItsThickness) {
    CElasticFixture f;
    f.app->m_dYoungModulus[0] = 1.0; // 40 samples of 4.4 m in a 4 m layer
    f.Run();
    EXPECT_EQ(f.app->m_dElasticLayerSettlement[0][0], 4.0);
}

TEST(ImmediateSettlementRun, InterpolatesLayerTopsOnTheMergedGrid) {
    CElasticFixture f;
    CVeldoApp& a = *f.app;
    a.m_nFoundLayers = 2;
    a.m_dFoundZAtMergedX[0][1] = 100.0;          // X 0
    a.m_dFoundZAtMergedX[0][2] = 110.0;          // X 100
    a.m_dFoundMergedX[3] = a.m_dFoundMergedX[2]; // a vertical step at X 100
    a.m_dFoundZAtMergedX[0][3] = 120.0;
    const auto at25 = LayerTopsAt(a, 25.0);
    EXPECT_DOUBLE_EQ(at25[0], 102.5);
    EXPECT_EQ(at25[1], 96.0);
    EXPECT_EQ(at25[2], -1000000.0);
    EXPECT_EQ(at25[50], -1000000.0);
    EXPECT_DOUBLE_EQ(LayerTopsAt(a, 100.0)[0], 110.0);
    // Right of the step the segment runs from its upper end (X 100, 120) to (X 300, 100).
    EXPECT_DOUBLE_EQ(LayerTopsAt(a, 150.0)[0], 115.0);
}

TEST(ImmediateSettlementRun, PlacesNodesAndAsksTheEngineOfTheGeometry) {
    struct CCase {
        const char* name;
        int nGeometry, nAlongY;
        double dX, dY; // node 1 of 3 from 100 to 120
        int nFooting, nEmbankment;
    };
    const CCase cases[] = {
        {"footings X-Z", 0, 0, 110.0, 7.0, 2001, 0},
        {"embankment X-Z", 1, 0, 110.0, 0.0, 0, 2001},
        {"embankment Y-Z", 2, 1, 5.0, 110.0, 0, 2001},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CElasticFixture f;
        f.app->m_nGeometryType = c.nGeometry;
        f.section.nAlongY = c.nAlongY;
        f.section.nNodes = 3;
        f.section.dFrom = 100.0;
        f.section.dTo = 120.0;
        f.section.dSectionX = 5.0;
        f.section.dSectionY = 7.0;
        f.Run();
        EXPECT_EQ(f.app->m_nElasticNodes, 3);
        EXPECT_DOUBLE_EQ(f.app->m_dElasticNodeX[1], c.dX);
        EXPECT_DOUBLE_EQ(f.app->m_dElasticNodeY[1], c.dY);
        EXPECT_EQ(f.app->m_dElasticNodeGroundZ[1], 100.0);
        EXPECT_EQ(f.stress.m_nFootingCalls, 3 * c.nFooting);
        EXPECT_EQ(f.stress.m_nEmbankmentCalls, 3 * c.nEmbankment);
        if (c.nEmbankment > 0) {
            EXPECT_EQ(f.stress.m_nLastAlongY, c.nAlongY);
        }
        EXPECT_EQ(f.ui.m_progress.back(),
                  "\nCumulative Settlement is computed along Verical section through node # 3");
        // Every node sees the same flat ground, so all rows are equal.
        EXPECT_EQ(f.app->m_dElasticLayerSettlement[2], f.app->m_dElasticLayerSettlement[0]);
    }
}

TEST(ImmediateSettlementRun, RefusesMoreThanFiftyNodesBeforeAsking) {
    const auto message = CheckNodeCount(51);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CSettlementMessage::TooManyNodes));
    EXPECT_FALSE(CheckNodeCount(50));
    EXPECT_FALSE(CheckNodeCount(0));
}

} // namespace
