// Scales and texts of the time-rate plots.
#include "staged/core/TimeRatePlots.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TimeRatePlots, UeAxisStepsAndDivisionsFollowTheStepTable) {
    // Expected: the step is the first of 2, 4, 10, 20, ... whose limit (10, 20, 50, 100, ...)
    // the largest value stays below, then trunc(max / step) + 1 divisions.
    const struct {
        double dMax;
        double dStep;
        int nDivisions;
    } cases[] = {
        {0.0, 2.0, 1},            // before a run: one division 0 to 2
        {9.99, 2.0, 5},           // 4.995 -> 4, + 1
        {10.0, 4.0, 3},           // a limit belongs to the next step
        {45.0, 10.0, 5},          // labels 0 to 50
        {50.0, 20.0, 3},          //
        {100.0, 40.0, 3},         // labels to 120
        {999999.0, 200000.0, 5},  //
        {1000000.0, 400000.0, 3}, // from a million on, 400,000
        {1500000.0, 400000.0, 4}, //
        {-5.0, 2.0, 1},           // nothing below 0
    };
    for (const auto& c : cases) {
        const CUeAxis axis = UeAxisFor(c.dMax);
        EXPECT_EQ(axis.dStep, c.dStep) << c.dMax;
        EXPECT_EQ(axis.nDivisions, c.nDivisions) << c.dMax;
    }
    // A value the plot cannot scale gives a drawable axis rather than an undefined count.
    EXPECT_EQ(UeAxisFor(std::numeric_limits<double>::quiet_NaN()).nDivisions, 1);
    EXPECT_GT(UeAxisFor(std::numeric_limits<double>::infinity()).nDivisions, 1);
}

TEST(TimeRatePlots, SettlementScaleRoundsUpToATenthSoNoBarPassesTheFrame) {
    const struct {
        double dScMax;
        double dTop;
    } cases[] = {
        {0.636041, 0.7}, // to the nearest tenth it would be 0.6, and the bar 6 % past the frame
        {0.61, 0.7},     //
        {0.3, 0.3},      // a tenth stays
        {0.7, 0.7},      //
        {1.2000001, 1.3}, {0.0009, 0.1}, // below 0.001
        {-100.0, 0.1},                   // no layer
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(SettlementScaleMax(c.dScMax), c.dTop) << c.dScMax;
}

TEST(TimeRatePlots, Texts) {
    EXPECT_EQ(TabulatedResultsCaption(103.0), "Tabulated Results\nfor approximately\n103 days");
    EXPECT_EQ(ShearResultsCaption(false), "Undrained Shear\nStrength Results");
    EXPECT_EQ(ShearResultsCaption(true), "Undrained Shear\nStrength Results\nas if Uave.= 100%");
    EXPECT_EQ(ElevationText(96.0, 0), "Z = 96.00 m");
    EXPECT_EQ(ElevationText(315.0, 1, "."), "Z = 315.00 ft.");
    EXPECT_EQ(ExcessUeText(12.34, 0), "Excess Ue = 12.3 kPa.");
    EXPECT_EQ(ExcessUeText(100.0, 1), "Excess Ue = 100.0 lb/ft\u00b2");
    EXPECT_EQ(IsochroneTimeText(103.0, 1), "103.0  days after load application\nof layer # 1");
}

} // namespace
