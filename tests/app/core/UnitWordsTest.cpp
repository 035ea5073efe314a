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

TEST(UnitWords, EveryUnitHasItsWordInBothSystems) {
    struct Case {
        EUnit unit;
        const char* pszSi;
        const char* pszEnglish;
    };
    for (const Case& c :
         {Case{EUnit::Length, "m", "ft"}, Case{EUnit::Millimetre, "mm", "inch"},
          Case{EUnit::Stress, "kPa", "lb/ft^2"}, Case{EUnit::StressKn, "kN/m^2", "lb/ft^2"},
          Case{EUnit::UnitWeight, "kN/m^3", "lb/ft^3"},
          Case{EUnit::Consolidation, "m^2/day", "ft^2/day"},
          Case{EUnit::ConsolidationPanel, "m^2 / day", "ft^2/day"},
          Case{EUnit::Permeability, "m/day", "ft/day"},
          Case{EUnit::DischargeCapacity, "m^3/day", "ft^3/day"},
          Case{EUnit::Volume, "m^3", "ft^3"}}) {
        EXPECT_EQ(UnitWord(c.unit, 0), c.pszSi);
        EXPECT_EQ(UnitWord(c.unit, 1), c.pszEnglish);
        EXPECT_EQ(UnitWord(c.unit, 2), c.pszEnglish) << "any non-zero system is English";
    }
    EXPECT_EQ(UnitText(EUnit::StressKn, 0, 0), "kN/m ²");
    EXPECT_EQ(UnitText(EUnit::Consolidation, 1, 1), "ft^2/day");
}

TEST(UnitWords, FramesKeepTheirBlanks) {
    EXPECT_EQ(Bracketed("m", false), "[m]");
    EXPECT_EQ(Bracketed("ft", true), "[ ft ]");
    EXPECT_EQ(SpacedSlashes("lb/ft^2"), "lb / ft^2");
    EXPECT_EQ(SpacedSlashes("kPa"), "kPa");
    EXPECT_EQ(LengthSentenceEnd(0), " m.");
    EXPECT_EQ(LengthSentenceEnd(1), " ft.");
    EXPECT_EQ(UnitWeightLabel(0, 0), "[kN/m ³]");
    EXPECT_EQ(UnitWeightLabel(1, 1), "[lb/ft^3]");
    EXPECT_EQ(CursorReadout("X", 12.346, 1), "X = 12.35 ft.");
}

} // namespace
