// The outlines of the section scene and the footings plan, worked out by hand. The dialog frame
// is the client area of SectionClient.h around the reference point (100 m, 100 m). The report
// frame is the page of the
// geometry drawing: 650 twips per metre at scale 1, the reference point at (5800, -8000), y up,
// the soils reaching down to -13000 between x 0 and 11600.
#include "app/core/SectionScene.h"
#include "app/core/FootingPlan.h"
#include "app/core/VeldoApp.h"
#include "support/ProjectBuilder.h"
#include "support/SectionClient.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CSceneFrame DialogFrame() {
    return ClientSceneFrame(ClientAround100());
}

CSceneFrame ReportFrame() {
    CSceneFrame frame;
    frame.m_dX0 = 5800;
    frame.m_dY0 = -8000;
    frame.m_dOriginX = 100.0;
    frame.m_dOriginZ = 100.0;
    frame.m_dUnitsPerMetre = 650.0;
    frame.m_bYUp = true;
    frame.m_nRight = 11600;
    frame.m_nBottom = -13000;
    frame.m_bSoilsStopAtBottom = true;
    frame.m_dFootingFullHeight = 2000.0;
    return frame;
}

// Two soils on a merged grid of three abscissae: the ground at 100, 101, 100 and soil 2 at 98.
std::unique_ptr<CVeldoApp> TwoSoils() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nFoundMergedX = 3;
    const double x[] = {-100000.0, 95.0, 100.0, 105.0};
    const double ground[] = {100.0, 100.0, 101.0, 100.0};
    for (std::size_t j = 0; j < 4; ++j) {
        app->m_dFoundMergedX[j] = x[j];
        app->m_dFoundZAtMergedX[0][j] = ground[j];
        app->m_dFoundZAtMergedX[1][j] = 98.0;
    }
    return app;
}

TEST(SectionScene, FoundationSoilRunsEdgeToEdgeAndDownToTheBottom) {
    const auto app = TwoSoils();
    const CDrawOutline expected = {{0, 184},   {200, 184}, {300, 164}, {400, 184},
                                   {500, 184}, {500, 400}, {0, 400}};
    EXPECT_EQ(FoundationLayerOutline(*app, DialogFrame(), 0), expected);
}

TEST(SectionScene, ReportFramePlacesTwipsUpwardAndStopsSoilsAtTheBottom) {
    // 1 m right of and 1 m above the reference point.
    EXPECT_EQ(ReportFrame().PointOf(101.0, 101.0), (CDrawPoint{6450, -7350}));
    // Soil 2 lowered 10 m below the reference point: -8000 - 650 x 12 is below the page's
    // drawing, so every point of its boundary stands on -13000.
    auto app = TwoSoils();
    for (std::size_t j = 0; j < 4; ++j)
        app->m_dFoundZAtMergedX[1][j] = 88.0;
    const CDrawOutline outline = FoundationLayerOutline(*app, ReportFrame(), 1);
    for (std::size_t i = 0; i + 2 < outline.size(); ++i)
        EXPECT_EQ(outline[i].y, -13000) << i;
    EXPECT_EQ(outline[1].x, 5800 - 5 * 650);
}

TEST(SectionScene, EmbankmentLayerHoldsMergedPointsBeyondItsEndsAtTheEnds) {
    auto app = TwoSoils();
    // A layer on the ground between X1 = 96 and X2 = 104, with its own points from 97 to 103;
    // the merged embankment grid also holds 90 and 110, beyond both.
    app->m_dEmbX1[0] = 96.0;
    app->m_dEmbX2[0] = 104.0;
    app->m_dEmbZ1[0] = 100.0;
    app->m_dEmbZ2[0] = 100.0;
    app->m_nEmbPtsWork[0] = 2;
    app->m_dEmbXWork[0][0] = 97.0;
    app->m_dEmbXWork[0][1] = 103.0;
    app->m_nEmbMergedX = 4;
    const double xm[] = {90.0, 97.0, 103.0, 110.0};
    for (std::size_t i = 0; i < 4; ++i) {
        app->m_dEmbMergedX[i] = xm[i];
        app->m_dEmbZAtMergedX[0][i] = 102.0;
    }
    app->m_nEmbGroundNodeIndex[0].fill(-1);
    app->m_nEmbGroundNodeIndex[0][2] = 2; // the ground node at 100 m lies between the ends
    const CDrawOutline expected = {
        {220, 184},                                     // (X1, Z1)
        {220, 184}, {240, 144}, {360, 144}, {380, 184}, // 90 and 110 held at the ends
        {380, 184},                                     // (X2, Z2)
        {300, 164},                                     // back along the ground
    };
    EXPECT_EQ(EmbankmentLayerOutline(*app, DialogFrame(), 0), expected);
}

TEST(SectionScene, FootingBlockShowsItsShareOfTheLargestLoad) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_dFootingX[0] = 101.0;
    app->m_dFootingL[0] = 2.0;
    app->m_dFootingQ[0] = 50.0;
    app->m_dMaxFootingLoad = 100.0;
    // Dialog: 100 px for the largest load, so 50 px up from the origin level 184.
    EXPECT_EQ(FootingBlockOutline(*app, DialogFrame(), 0),
              (CDrawOutline{{340, 134}, {300, 134}, {300, 184}, {340, 184}}));
    // Report: 2000 twips for the largest load, so 1000 up from -8000.
    EXPECT_EQ(FootingBlockOutline(*app, ReportFrame(), 0),
              (CDrawOutline{{7100, -7000}, {5800, -7000}, {5800, -8000}, {7100, -8000}}));
    // No load anywhere: flat.
    app->m_dFootingQ[0] = 0.0;
    app->m_dMaxFootingLoad = 0.0;
    const CDrawOutline flat = FootingBlockOutline(*app, DialogFrame(), 0);
    EXPECT_EQ(flat[0].y, 184);
    EXPECT_EQ(flat[1].y, 184);
}

TEST(SectionScene, WaterRunsLevelToTheEdgesAndItsRegionClosesAlongTheBottom) {
    const double xs[] = {95.0, 105.0};
    const double zs[] = {99.0, 98.0};
    const CDrawOutline line = {{0, 204}, {200, 204}, {400, 224}, {500, 224}};
    EXPECT_EQ(WaterLinePoints(DialogFrame(), xs, zs), line);
    CDrawOutline region = line;
    region.push_back({500, 400});
    region.push_back({0, 400});
    EXPECT_EQ(WaterRegionOutline(DialogFrame(), xs, zs), region);
    EXPECT_TRUE(WaterRegionOutline(DialogFrame(), {}, {}).empty());
}

TEST(SectionScene, FittingScaleShrinksOnlyForTheSectionsOwnPoints) {
    // The report's box: 5300 twips left of the reference point, 5400 right, 6500 above and 5000
    // below. Two soils from 95 to 105 m fit at 650 twips a metre.
    const CLogicalBox box{500, 11200, -13000, -1500};
    struct CCase {
        const char* sName;
        void (*change)(CVeldoApp&);
        double dExpected; // twips a metre, by hand
    };
    const CCase cases[] = {
        {"fits", [](CVeldoApp&) {}, 650.0},
        // The soils' edges at x 0 and 11600 and their bottom are the frame's, not the section's;
        // a boundary far below is held on the bottom.
        {"deep soil",
         [](CVeldoApp& a) {
             for (std::size_t j = 0; j < 4; ++j)
                 a.m_dFoundZAtMergedX[1][j] = 0.0;
         },
         650.0},
        {"ground 40 m right", [](CVeldoApp& a) { a.m_dFoundMergedX[3] = 140.0; }, 5400.0 / 40.0},
        // Level soils of one point each, as the simple geometry gives: the merge's second entry
        // is its limit, 10,000 km away, and no point of the section.
        {"soils of one point",
         [](CVeldoApp& a) {
             a.m_nGeomFoundationLayers = 2;
             for (std::size_t L = 0; L < 2; ++L) {
                 a.m_nFoundPtsWork[L] = 1;
                 a.m_dFoundXWork[L][0] = 100.0;
                 a.m_dFoundZWork[L][0] = L == 0 ? 100.0 : 90.0;
             }
             a.MergeFoundationLayers();
         },
         650.0},
        {"ground 20 m up", [](CVeldoApp& a) { a.m_dFoundZAtMergedX[0][2] = 120.0; }, 6500.0 / 20.0},
        // An embankment whose left end lies 53 m left of the reference and 10 m below it.
        {"embankment",
         [](CVeldoApp& a) {
             CProjectBuilder(a).Geometry(kGeometry2D).EmbankmentLayers(1);
             a.m_dEmbX1[0] = 47.0;
             a.m_dEmbZ1[0] = 90.0;
             a.m_dEmbX2[0] = 104.0;
             a.m_dEmbZ2[0] = 100.0;
             a.m_nEmbPtsWork[0] = 1;
             a.m_dEmbXWork[0][0] = 100.0;
             a.m_nEmbMergedX = 1;
             a.m_dEmbMergedX[0] = 100.0;
             a.m_dEmbZAtMergedX[0][0] = 102.0;
             a.m_nEmbGroundNodeIndex[0].fill(-1);
         },
         5300.0 / 53.0}, // 10 m below alone would allow 5000 / 10
        // A footing 120 m long; the height of its block is the frame's.
        {"footing",
         [](CVeldoApp& a) {
             a.m_nGeometryType = 0;
             a.m_nFootings = 1;
             a.m_dFootingX[0] = 100.0;
             a.m_dFootingL[0] = 120.0;
             a.m_dFootingQ[0] = 50.0;
             a.m_dMaxFootingLoad = 50.0;
         },
         5300.0 / 60.0},
    };
    for (const CCase& c : cases) {
        auto app = TwoSoils();
        CProjectBuilder(*app).FoundationLayers(2).Geometry(kGeometry2D).EmbankmentLayers(0);
        c.change(*app);
        EXPECT_NEAR(FittingUnitsPerMetre(*app, ReportFrame(), box), c.dExpected, 0.5) << c.sName;
    }
    // An origin point outside the box leaves the scale as it is.
    auto app = TwoSoils();
    app->m_nFoundLayers = 2;
    app->m_dFoundMergedX[3] = 140.0;
    EXPECT_EQ(FittingUnitsPerMetre(*app, ReportFrame(), {6000, 11200, -13000, -1500}), 650.0);
}

TEST(FootingPlan, FootingOfTwoByOneCoversItsScaledRectangle) {
    // L 2 m, B 1 m centred 1 m right of the plan origin on Y 0, 20 px per metre: x0 .. x0 + 40,
    // y0 - 10 .. y0 + 10, its number 4 px left and 5 px above its centre.
    CSectionMapping plan = ClientAround100();
    plan.m_dOriginZ = 0.0; // Y of the plan origin
    const CFootingPlan footing = FootingPlanOutline(plan, 101.0, 0.0, 2.0, 1.0);
    EXPECT_EQ(footing.m_topLeft, (CDrawPoint{300, 174}));
    EXPECT_EQ(footing.m_bottomRight, (CDrawPoint{340, 194}));
    EXPECT_EQ(footing.m_label, (CDrawPoint{316, 179}));
}

} // namespace
