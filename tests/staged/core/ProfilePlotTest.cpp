// The frame of the profile plots: the step ladder of the value axis and the elevation scale.
#include "staged/core/ProfilePlot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ProfilePlot, ValueAxisStepsAndIntervals) {
    struct Case {
        double v, dStep;
        int nIntervals;
    };
    // Steps from the ladder 2-4-10 x 10^k; intervals trunc(v / step) + 1.
    const Case cases[] = {
        {0.0, 2.0, 1},       {9.99, 2.0, 5},          {10.0, 4.0, 3},       {12.0, 4.0, 4},
        {19.9, 4.0, 5},      {20.0, 10.0, 3},         {250.6, 100.0, 3},    {999.0, 200.0, 5},
        {4999.0, 1000.0, 5}, {999999.0, 200000.0, 5}, {1.0e6, 400000.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const CProfileFrame f = ProfilePlotFrame(1000, 800, 100.0, 96.0, c.v);
        EXPECT_EQ(f.m_dStep, c.dStep);
        EXPECT_EQ(f.m_nIntervals, c.nIntervals);
        EXPECT_DOUBLE_EQ(f.m_dIntervalWidth, 500.0 / c.nIntervals);
    }
    // A value with no scale gets one interval; one beyond any scale no more than 1000.
    EXPECT_EQ(ProfilePlotFrame(1000, 800, 100.0, 96.0, std::nan("")).m_nIntervals, 1);
    EXPECT_EQ(ProfilePlotFrame(1000, 800, 100.0, 96.0, HUGE_VAL).m_nIntervals, 1);
    EXPECT_EQ(ProfilePlotFrame(1000, 800, 100.0, 96.0, 1.0e12).m_nIntervals, 1000);
}

TEST(ProfilePlot, MapsElevationsAndValuesBothWays) {
    // 1000 x 800: plot from (130, 64) to (630, 664); 4 m over 600 px, 150 px per metre.
    const CProfileFrame f = ProfilePlotFrame(1000, 800, 100.0, 96.0, 10.0);
    EXPECT_DOUBLE_EQ(f.m_dPixelsPerMetre, 150.0);
    EXPECT_DOUBLE_EQ(f.Y(98.0), 364.0);
    EXPECT_DOUBLE_EQ(f.ElevationAt(364.0), 98.0);
    // Three intervals of 4 over 500 px: 8 is at 130 + 2 x 500/3.
    EXPECT_DOUBLE_EQ(f.X(8.0), 130.0 + 1000.0 / 3.0);
    EXPECT_DOUBLE_EQ(f.ValueAt(f.X(8.0)), 8.0);
    EXPECT_TRUE(f.Contains(131.0, 65.0));
    EXPECT_FALSE(f.Contains(130.0, 65.0));
}

TEST(ProfilePlot, ColumnOfNoHeightHasNoScale) {
    EXPECT_FALSE(ProfilePlotFrame(1000, 800, 100.0, 100.0, 10.0).HasHeight());
    EXPECT_FALSE(ProfilePlotFrame(1000, 800, 96.0, 100.0, 10.0).HasHeight());
    EXPECT_TRUE(ProfilePlotFrame(1000, 800, 100.0, 99.999, 10.0).HasHeight());
}

} // namespace
