// Section-geometry helpers: snapping, rounding, palette, ground elevations and the merges.
// Expected values are worked out by hand from the formulas (interpolation z0 + (z1 - z0) (x -
// x0) / (x1 - x0)); each case says how.
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<CVeldoApp> NewApp() {
    return std::make_unique<CVeldoApp>();
}

// Relative tolerance: 23 * 0.1 is 2.3000000000000003, not 2.3.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fmax(1.0, std::fabs(expected))) << what;
}

TEST(SectionGeometry, SnapCoordinateFollowsUnitsAndSnapMode) {
    struct Case {
        int nUnits;
        int nSnapMode;
        double dValue;
        double dExpected;
    };
    const Case cases[] = {
        {0, 1, 2.26, 2.3},   // trunc((2.26 + 0.05) * 10) = 23, * 0.1
        {0, 1, -2.27, -2.3}, // trunc((-2.27 - 0.05) * 10) = -23
        {0, 1, 0.35, 0.3},   // (0.35 + 0.05) * 10 = 3.9999999999999996 in double: 3
        {0, 0, 0.75, 1.0},   // trunc((0.75 + 0.25) * 2) = 2, * 0.5
        {0, 0, -0.25, -0.5}, // trunc((-0.25 - 0.25) * 2) = -1: halves away from zero
        {0, 2, 1.234, 1.23}, // trunc((1.234 + 0.005) * 100) = 123
        {1, 0, 7.5, 8.0},    // trunc(7.5 + 0.5)
        {1, 0, 7.4, 7.0},
        {1, 1, 2.3, 2.5},    // trunc((2.3 + 0.25) * 2) = 5, * 0.5
        {1, 2, -1.26, -1.3}, // trunc((-1.26 - 0.05) * 10) = -13
        {0, 3, 2.26, 2.26},  // other modes leave the value alone
        {1, -1, 7.4, 7.4},
        // Beyond 2^31 after scaling: (25000000.004 + 0.005) * 100 = 2500000000.9.
        {0, 2, 25000000.004, 25000000.0},
        {0, 2, -25000000.006, -25000000.01},
    };
    auto app = NewApp();
    for (const Case& c : cases) {
        app->m_nUnits = c.nUnits;
        app->m_nSnapMode = c.nSnapMode;
        ExpectClose(app->SnapCoordinate(c.dValue), c.dExpected, "snap");
    }
}

TEST(SectionGeometry, RoundToDecimalsRoundsHalvesAwayFromZero) {
    struct Case {
        double dValue;
        int nDecimals;
        double dExpected;
    };
    const Case cases[] = {
        {2.345678, 2, 2.35},      // trunc(100 * (2.345678 + 0.005)) = 235
        {-1.26, 1, -1.3},         // trunc(10 * (-1.26 - 0.05)) = -13
        {1.23456789, 0, 1.23457}, // 0 decimals use 5
        {1.23456789, 6, 1.23457}, // so do 6
        {1.005, 2, 1.0},          // 1.005 is 1.00499999999999989... in double
        {2.675, 2, 2.68},         // 2.675 + 0.005 lands on 2.68 exactly
        {0.12345, 4, 0.1235},
        {7.0, -3, 7.0},
        // Scaled magnitudes beyond 2^31.
        {123456.789, 2, 123456.79},
        {123456.789, 0, 123456.789},
        {-123456.789, 4, -123456.789},
        {30000.5, 0, 30000.5},
    };
    for (const Case& c : cases)
        ExpectClose(CVeldoApp::RoundToDecimals(c.dValue, c.nDecimals), c.dExpected, "round");
}

TEST(SectionGeometry, SoilPaletteComponents) {
    struct Case {
        int nComponent;
        int nCode;
        int nExpected;
    };
    const Case cases[] = {
        {1, 10, 255}, {2, 10, 225}, {3, 10, 131}, // Brown1
        {1, 19, 159}, {3, 20, 5},   {2, 29, 135}, // Brown10, Green1, Green10
        {1, 30, 144}, {2, 30, 0},   {3, 39, 123}, // Red1, Red10
        {3, 40, 240}, {1, 49, 108}, {2, 50, 255}, // Blue1, Blue10, Gray1
        {1, 58, 58},  {2, 58, 58},  {3, 58, 58},  // Gray9
        {1, 59, 0},   {2, 9, 0},    {1, 60, 0},   // Gray10 is black; outside the palette
        {4, 30, 0},   {0, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVeldoApp::SoilColorComponent(c.nComponent, c.nCode), c.nExpected)
            << c.nComponent << " " << c.nCode;
}

// Ground line: entries 90 -> 100, 100 -> 102, 100.000005 -> 150, 120 -> 98, then padding from
// 1000; entry 0 is the sentinel with elevation 99.
void SetGroundLine(CVeldoApp& app) {
    app.m_dFoundMergedX[0] = -100000.0;
    app.m_dFoundZAtMergedX[0][0] = 99.0;
    const double xs[] = {90.0, 100.0, 100.000005, 120.0};
    const double zs[] = {100.0, 102.0, 150.0, 98.0};
    for (int j = 1; j < kFoundSlots; ++j) {
        app.m_dFoundMergedX[j] = j <= 4 ? xs[j - 1] : 1000.0 + j;
        app.m_dFoundZAtMergedX[0][j] = j <= 4 ? zs[j - 1] : 98.0;
    }
}

TEST(SectionGeometry, GroundElevationInterpolatesTheMergedGroundRow) {
    struct Case {
        double x;
        double dExpected;
        const char* why;
    };
    const Case cases[] = {
        {95.0, 101.0, "100 + 2 * 5 / 10"},
        {90.0, 100.0, "at an entry: its elevation"},
        {100.0, 102.0, "next entry closer than 0.00001: the first of the two"},
        {110.0, 150.0 - 52.0 * (110.0 - 100.000005) / (120.0 - 100.000005), "150 to 98"},
        {-200000.0, 99.0, "below entry 0: entry 0"},
        {5000.0, 99.0, "beyond entry 99: entry 0"},
    };
    auto app = NewApp();
    SetGroundLine(*app);
    for (const Case& c : cases)
        ExpectClose(app->GroundElevationAt(0, c.x, 3), c.dExpected, c.why);
}

TEST(SectionGeometry, GroundElevationStoresTheRequestedEndAndMarksNodes) {
    auto app = NewApp();
    SetGroundLine(*app);
    app->m_dEmbX1[4] = 95.0;
    app->m_dEmbX2[4] = 100.0;
    app->m_dEmbZ1[4] = -1.0;
    app->m_dEmbZ2[4] = -2.0;
    FillAll(app->m_nEmbGroundNodeIndex[4], 77);

    app->GroundElevationAt(3, 95.0, 4);
    EXPECT_EQ(app->m_dEmbZ1[4], -1.0);
    EXPECT_EQ(app->m_dEmbZ2[4], -2.0);
    // No entry lies strictly inside (95, 100): 100 is the right end itself.
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(app->m_nEmbGroundNodeIndex[4][j], -1) << j;

    app->m_dEmbX2[4] = 100.1;
    EXPECT_EQ(app->GroundElevationAt(1, 95.0, 4), 101.0);
    EXPECT_EQ(app->m_dEmbZ1[4], 101.0);
    EXPECT_EQ(app->GroundElevationAt(2, 90.0, 4), 100.0);
    EXPECT_EQ(app->m_dEmbZ2[4], 100.0);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(app->m_nEmbGroundNodeIndex[4][j], j == 2 || j == 3 ? j : -1) << j;
}

TEST(SectionGeometry, WorkingGroundElevationReadsTheEditedPolylineAndMarksNothing) {
    auto app = NewApp();
    // Working ground: 10 -> 50, 20 -> 60, 30 -> 40, then rising abscissae from 1000.
    for (int k = 0; k < kFoundSlots; ++k) {
        app->m_dFoundXWork[0][k] = k < 3 ? 10.0 * (k + 1) : 1000.0 + k;
        app->m_dFoundZWork[0][k] = k == 0 ? 50.0 : k == 1 ? 60.0 : 40.0;
    }
    FillAll(app->m_nEmbGroundNodeIndex, 77);
    struct Case {
        int nEnd;
        double x;
        double dExpected;
    };
    const Case cases[] = {
        {1, 15.0, 55.0},   // 50 + 10 * 5 / 10
        {2, 25.0, 50.0},   // 60 - 20 * 5 / 10
        {1, 5.0, 50.0},    // before the first point: the first point
        {2, 9999.0, 50.0}, // beyond entry 99: the first point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app->WorkingGroundElevationAt(c.nEnd, c.x, 6), c.dExpected) << c.x;
        EXPECT_EQ(c.nEnd == 1 ? app->m_dEmbZ1[6] : app->m_dEmbZ2[6], c.dExpected) << c.x;
    }
    EXPECT_EQ(app->m_nEmbGroundNodeIndex[6][20], 77);
}

// Two embankment layers whose points share the abscissa 100:
//   layer 0: ends (90, 100) and (110, 100); points (95, 102), (100, 104), (105, 102)
//   layer 1: ends (95, 100) and (108, 100); points (100, 106), (104, 105)
void SetTwoEmbankmentLayers(CVeldoApp& app) {
    app.m_nGeomEmbankLayers = 2;
    CProjectBuilder(app)
        .EmbankmentLayer(0, {90.0, 100.0}, {110.0, 100.0},
                         {{95.0, 102.0}, {100.0, 104.0}, {105.0, 102.0}})
        .EmbankmentLayer(1, {95.0, 100.0}, {108.0, 100.0}, {{100.0, 106.0}, {104.0, 105.0}});
}

TEST(SectionGeometry, EmbankmentMergeSharesAbscissaeAndResamplesEachLayer) {
    auto app = NewApp();
    SetTwoEmbankmentLayers(*app);
    EXPECT_EQ(app->MergeEmbankmentLayers(), 4);
    EXPECT_EQ(app->m_nEmbMergedX, 4);
    // Merged abscissae 95, 100, 104, 105.
    // Layer 0: 95 lies on (90, 100)-(95, 102): 102; 100 and 105 are points; 104 lies on
    // (100, 104)-(105, 102): 104 - 2 * 4 / 5 = 102.4.
    // Layer 1: 95 is at its left end: first point 106; 100 is its first point (reached from
    // (95, 100)): 106; 104 a point: 105; 105 lies on (104, 105)-(108, 100): 105 - 5 / 4.
    const double x[] = {95.0, 100.0, 104.0, 105.0};
    const double z0[] = {102.0, 104.0, 102.4, 102.0};
    const double z1[] = {106.0, 106.0, 105.0, 103.75};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(app->m_dEmbMergedX[j], x[j]) << j;
        ExpectClose(app->m_dEmbZAtMergedX[0][j], z0[j], "layer 0");
        ExpectClose(app->m_dEmbZAtMergedX[1][j], z1[j], "layer 1");
    }
    // Padding: 105 + 1000 + 10 j, each row repeating its last elevation.
    for (int j = 4; j < kEmbankPoints; ++j) {
        EXPECT_EQ(app->m_dEmbMergedX[j], 1105.0 + 10.0 * j) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[0][j], app->m_dEmbZAtMergedX[0][3]) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[1][j], 103.75) << j;
        EXPECT_EQ(app->m_dEmbZAtMergedX[7][j], app->m_dEmbZAtMergedX[7][3]) << j;
    }
}

TEST(SectionGeometry, EmbankmentMergeTreatsALayerWithoutPointsAsItsFirstPoint) {
    auto app = NewApp();
    SetTwoEmbankmentLayers(*app);
    app->m_nEmbPtsWork[1] = 0;
    EXPECT_EQ(app->MergeEmbankmentLayers(), 3); // 95, 100, 105: layer 1's 104 takes no part
    EXPECT_EQ(app->m_nEmbPtsWork[1], 1);
    EXPECT_EQ(app->m_dEmbMergedX[2], 105.0);
}

TEST(SectionGeometry, EmbankmentMergeGivesEntriesPastTheRightEndTheGroundThere) {
    auto app = NewApp();
    SetTwoEmbankmentLayers(*app);
    app->m_dEmbX2[1] = 105.0; // merged 105 is now at layer 1's right end
    app->m_dEmbZ2[1] = 100.5;
    FillAll(app->m_dEmbZAtMergedX[1], 999.0); // what an earlier merge might have left
    app->MergeEmbankmentLayers();
    EXPECT_EQ(app->m_dEmbZAtMergedX[1][3], 100.5);
    EXPECT_EQ(app->m_dEmbZAtMergedX[1][50], 100.5);
}

TEST(SectionGeometry, EmbankmentMergeWithNothingInRangeWritesNothing) {
    auto app = NewApp();
    SetTwoEmbankmentLayers(*app);
    for (auto* row : {&app->m_dEmbXWork[0], &app->m_dEmbXWork[1]})
        row->fill(2e7); // outside the merged range
    app->m_nEmbMergedX = 9;
    FillAll(app->m_dEmbMergedX, 5.0);
    FillAll(app->m_dEmbZAtMergedX, 6.0);
    EXPECT_EQ(app->MergeEmbankmentLayers(), 0);
    EXPECT_EQ(app->m_nEmbMergedX, 9);
    for (int j = 0; j < kEmbankPoints; ++j) {
        EXPECT_EQ(app->m_dEmbMergedX[j], 5.0);
        EXPECT_EQ(app->m_dEmbZAtMergedX[0][j], 6.0);
    }
}

TEST(SectionGeometry, EmbankmentMergeKeepsOneHundredAbscissaeAndCountsTheRest) {
    auto app = NewApp();
    app->m_nGeomEmbankLayers = 2;
    for (int L = 0; L < 2; ++L) {
        app->m_dEmbX1[L] = 0.0;
        app->m_dEmbX2[L] = 200.0;
        app->m_nEmbPtsWork[L] = kEmbankPoints;
        for (int k = 0; k < kEmbankPoints; ++k)
            app->m_dEmbXWork[L][k] = 1.0 + k + 0.5 * L; // 1, 1.5, 2, 2.5, ... 100.5
    }
    EXPECT_EQ(app->MergeEmbankmentLayers(), 200);
    EXPECT_EQ(app->m_nEmbMergedX, 100);
    EXPECT_EQ(app->m_dEmbMergedX[99], 50.5); // entry j is 1 + j / 2
}

// Foundation: ground (90, 100), (100, 101), (110, 100); soil 2 top (95, 95), (105, 96);
// phreatic points (92, 99), (108, 98) as the phreatic editor leaves them.
void SetTwoSoilsAndWater(CVeldoApp& app) {
    app.m_nGeomFoundationLayers = 2;
    app.m_nFoundPtsWork[0] = 3;
    app.m_nFoundPtsWork[1] = 2;
    const double x0[] = {90.0, 100.0, 110.0};
    const double z0[] = {100.0, 101.0, 100.0};
    for (int k = 0; k < 3; ++k) {
        app.m_dFoundXWork[0][k] = x0[k];
        app.m_dFoundZWork[0][k] = z0[k];
    }
    app.m_dFoundXWork[1][0] = 95.0;
    app.m_dFoundZWork[1][0] = 95.0;
    app.m_dFoundXWork[1][1] = 105.0;
    app.m_dFoundZWork[1][1] = 96.0;
    app.m_bWaterPresent = 1;
    app.m_nWaterMode = 0;
    app.m_nPhreaticPoints = 2;
    app.m_dPhreaticX[0] = -100000.0;
    app.m_dPhreaticZ[0] = 99.0;
    app.m_dPhreaticX[1] = 92.0;
    app.m_dPhreaticZ[1] = 99.0;
    app.m_dPhreaticX[2] = 108.0;
    app.m_dPhreaticZ[2] = 98.0;
    for (int k = 3; k < kFoundSlots; ++k) {
        app.m_dPhreaticX[k] = 10000001.0;
        app.m_dPhreaticZ[k] = 98.0;
    }
}

TEST(SectionGeometry, FoundationMergeResamplesSoilsAndWater) {
    auto app = NewApp();
    SetTwoSoilsAndWater(*app);
    app->m_dFoundMergedX[0] = -100000.0;
    EXPECT_EQ(app->MergeFoundationLayers(), 7);
    EXPECT_EQ(app->m_nFoundMergedX, 7);
    // Entries 1-7: 90, 92, 95, 100, 105, 108, 110.
    // Ground: 92 -> 100 + 1 * 2 / 10, 95 -> 100.5, 105 -> 101 - 5 / 10, 108 -> 101 - 8 / 10.
    // Soil 2: first point's 95 up to 95; 100 -> 95 + 5 / 10; 105 -> 96, then held.
    // Water: 99 up to point 1 (92); then 99 - (x - 92) / 16 up to 108; beyond: 98.
    const double x[] = {90, 92, 95, 100, 105, 108, 110};
    const double ground[] = {100, 100.2, 100.5, 101, 100.5, 100.2, 100};
    const double soil2[] = {95, 95, 95, 95.5, 96, 96, 96};
    const double water[] = {99, 99, 98.8125, 98.5, 98.1875, 98, 98};
    for (int j = 1; j <= 7; ++j) {
        EXPECT_EQ(app->m_dFoundMergedX[j], x[j - 1]) << j;
        ExpectClose(app->m_dFoundZAtMergedX[0][j], ground[j - 1], "ground");
        ExpectClose(app->m_dFoundZAtMergedX[1][j], soil2[j - 1], "soil 2");
        ExpectClose(app->m_dWaterZAtMergedX[j], water[j - 1], "water");
    }
    EXPECT_EQ(app->m_dFoundMergedX[0], -100000.0); // the sentinel is not the merge's
    EXPECT_EQ(app->m_dWaterZAtMergedX[0], 99.0);
    // Padding to entry 99 continues from 110; rows repeat entry 7; water holds 98 to 114.
    for (int j = 8; j < 100; ++j) {
        EXPECT_EQ(app->m_dFoundMergedX[j], 1110.0 + 10.0 * j) << j;
        EXPECT_EQ(app->m_dFoundZAtMergedX[0][j], 100.0) << j;
        EXPECT_EQ(app->m_dFoundZAtMergedX[1][j], 96.0) << j;
    }
    for (int j = 8; j < kFoundSlots; ++j)
        EXPECT_EQ(app->m_dWaterZAtMergedX[j], 98.0) << j;
}

TEST(SectionGeometry, WaterBeforeThePhreaticSurfaceIsLevelWithItsFirstPoint) {
    // Slot 0 as a project has it before the phreatic editor first opens: X = 0, Z = 0. It is
    // neither a merged abscissa nor a water elevation: merged entries stay 90 .. 110 and the
    // water before point 1 (92) is its 99.
    auto app = NewApp();
    SetTwoSoilsAndWater(*app);
    app->m_dPhreaticX[0] = 0.0;
    app->m_dPhreaticZ[0] = 0.0;
    EXPECT_EQ(app->MergeFoundationLayers(), 7);
    EXPECT_EQ(app->m_dFoundMergedX[1], 90.0);
    EXPECT_EQ(app->m_dWaterZAtMergedX[1], 99.0);
    EXPECT_EQ(app->m_dWaterZAtMergedX[0], 99.0);
}

TEST(SectionGeometry, FoundationMergeOfOneCommonPointAddsTheUpperLimit) {
    auto app = NewApp();
    app->m_bWaterPresent = 0;
    app->m_nGeomFoundationLayers = 3;
    for (int L = 0; L < 3; ++L) {
        app->m_nFoundPtsWork[L] = 1;
        app->m_dFoundXWork[L][0] = 100.0;
        app->m_dFoundZWork[L][0] = 100.0 - L;
    }
    EXPECT_EQ(app->MergeFoundationLayers(), 2);
    EXPECT_EQ(app->m_nFoundMergedX, 2);
    EXPECT_EQ(app->m_dFoundMergedX[1], 100.0);
    EXPECT_EQ(app->m_dFoundMergedX[2], 10000000.0);
    EXPECT_EQ(app->m_dFoundMergedX[3], 10000000.0 + 1000.0 + 30.0);
    EXPECT_EQ(app->m_dFoundZAtMergedX[2][2], 98.0); // beyond the last point: held
}

TEST(SectionGeometry, FoundationMergeWithNothingInRangeWritesNothing) {
    auto app = NewApp();
    app->m_bWaterPresent = 0;
    app->m_nGeomFoundationLayers = 2;
    FillAll(app->m_dFoundXWork, -2e7);
    app->m_nFoundMergedX = 5;
    FillAll(app->m_dFoundMergedX, 7.0);
    FillAll(app->m_dFoundZAtMergedX, 8.0);
    EXPECT_EQ(app->MergeFoundationLayers(), 0);
    EXPECT_EQ(app->m_nFoundMergedX, 5);
    for (int j = 0; j < kFoundSlots; ++j) {
        EXPECT_EQ(app->m_dFoundMergedX[j], 7.0) << j;
        EXPECT_EQ(app->m_dFoundZAtMergedX[1][j], 8.0) << j;
    }
}

TEST(SectionGeometry, FoundationMergeKeeps114EntriesAndCountsTheRest) {
    auto app = NewApp();
    app->m_bWaterPresent = 0;
    app->m_nGeomFoundationLayers = 2;
    for (int L = 0; L < 2; ++L) {
        app->m_nFoundPtsWork[L] = kFoundSlots;
        for (int k = 0; k < kFoundSlots; ++k)
            app->m_dFoundXWork[L][k] = 1.0 + k + 0.5 * L;
    }
    EXPECT_EQ(app->MergeFoundationLayers(), 2 * kFoundSlots);
    EXPECT_EQ(app->m_nFoundMergedX, 114);
    EXPECT_EQ(app->m_dFoundMergedX[114], 57.5); // entry e is 0.5 + e / 2
}

TEST(SectionGeometry, WaterWalkSurvivesARepeatedPhreaticAbscissa) {
    auto app = NewApp();
    SetTwoSoilsAndWater(*app);
    // Points (92, 99), (92, 97), (108, 98): the surface drops at 92.
    app->m_nPhreaticPoints = 3;
    app->m_dPhreaticX[2] = 92.0;
    app->m_dPhreaticZ[2] = 97.0;
    app->m_dPhreaticX[3] = 108.0;
    app->m_dPhreaticZ[3] = 98.0;
    app->MergeFoundationLayers();
    // 92 is point 1 itself; 95 and on lie on (92, 97)-(108, 98): 97 + (x - 92) / 16.
    const double water[] = {99, 99, 97.1875, 97.5, 97.8125, 98, 98};
    for (int j = 1; j <= 7; ++j)
        ExpectClose(app->m_dWaterZAtMergedX[j], water[j - 1], "water");
}

TEST(SectionGeometry, WaterWalkStopsAtTheLastOf114PhreaticPoints) {
    auto app = NewApp();
    app->m_nGeomFoundationLayers = 1;
    app->m_nFoundPtsWork[0] = 1;
    app->m_dFoundXWork[0][0] = 200.0;
    app->m_bWaterPresent = 1;
    app->m_nWaterMode = 0;
    // 114 points, the first two at X = 1, then X = k - 1; Z = k. Slot 114 is the last slot.
    app->m_nPhreaticPoints = 114;
    app->m_dPhreaticX[0] = -100000.0;
    app->m_dPhreaticZ[0] = 1.0;
    for (int k = 1; k <= 114; ++k) {
        app->m_dPhreaticX[k] = k == 1 ? 1.0 : k - 1.0;
        app->m_dPhreaticZ[k] = k;
    }
    EXPECT_EQ(app->MergeFoundationLayers(), 114); // 1 .. 113 and the ground's 200
    EXPECT_EQ(app->m_dWaterZAtMergedX[1], 1.0);   // X = 1 is point 1
    EXPECT_EQ(app->m_dWaterZAtMergedX[2], 3.0);   // X = 2 is point 3
    EXPECT_EQ(app->m_dWaterZAtMergedX[113], 114.0);
    EXPECT_EQ(app->m_dWaterZAtMergedX[114], 114.0); // 200, beyond the last point
}

TEST(SectionGeometry, WaterTableElevationInterpolatesTheMergedWater) {
    auto app = NewApp();
    app->m_dFoundMergedX[0] = -100000.0;
    app->m_dWaterZAtMergedX[0] = 95.0;
    for (int j = 1; j < kFoundSlots; ++j) {
        app->m_dFoundMergedX[j] = 10.0 * j; // 10, 20, ...
        app->m_dWaterZAtMergedX[j] = 90.0 + j;
    }
    struct Case {
        double x;
        double dExpected;
    };
    const Case cases[] = {
        {20.0, 92.0},                                      // at a merged point: its value
        {25.0, 92.5},                                      // 92 + 1 * 5 / 10
        {-200000.0, 95.0},                                 // below entry 0: entry 0
        {995.0, 189.0},                                    // beyond entry 99 (990): entry 99
        {0.0, 95.0 + (91.0 - 95.0) * 100000.0 / 100010.0}, // from the sentinel to entry 1
    };
    for (const Case& c : cases)
        ExpectClose(app->WaterTableElevationAt(c.x), c.dExpected, "water table");
}

// Layer 2: ends 90 and 110, reference level 100; merged 95 -> 102, 100 -> 104, 105 -> 102,
// then padding 1000 m further with the last elevation.
void SetEmbankOutline(CVeldoApp& app) {
    app.m_dRefZ = 100.0;
    app.m_dEmbX1[2] = 90.0;
    app.m_dEmbX2[2] = 110.0;
    app.m_nEmbMergedX = 3;
    const double zs[] = {102.0, 104.0, 102.0};
    for (int j = 0; j < kEmbankPoints; ++j) {
        app.m_dEmbMergedX[j] = j < 3 ? 95.0 + 5.0 * j : 1105.0 + 10.0 * j;
        app.m_dEmbZAtMergedX[2][j] = j < 3 ? zs[j] : 102.0;
    }
}

TEST(SectionGeometry, EmbankLayerTopFollowsTheMergedOutline) {
    auto app = NewApp();
    SetEmbankOutline(*app);
    struct Case {
        double x;
        double dExpected;
        const char* why;
    };
    const Case cases[] = {
        {89.99, 100.0, "left of X1: reference level"},
        {110.01, 100.0, "right of X2: reference level"},
        {90.0, 100.0, "at X1: start of the ramp 102 - 2 * 5 / 5"},
        {92.5, 101.0, "ramp: 102 - 2 * 2.5 / 5"},
        {100.0, 104.0, "at a merged X"},
        {97.5, 103.0, "102 + 2 * 2.5 / 5"},
        {108.0, 102.0, "after the last real X: flat (padding repeats it)"},
        {110.0, 102.0, "X2 counts as inside"},
    };
    for (const Case& c : cases)
        ExpectClose(EmbankLayerTopElevationAt(*app, c.x, 2), c.dExpected, c.why);
}

TEST(SectionGeometry, EmbankLayerTopDegenerateEnds) {
    auto app = NewApp();
    SetEmbankOutline(*app);
    app->m_dEmbX1[2] = 95.0; // first merged X at X1: no ramp
    EXPECT_EQ(EmbankLayerTopElevationAt(*app, 95.0, 2), 102.0);
    EXPECT_EQ(EmbankLayerTopElevationAt(*app, 94.99, 2), 100.0);

    // All 100 slots real (X = 10 + j, Z = 103): beyond the 100th the ramp runs to X2.
    app->m_nEmbMergedX = 100;
    app->m_dEmbX1[2] = 5.0;
    app->m_dEmbX2[2] = 120.0;
    for (int j = 0; j < kEmbankPoints; ++j) {
        app->m_dEmbMergedX[j] = 10.0 + j;
        app->m_dEmbZAtMergedX[2][j] = 103.0;
    }
    ExpectClose(EmbankLayerTopElevationAt(*app, 115.0, 2), 103.0 - 3.0 * 6.0 / 11.0, "ramp");
    EXPECT_EQ(EmbankLayerTopElevationAt(*app, 109.0, 2), 103.0);
    app->m_dEmbX2[2] = 109.000001; // ramp narrower than 0.00001: the last node's elevation
    EXPECT_EQ(EmbankLayerTopElevationAt(*app, 109.0000005, 2), 103.0);

    app->m_dEmbX1[2] = 50.0; // X1 > X2: outside everywhere
    app->m_dEmbX2[2] = 40.0;
    for (double x : {30.0, 45.0, 60.0})
        EXPECT_EQ(EmbankLayerTopElevationAt(*app, x, 2), 100.0) << x;
}

TEST(SectionGeometry, FootprintUpdateLevelsTheGroundForFootingsAndApproximate3D) {
    for (int nType : {0, 1, 2}) {
        auto app = NewApp();
        app->m_nGeometryType = nType;
        SetGroundLine(*app);
        UpdateFootprintNodes(*app, 1.0);
        const double z = nType == 1 ? 150.0 : 100.0; // entry 3 as set, or entry 1's 100
        EXPECT_EQ(app->m_dFoundZAtMergedX[0][3], z) << nType;
        EXPECT_EQ(app->m_dFoundZAtMergedX[0][0], nType == 1 ? 99.0 : 100.0) << nType;
    }
}

TEST(SectionGeometry, FootprintUpdateFindsEveryLayerEndInDisplayUnits) {
    // Entries 100 -> 100 and 100.000004 -> 104: 4e-6 m apart, under the 0.00001 guard in m
    // but 1.3e-5 ft apart in English units.
    auto app = NewApp();
    app->m_nGeometryType = 1;
    SetGroundLine(*app);
    app->m_dFoundMergedX[2] = 100.0;
    app->m_dFoundZAtMergedX[0][2] = 100.0;
    app->m_dFoundMergedX[3] = 100.000004;
    app->m_dFoundZAtMergedX[0][3] = 104.0;
    for (int L = 0; L < kMaxEmbankLayers; ++L) {
        app->m_dEmbX1[L] = 95.0;
        app->m_dEmbX2[L] = 100.000002;
    }
    UpdateFootprintNodes(*app, 1.0);
    for (int L = 0; L < kMaxEmbankLayers; ++L) {
        EXPECT_EQ(app->m_dEmbZ1[L], 100.0) << L; // 100 + 0 * 5 / 10
        EXPECT_EQ(app->m_dEmbZ2[L], 100.0) << L; // guard: entry 2's elevation
        EXPECT_EQ(app->m_nEmbGroundNodeIndex[L][2], 2) << L;
        EXPECT_EQ(app->m_nEmbGroundNodeIndex[L][3], -1) << L;
    }
    const double f = 3.28084;
    UpdateFootprintNodes(*app, f);
    // Past the guard in feet, interpolated in metres: 100 + 4 (0.000002) / (0.000004), about
    // 102, whatever the unit system.
    const double expected = 100.0 + (104.0 - 100.0) * (100.000002 - 100.0) / (100.000004 - 100.0);
    EXPECT_NEAR(expected, 102.0, 1e-3);
    for (int L = 0; L < kMaxEmbankLayers; ++L)
        EXPECT_EQ(app->m_dEmbZ2[L], expected) << "interpolated in m";
}

} // namespace
