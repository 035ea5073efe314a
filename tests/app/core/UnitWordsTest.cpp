// The unit words on screen, in both unit systems and every form of the caret flag.
#include "app/core/UnitWords.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitWords, SpacedStressLabelKeepsTheCaretForAnyNonZeroFlag) {
    EXPECT_EQ(SpacedStressLabel(0, 0), "[ kPa ]");
    EXPECT_EQ(SpacedStressLabel(1, 1), "[ lb / ft^2 ]");
    EXPECT_EQ(SpacedStressLabel(1, -1), "[ lb / ft^2 ]");
    EXPECT_EQ(SpacedStressLabel(1, 0), "[ lb / ft \u00B2 ]");
}

TEST(UnitWords, ScreenLabelsTakeMinusOneAsZero) {
    EXPECT_EQ(ScreenLengthLabel(0), "[ m ]");
    EXPECT_EQ(ScreenLengthLabel(1), "[ ft ]");
    EXPECT_EQ(ScreenStressLabel(0, 1), "[ kPa ]");
    EXPECT_EQ(ScreenStressLabel(1, 1), "[ lb/ft^2 ]");
    EXPECT_EQ(ScreenStressLabel(1, 2), "[ lb/ft^2 ]");
    EXPECT_EQ(ScreenStressLabel(1, 0), "[ lb/ft \u00B2 ]");
    EXPECT_EQ(ScreenStressLabel(1, -1), "[ lb/ft \u00B2 ]");
    EXPECT_EQ(ScreenStressUnit(1, -1), "lb/ft \u00B2");
    EXPECT_EQ(ScreenStressUnit(0, 0), "kPa");
}

} // namespace
