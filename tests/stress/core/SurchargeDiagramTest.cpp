// Expected values: the sampling rule worked by hand (python3) on a trapezoidal embankment whose
// surcharge is γ times its height above the flat ground: toes 80 and 120, crest 90-110 at 5 m,
// γ 20, focus 40/7 m below the reference point (100, 100): 158 steps, largest 100 kPa, mean
// 74.99545 kPa.
#include "app/core/VeldoApp.h"
#include "stress/core/SurchargeSampling.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Flat ground at 100 and one embankment layer with its crest from x1c to x2c at 105 and its
// toes at x1 and x2.
std::unique_ptr<CVeldoApp> MakeEmbankment(double x1, double x1c, double x2c, double x2) {
    auto app = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *app;
    CProjectBuilder(a).Geometry(kGeometry2D).FoundationLayers(1);
    a.m_dFoundMergedX[0] = -100000.0;
    for (int i = 1; i < kFoundSlots; ++i)
        a.m_dFoundMergedX[i] = i <= 2 ? -1000.0 + 2000.0 * (i - 1) : 1.0e6 + i;
    a.m_nFoundMergedX = 2;
    a.m_dFoundZAtMergedX[0].fill(100.0);
    a.m_dRefX = 100.0;
    a.m_dRefZ = 100.0;
    CProjectBuilder(a).EmbankmentLayers(1).EmbankmentUnitWeight(0, 20.0);
    a.m_dEmbX1[0] = x1;
    a.m_dEmbX2[0] = x2;
    a.m_dEmbZ1[0] = a.m_dEmbZ2[0] = 100.0;
    const double xs[] = {x1c, x2c};
    for (int k = 0; k < 2; ++k) {
        a.m_dEmbXWork[0][k] = a.m_dEmbMergedX[k] = xs[k];
        a.m_dEmbZWork[0][k] = a.m_dEmbZAtMergedX[0][k] = 105.0;
    }
    a.m_nEmbPtsWork[0] = 2;
    a.m_nEmbMergedX = 2;
    return app;
}

TEST(SurchargeDiagram, SamplesAlongXFinerNearTheFocus) {
    auto app = MakeEmbankment(80.0, 90.0, 110.0, 120.0);
    const CSurchargeDiagram d = ComputeSurchargeDiagram(*app, false, 100.0, 0.0);
    EXPECT_EQ(d.nSteps, 158);
    EXPECT_NEAR(d.dMax, 100.0, 1e-9);
    EXPECT_NEAR(d.dEquiv, 74.99545186993474, 1e-6);
    EXPECT_EQ(d.dPos[0], -1000000.0);
    EXPECT_EQ(d.dPos[1], 80.0);
    EXPECT_EQ(d.dPos[159], 120.0);
    EXPECT_EQ(d.dPos[160], 1000000.0);
    EXPECT_EQ(d.dQ[159], 0.0);
    // First step: 2.5 % of the distance from (80, 100) to (100, 100 - 40/7).
    const double dx = 0.025 * std::hypot(20.0, 40.0 / 7.0);
    EXPECT_NEAR(d.dPos[2] - d.dPos[1], dx, 1e-12);
    EXPECT_NEAR(d.dQ[1], 0.5 * (0.0 + 10.0 * dx), 1e-9);
    double dSmallest = 1e9;
    double xAtSmallest = 0.0;
    for (int k = 1; k < 159; ++k) {
        ASSERT_LT(d.dPos[k], d.dPos[k + 1]);
        if (k < 158 && d.dPos[k + 1] - d.dPos[k] < dSmallest) {
            dSmallest = d.dPos[k + 1] - d.dPos[k];
            xAtSmallest = d.dPos[k];
        }
    }
    EXPECT_NEAR(xAtSmallest, 100.0, 0.2);
}

TEST(SurchargeDiagram, SamplesAlongYOverTheEndSlopes) {
    // Crest 20 m long with 45-degree end slopes and 5 m high at the section: the base runs from
    // -15 to 15 m.
    auto app = MakeEmbankment(80.0, 90.0, 110.0, 120.0);
    app->m_nGeometryType = 2;
    app->m_dEmbCrestLengthY = 20.0;
    app->m_dEmbEndSlopeAngle = 45.0;
    const CSurchargeDiagram d = ComputeSurchargeDiagram(*app, true, 100.0, 100.0);
    ASSERT_GT(d.nSteps, 2);
    EXPECT_NEAR(d.dPos[1], -15.0, 1e-9);
    EXPECT_NEAR(d.dPos[d.nSteps + 1], 15.0, 1e-9);
    EXPECT_NEAR(d.dMax, 100.0, 1e-9);
    // Slopes carry half the crest load on average: (20 × 100 + 10 × 50) / 30.
    EXPECT_NEAR(d.dEquiv, 2500.0 / 30.0, 0.5);
    for (int k = 1; k <= d.nSteps; ++k)
        EXPECT_GE(d.dPos[k + 1] - d.dPos[k], k < d.nSteps ? 0.05 : 0.0);
}

TEST(SurchargeDiagram, AdvancesWhereTheSampleMeetsTheFocus) {
    // Focus on the left toe on the ground: the first step would be 0 and never end.
    auto app = MakeEmbankment(80.0, 90.0, 110.0, 120.0);
    const CSurchargeDiagram d = ComputeSurchargeDiagramX(*app, 80.0, 100.0);
    EXPECT_NEAR(d.dPos[2] - d.dPos[1], 0.05, 1e-12);
    EXPECT_EQ(d.dPos[d.nSteps + 1], 120.0);
}

TEST(SurchargeDiagram, KeepsTheFirstStepsOfAWideBase) {
    // A focus 0.01 m below the ground at the centre makes the steps near it short: more than
    // 264 steps, and the totals still cover the whole base.
    auto app = MakeEmbankment(-900.0, -890.0, 890.0, 900.0);
    const CSurchargeDiagram d = ComputeSurchargeDiagramX(*app, 0.0, 99.99);
    ASSERT_GT(d.nSteps, 264);
    EXPECT_LT(d.dPos[264], 1000000.0);
    EXPECT_LT(d.dPos[263], d.dPos[264]);
    EXPECT_NEAR(d.dMax, 100.0, 1e-9);
    // The sampling rule by hand (python3): 569 steps whose end-point means over the toe steps,
    // some 22 m long, give 98.94137 kPa.
    EXPECT_EQ(d.nSteps, 569);
    EXPECT_NEAR(d.dEquiv, 98.94137491191559, 1e-6);
}

TEST(SurchargeDiagram, IsEmptyWithoutAnEmbankmentLayer) {
    auto app = MakeEmbankment(80.0, 90.0, 110.0, 120.0);
    app->m_nEmbankLayers = 0;
    for (bool bRotated : {false, true}) {
        const CSurchargeDiagram d = ComputeSurchargeDiagram(*app, bRotated, 100.0, 100.0);
        EXPECT_EQ(d.nSteps, 0);
        EXPECT_EQ(d.dMax, -1.0);
        EXPECT_EQ(d.dEquiv, 0.0);
        EXPECT_EQ(d.dPos[0], -1000000.0);
        EXPECT_EQ(d.dPos[2], 1000000.0);
    }
}

} // namespace
