// Scales and texts of the time-rate plots.
#include "staged/core/TimeRatePlots.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

TEST(TimeRatePlots, DayAxisLabelsShortenTogetherWhereTheUsualOnesWouldTouch) {
    // Widths close to those of the plots' 8-point sans face (pixels): a digit 6, a point and a
    // space 3, "k" 5. A label fits when it and a space fit its room.
    const auto width = [](std::string_view sText) {
        int n = 0;
        for (const char c : sText)
            n += c == '.' || c == ' ' ? 3 : c == 'k' ? 5 : 6;
        return n;
    };
    const struct {
        double dPeriod;
        int nBetween;   // room of every label but the last
        int nToCaption; // room of the last
        std::vector<std::string> labels;
    } cases[] = {
        // "103.0" is 27 wide: as usual.
        {103.0,
         43,
         32,
         {"10.3", "20.6", "30.9", "41.2", "51.5", "61.8", "72.1", "82.4", "92.7", "103.0"}},
        // "1000.0" (33) would run into the caption; every label drops its decimal, not the last
        // alone.
        {1000.0, 43, 32, {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}},
        // Coming nearer than a space to the next label counts as much: "103.0" (27) in 28.
        {1030.0, 28, 43, {"103", "206", "309", "412", "515", "618", "721", "824", "927", "1030"}},
        // "97600" (30) is too wide as well: thousands with a decimal.
        {97600.0,
         43,
         32,
         {"9.8k", "19.5k", "29.3k", "39.0k", "48.8k", "58.6k", "68.3k", "78.1k", "87.8k", "97.6k"}},
        // The longest run: "1000.0k" (38) is too wide, "1000k" (29) fits.
        {1000000.0,
         43,
         32,
         {"100k", "200k", "300k", "400k", "500k", "600k", "700k", "800k", "900k", "1000k"}},
        // No form fits: the one that oversteps least ("50" by 5), but not "0k" written ten times,
        // which oversteps by 4.
        {50.0, 10, 10, {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dPeriod);
        std::array<double, 10> days{};
        std::array<int, 10> rooms{};
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i] = static_cast<double>(i + 1) * c.dPeriod / 10.0;
            rooms[i] = i + 1 < rooms.size() ? c.nBetween : c.nToCaption;
        }
        EXPECT_EQ(DayAxisLabels(days, rooms, width), c.labels);
    }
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
