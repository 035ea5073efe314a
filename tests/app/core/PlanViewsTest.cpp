// The birdseye plan mapping and node lines, and the approximate-3D projection, angles and
// section counts.
#include "app/core/PlanViews.h"

#include "app/core/VeldoApp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(BirdEyeTransform, PlacesThePlanAroundTheReferencePoint) {
    // 600 x 400 at scale 0.05: 400 / 20 x 0.05 = 1 px per metre, reference at (330, 180).
    const CSectionMapping plan = BirdEyeMapping(600, 400, 0.05, 7.0);
    EXPECT_DOUBLE_EQ(plan.XOf(7.0 + 10.0), 340.0);
    EXPECT_DOUBLE_EQ(plan.YOf(5.0), 175.0);
    EXPECT_DOUBLE_EQ(plan.SectionX(340.0), 17.0);
    EXPECT_DOUBLE_EQ(plan.SectionZ(175.0), 5.0);
    // Default scale 0.05 shows a plan 400 m high: 20 / 0.05.
    EXPECT_DOUBLE_EQ(plan.m_nHeight / plan.Scale(), 400.0);
}

TEST(BirdEyeNodes, LinesRunAlongTheirDirection) {
    const auto alongX = NodeLine(0, 2.0, 8.0, 1.5, 99.0, 4);
    ASSERT_EQ(alongX.size(), 4u);
    EXPECT_DOUBLE_EQ(alongX[1].x, 4.0);
    EXPECT_DOUBLE_EQ(alongX[3].x, 8.0);
    EXPECT_DOUBLE_EQ(alongX[3].y, 1.5);
    const auto alongY = NodeLine(1, 3.0, 99.0, -2.0, 2.0, 3);
    ASSERT_EQ(alongY.size(), 3u);
    EXPECT_DOUBLE_EQ(alongY[1].y, 0.0);
    EXPECT_DOUBLE_EQ(alongY[2].x, 3.0);
    // A single node sits at the start of its line.
    const auto single = NodeLine(0, 2.0, 8.0, 0.0, 0.0, 1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_DOUBLE_EQ(single[0].x, 2.0);
    EXPECT_TRUE(NodeLine(2, 0, 1, 0, 1, 5).empty());
}

TEST(EmbankFootprint, ToesReachBeyondTheCrestByHeightOverTangent) {
    // Top layer 2 (of 2) from X -10 to 10, 3 m high at X = -5 and 1 m at X = 5 above the
    // reference level 2 m; crest 40 m, end slopes at 45 degrees (T = 1 within 1e-10): the toes
    // lie 20 + 3 and 20 + 1 m from the middle.
    auto app = std::make_unique<CVeldoApp>();
    app->m_dRefZ = 2.0;
    app->m_nEmbankLayers = 2;
    app->m_dEmbX1[1] = -10.0;
    app->m_dEmbX2[1] = 10.0;
    app->m_dEmbCrestLengthY = 40.0;
    app->m_dEmbEndSlopeAngle = 45.0;
    app->m_nEmbMergedX = 2;
    app->m_dEmbMergedX[0] = -5.0;
    app->m_dEmbMergedX[1] = 5.0;
    for (int j = 2; j < kEmbankPoints; ++j)
        app->m_dEmbMergedX[j] = 5.0 + 1000.0 + 10.0 * j;
    app->m_dEmbZAtMergedX[1][0] = 5.0;
    for (int j = 1; j < kEmbankPoints; ++j)
        app->m_dEmbZAtMergedX[1][j] = 3.0;
    const CEmbankFootprint footprint = EmbankFootprint(*app);
    EXPECT_EQ(footprint.m_dLeftX, -10.0);
    EXPECT_EQ(footprint.m_dRightX, 10.0);
    EXPECT_EQ(footprint.m_dHalfLength, 20.0);
    ASSERT_EQ(footprint.m_topToes.size(), 2u);
    EXPECT_EQ(footprint.m_topToes[0].x, -5.0);
    EXPECT_NEAR(footprint.m_topToes[0].y, 23.0, 1e-8);
    EXPECT_NEAR(footprint.m_topToes[1].y, 21.0, 1e-8);
    EXPECT_NEAR(footprint.m_dMaxReach, 23.0, 1e-8);
}

TEST(IsometricProjection, CentralAnglesGiveTheUsualIsometricSteps) {
    // 150, 30, 60 degrees at scale s: +X 1.5 s left and 0.5 s down, +Y 1.5 s right and 0.5 s
    // down, +Z tan 60 s = 1.732 s up (|cos 150| / tan 150 = -1.5, tan 150 |cos 150| = -0.5).
    const CIsometricProjection view(150.0, 30.0, 60.0, 2.0, 1000, 800, 4.0, 1.0);
    const CPlanPoint origin = view.ToPixel(4.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(origin.x, 550.0);
    EXPECT_DOUBLE_EQ(origin.y, 440.0);
    const CPlanPoint p = view.ToPixel(5.0, 1.0, 2.0);
    EXPECT_NEAR(p.x, 550.0 - 3.0 + 3.0, 1e-9);
    EXPECT_NEAR(p.y, 440.0 + 1.0 + 1.0 - 2.0 * std::sqrt(3.0), 1e-9);
}

TEST(IsometricAngles, StepsStopAtTheirLimitsAndTheTiltStaysBounded) {
    CIsometricAngles angles;
    for (int i = 0; i < 10; ++i)
        angles.StepLeft();
    EXPECT_EQ(angles.m_dAngleX, 170.0);
    EXPECT_EQ(angles.m_dAngleY, 50.0);
    EXPECT_EQ(angles.m_dAngleZ, 70.0);
    angles.StepLeft();
    EXPECT_EQ(angles.m_dAngleX, 170.0);
    angles.Center();
    for (int i = 0; i < 10; ++i)
        angles.StepRight();
    EXPECT_EQ(angles.m_dAngleX, 130.0);
    EXPECT_EQ(angles.m_dAngleY, 10.0);
    EXPECT_EQ(angles.m_dAngleZ, 70.0);
    // Back and forth many times: the tilt never passes 70 degrees.
    for (int i = 0; i < 100; ++i) {
        angles.StepLeft();
        angles.StepRight();
    }
    EXPECT_EQ(angles.m_dAngleZ, 70.0);
    EXPECT_LT(angles.m_dAngleX, 170.0);
}

TEST(IsometricSections, CountsFollowLengthSpacingAndSlope) {
    // The English view shows 20 m as 20 x 3.28084 ft and the default 1 m as 3.28084 ft; the
    // drawing divides both back.
    const double f = 3.28084;
    EXPECT_EQ(CrestSectionCount(20.0 * f / f, 1.0 * f / f), 20);
    EXPECT_EQ(CrestSectionCount(0.5, 1.0), 1);
    EXPECT_EQ(CrestSectionCount(20.0, 0.0), 1);
    EXPECT_EQ(CrestSectionCount(20.0, -1.0), 1);
    EXPECT_EQ(CrestSectionCount(20.0, 1e-9), kMaxIsometricSections);
    // 3 m high at 1:2 (T = 0.5) reaches 6 m: six sections at 1 m, the first at the crest end.
    EXPECT_EQ(EndSlopeSectionCount(3.0, 0.5, 1.0), 7);
    EXPECT_EQ(EndSlopeSectionCount(0.0, 0.5, 1.0), 1);
    EXPECT_EQ(EndSlopeSectionCount(3.0, 0.0002, 1.0), kMaxIsometricSections);
    EXPECT_EQ(EndSlopeSectionCount(3.0, 0.5, 0.0), 1);
}

TEST(IsometricSections, EndSlopeTangentKeepsItsOwnThresholds) {
    EXPECT_EQ(IsometricEndSlopeTangent(0.01), 0.0002);
    EXPECT_EQ(IsometricEndSlopeTangent(89.99), 6000.0);
    // The drawing's degree factor is 0.017453292519444445, 3e-11 short of pi / 180.
    EXPECT_NEAR(IsometricEndSlopeTangent(45.0), 1.0, 1e-10);
    const double dTan002 = std::tan(0.02 * M_PI / 180.0);
    EXPECT_NEAR(IsometricEndSlopeTangent(0.02), dTan002, dTan002 * 1e-10);
}

TEST(EndSlopeSection, LowersTheBoundaryAndCutsItAtTheGround) {
    // A trapezoid on the ground at 0: toes at -6 and 6, crest 2 m high from -2 to 2, plus a
    // point 0.5 m high at 4. At d = 1 with T = 1 the section is lowered 1 m: the crest at 1 m,
    // the side slopes meet the ground at -6 + 4 x (2 - 1) / 2 = -4 (by similar triangles) and
    // the segment from (2, 1) down to (4, -0.5) crosses it at t = 1 / 1.5, X = 2 + 2 x 2/3.
    const CLayerOutline layer{-6.0, 0.0, 6.0, 0.0, {{-2.0, 2.0}, {2.0, 2.0}, {4.0, 0.5}}};
    const auto steps = EndSlopeSection(layer, 0.0, 1.0, 1.0);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FALSE(steps[0].m_bDraw);
    EXPECT_DOUBLE_EQ(steps[0].m_dX, -4.0);
    EXPECT_EQ(steps[0].m_dZ, 0.0);
    EXPECT_TRUE(steps[1].m_bDraw);
    EXPECT_DOUBLE_EQ(steps[1].m_dZ, 1.0);
    EXPECT_TRUE(steps[2].m_bDraw);
    EXPECT_DOUBLE_EQ(steps[2].m_dX, 2.0);
    EXPECT_TRUE(steps[3].m_bDraw);
    EXPECT_DOUBLE_EQ(steps[3].m_dX, 2.0 + 2.0 * 2.0 / 3.0);
    EXPECT_EQ(steps[3].m_dZ, 0.0);
    // The last point is under the ground: a move, and no closing slope.
    EXPECT_FALSE(steps[4].m_bDraw);
    EXPECT_DOUBLE_EQ(steps[4].m_dZ, -0.5);
    // Beyond the whole height nothing is drawn, only moves.
    for (const CSectionStep& step : EndSlopeSection(layer, 0.0, 1.0, 3.0))
        EXPECT_FALSE(step.m_bDraw);
}

} // namespace
