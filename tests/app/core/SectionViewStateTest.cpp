// The view state of the analysis dialogs: opening in display units, turning the view with the
// kept line, the lines stored back in metres, and the node line handed to the plan view.
#include "app/core/SectionViewState.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFeetPerMetre = 3.28084;

// A 3D project: the X-Z line from 95 to 105 m with 5 nodes, the Y-Z line from 90 to 110 m with
// 3 nodes, the Y-Z section at X = 7 m and the X-Z section at Y = 3 m.
CSectionViewState OpenedInFeet() {
    return {kFeetPerMetre, {95.0, 105.0, 5}, {90.0, 110.0, 3}, 7.0, 3.0};
}

TEST(SectionViewState, OpensOnTheXzLineInDisplayUnits) {
    const CSectionViewState view = OpenedInFeet();
    EXPECT_FALSE(view.m_bRotated);
    EXPECT_STREQ(view.HorizontalAxis(), "X");
    // 95 m x 3.28084 = 311.6798 ft, 105 m = 344.4882 ft, 7 m = 22.96588 ft, 3 m = 9.84252 ft.
    EXPECT_NEAR(view.m_line.dFrom, 311.6798, 1e-9);
    EXPECT_NEAR(view.m_line.dTo, 344.4882, 1e-9);
    EXPECT_EQ(view.m_line.nNodes, 5);
    EXPECT_NEAR(view.m_kept.dFrom, 295.2756, 1e-9); // 90 m
    EXPECT_EQ(view.m_kept.nNodes, 3);
    EXPECT_NEAR(view.m_dSectionX, 22.96588, 1e-9);
    EXPECT_NEAR(view.m_dSectionY, 9.84252, 1e-9);
}

TEST(SectionViewState, TurningShowsTheOtherLineAndTurningBackRestoresBoth) {
    CSectionViewState view = OpenedInFeet();
    view.Rotate();
    EXPECT_TRUE(view.m_bRotated);
    EXPECT_STREQ(view.HorizontalAxis(), "Y");
    EXPECT_NEAR(view.m_line.dFrom, 295.2756, 1e-9); // the Y-Z line: 90 m
    EXPECT_EQ(view.m_line.nNodes, 3);
    // An edit in the Y-Z view changes the Y-Z line only.
    view.m_line = {328.084, 360.8924, 4}; // 100 m, 110 m
    view.Rotate();
    EXPECT_FALSE(view.m_bRotated);
    EXPECT_NEAR(view.m_line.dFrom, 311.6798, 1e-9);
    EXPECT_EQ(view.m_line.nNodes, 5);
    EXPECT_NEAR(view.m_kept.dFrom, 328.084, 1e-9);
    EXPECT_EQ(view.m_kept.nNodes, 4);
}

TEST(SectionViewState, StoresEachViewsLineInMetresWhicheverViewIsShown) {
    CSectionViewState view = OpenedInFeet();
    for (int nTurns = 0; nTurns < 2; ++nTurns) {
        const CViewLine xz = view.XzMetres();
        const CViewLine yz = view.YzMetres();
        EXPECT_NEAR(xz.dFrom, 95.0, 1e-12) << nTurns;
        EXPECT_NEAR(xz.dTo, 105.0, 1e-12) << nTurns;
        EXPECT_EQ(xz.nNodes, 5) << nTurns;
        EXPECT_NEAR(yz.dFrom, 90.0, 1e-12) << nTurns;
        EXPECT_NEAR(yz.dTo, 110.0, 1e-12) << nTurns;
        EXPECT_EQ(yz.nNodes, 3) << nTurns;
        view.Rotate();
    }
    EXPECT_NEAR(view.Metres(32.8084), 10.0, 1e-12);
    EXPECT_NEAR(view.Display(10.0), 32.8084, 1e-12);
}

TEST(SectionViewState, PlanLineRunsAlongTheViewsAxisAtTheSectionInMetres) {
    // SI, so that display units are metres: section X 7, section Y 3, nodes from 95 to 105.
    CSectionViewState view(1.0, {}, {}, 7.0, 3.0);
    struct Case {
        bool bRotated;
        CPlanLine want;
    };
    const Case cases[] = {
        {false, {95.0, 105.0, 3.0, 3.0, 6, 1}}, // along X at Y = 3
        {true, {7.0, 7.0, 95.0, 105.0, 1, 6}},  // along Y at X = 7
    };
    for (const Case& c : cases) {
        view.m_bRotated = c.bRotated;
        const CPlanLine got = view.PlanLine(95.0, 105.0, 6);
        EXPECT_EQ(got.dXFrom, c.want.dXFrom) << c.bRotated;
        EXPECT_EQ(got.dXTo, c.want.dXTo) << c.bRotated;
        EXPECT_EQ(got.dYFrom, c.want.dYFrom) << c.bRotated;
        EXPECT_EQ(got.dYTo, c.want.dYTo) << c.bRotated;
        EXPECT_EQ(got.nNodesX, c.want.nNodesX) << c.bRotated;
        EXPECT_EQ(got.nNodesY, c.want.nNodesY) << c.bRotated;
    }
    // In feet the plan is still in metres: 328.084 ft is 100 m.
    CSectionViewState feet(kFeetPerMetre, {}, {}, 7.0, 3.0);
    const CPlanLine plan = feet.PlanLine(328.084, 328.084, 1);
    EXPECT_NEAR(plan.dXFrom, 100.0, 1e-12);
    EXPECT_NEAR(plan.dYFrom, 3.0, 1e-12);
}

} // namespace
