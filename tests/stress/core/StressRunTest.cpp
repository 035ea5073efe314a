// The stress run over a node set: node placement, the store rule, the grid, the component
// maxima and contour intervals, thread independence and refused node counts.

#include "stress/core/StressRun.h"

#include "stress/core/ContourInterval.h"
#include "support/StressTestModels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CStressRunInput LineInput(int nMode, int nCount) {
    CStressRunInput in;
    in.nNodeMode = nMode;
    in.nNodeCount = {nCount, nCount, nCount, nCount};
    in.dNodeFromX = 95.0;
    in.dNodeToX = 105.0;
    in.dNodeFromZ = 98.0;
    in.dNodeToZ = 90.0;
    return in;
}

TEST(StressRun, PlacesLineNodesBelowFromZ) {
    const std::vector<CStressNode> h = PlaceStressNodes(LineInput(0, 5));
    ASSERT_EQ(h.size(), 5u);
    const double xs[] = {95.0, 97.5, 100.0, 102.5, 105.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(h[i].dX, xs[i]);
        EXPECT_DOUBLE_EQ(h[i].dZ, 97.9985);
        EXPECT_EQ(h[i].nRow, 0);
        EXPECT_EQ(h[i].nColumn, i);
    }
    const std::vector<CStressNode> v = PlaceStressNodes(LineInput(1, 5));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_DOUBLE_EQ(v[4].dZ, 97.9985 - 8.0);
    EXPECT_DOUBLE_EQ(v[4].dX, 95.0);
    EXPECT_EQ(v[4].nColumn, 4);
    // English units: feet in, m out, 0.0015 ft below From Z.
    CStressRunInput ft = LineInput(2, 5);
    ft.dLengthFactor = 3.28084;
    const std::vector<CStressNode> p = PlaceStressNodes(ft);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].dX, 95.0 / 3.28084);
    EXPECT_DOUBLE_EQ(p[0].dZ, 97.9985 / 3.28084);
    // Rotated view: along Y at the section's X.
    CStressRunInput rot = LineInput(0, 3);
    rot.bRotated = true;
    rot.dSectionX = 100.0;
    rot.dFromY = -10.0;
    rot.dToY = 10.0;
    const std::vector<CStressNode> r = PlaceStressNodes(rot);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r[2].dX, 100.0);
    EXPECT_DOUBLE_EQ(r[2].dY, 10.0);
}

TEST(StressRun, RefusesNodeCountsOutsideTheGridAndTakesOneAsOneNode) {
    for (int mode : {0, 1, 3}) {
        for (int count : {0, 51, -3}) {
            auto app = MakeFlatModel();
            AddFooting(*app, 10.0, 10.0, 100.0, 0.0, 100.0);
            app->m_dStressGrid[0][0][0] = 7.0;
            const CStressRunResult r = RunStressAnalysis(*app, LineInput(mode, count), {});
            EXPECT_EQ(r.eStatus, CStressRunStatus::RefusedNodeCount) << mode << " " << count;
            EXPECT_EQ(app->m_dStressGrid[0][0][0], 7.0) << "the grid is left alone";
        }
        EXPECT_EQ(PlaceStressNodes(LineInput(mode, 1)).size(), 1u) << mode;
    }
}

TEST(StressRun, StoresNodesBelowTheGroundOnly) {
    auto app = MakeFlatModel();
    AddFooting(*app, 10.0, 10.0, 100.0, 0.0, 100.0);
    // A vertical line whose From Z lies 0.0015 above the ground: its first node lies exactly
    // on the ground and is dropped, the others are stored with the engine's values.
    CStressRunInput in = LineInput(1, 4);
    in.dNodeFromX = 100.0;
    in.dNodeFromZ = 100.0015;
    in.dNodeToZ = 94.0015;
    for (int k = 0; k < kStressComponents; ++k)
        app->m_dStressGrid[k][0][0] = 5.0;
    app->m_dStressGrid[0][3][3] = 9.0;
    int nLast = 0, nTotal = 0;
    const CStressRunResult r =
        RunStressAnalysis(*app, in, [&](int nDone, int n) { nLast = nDone, nTotal = n; });
    EXPECT_EQ(nLast, 4);
    EXPECT_EQ(nTotal, 4);
    for (int k = 0; k < kStressComponents; ++k)
        EXPECT_EQ(app->m_dStressGrid[k][0][0], 0.0) << "dropped node holds 0, component " << k;
    for (int i = 1; i < 4; ++i) {
        const CStressValues e = StressAtPoint(*app, 100.0, 0.0, 100.0 - 2.0 * i, in.settings);
        EXPECT_NEAR(app->m_dStressGrid[0][0][i], e[0], 1e-9 * e[0]) << i;
        EXPECT_NEAR(app->m_dStressGrid[8][0][i], 20.0 * 2.0 * i, 1e-9) << i;
        EXPECT_GT(e[0], 0.0);
    }
    EXPECT_EQ(app->m_dStressGrid[0][3][3], 9.0) << "a line run keeps rows 1 to 49";
    EXPECT_EQ(r.dLastNode[0], app->m_dStressGrid[0][0][3]);
}

TEST(StressRun, GridMaximaCountStoredNodesOnlyAndDoNotDependOnThreads) {
    // Ground level at 100 up to X 100, then falling to 80 at X 200: footings load the plane at
    // 100, so nodes of the upper row right of X 100 lie above the ground but below the load
    // plane, with large increments that must not set the contour ranges.
    auto app = MakeFlatModel();
    for (int i = 1; i < kFoundSlots; ++i) {
        const double x = std::min(app->m_dFoundMergedX[i], 200.0);
        app->m_dFoundZAtMergedX[0][i] = x <= 100.0 ? 100.0 : 100.0 - 20.0 * (x - 100.0) / 100.0;
    }
    AddFooting(*app, 60.0, 60.0, 150.0, 0.0, 100.0);
    CStressRunInput in;
    in.nNodeMode = 3;
    in.nNodeCount = {5, 5, 6, 4};
    in.dNodeFromX = 100.0;
    in.dNodeToX = 180.0;
    in.dNodeFromZ = 98.0;
    in.dNodeToZ = 40.0;
    in.nThreads = 1;
    const CStressRunResult one = RunStressAnalysis(*app, in, {});
    const auto grid = app->m_dStressGrid;
    in.nThreads = 3;
    const CStressRunResult three = RunStressAnalysis(*app, in, {});
    EXPECT_EQ(app->m_dStressGrid, grid) << "same numbers on 1 and 3 threads";
    EXPECT_EQ(one.dComponentMax, three.dComponentMax);
    // The overburden stress and the water pressure (8 and 9) get intervals of their own.
    for (int k = 0; k < kContouredComponents; ++k) {
        double largest = 0.0;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col)
                largest = std::max(largest, std::abs(grid[k][row][col]));
        EXPECT_EQ(one.dComponentMax[k], largest) << "component " << k;
        EXPECT_EQ(one.dContourStep[k], ChooseContourInterval(largest, 1.0)) << k;
    }
    // The top row right of X 110 (ground below 98) is not stored, yet it was loaded.
    EXPECT_EQ(grid[0][0][3], 0.0);
    EXPECT_GT(StressAtPoint(*app, 148.0, 0.0, 97.9985, {1, 20, 20, 1e-6})[0], one.dComponentMax[0]);
}

} // namespace

// The stress dialog's results stand while its fields show the nodes of the run: what the node
// mode places no node with (a tied To, a count of another mode) does not count.
TEST(StressRun, NodesAreTheSameWhereTheFieldsShowTheSameDigitsOfWhatPlacesThem) {
    const struct {
        const char* what;
        int nMode;
        void (*change)(CStressRunInput&);
        bool bSame;
    } cases[] = {
        {"unchanged", 0, [](CStressRunInput&) {}, true},
        {"From X typed as shown", 0, [](CStressRunInput& in) { in.dNodeFromX = 95.0004; }, true},
        {"From X moved", 0, [](CStressRunInput& in) { in.dNodeFromX = 96.0; }, false},
        {"From Z moved", 0, [](CStressRunInput& in) { in.dNodeFromZ = 96.5; }, false},
        {"the line's count", 0, [](CStressRunInput& in) { in.nNodeCount[0] = 7; }, false},
        {"a vertical line's count", 0, [](CStressRunInput& in) { in.nNodeCount[1] = 7; }, true},
        {"a point's counts", 2,
         [](CStressRunInput& in) {
             in.nNodeCount = {9, 9, 9, 9};
         },
         true},
        {"grid rows", 3, [](CStressRunInput& in) { in.nNodeCount[3] = 7; }, false},
        {"the node mode", 0, [](CStressRunInput& in) { in.nNodeMode = 3; }, false},
        {"the view", 0, [](CStressRunInput& in) { in.bRotated = true; }, false},
        {"the Y line", 0, [](CStressRunInput& in) { in.dFromY = -4.0; }, false},
        {"section X", 0, [](CStressRunInput& in) { in.dSectionX = 1.0; }, false},
        {"section Y", 0, [](CStressRunInput& in) { in.dSectionY = 1.0; }, false},
        {"integration", 0, [](CStressRunInput& in) { in.settings.dTolerance = 1e-8; }, false},
    };
    for (const auto& c : cases) {
        const CStressRunInput run = LineInput(c.nMode, 5);
        CStressRunInput shown = run;
        c.change(shown);
        EXPECT_EQ(SameNodesShown(run, shown, 3), c.bSame) << c.what;
    }
}
