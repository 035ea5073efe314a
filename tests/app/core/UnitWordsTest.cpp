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

// The power straight after the word, as the strength table with drains and the report's unit
// weight write it.
TEST(UnitWords, TightTextPutsThePowerStraightAfterTheWordOnlyWithoutTheCaretFlag) {
    struct {
        EUnit unit;
        int nUnits;
        int bCaret;
        const char* sExpected;
    } const cases[] = {
        {EUnit::Stress, 1, 0, "lb/ft\u00b2"},
        {EUnit::Stress, 1, 1, "lb/ft^2"},
        {EUnit::Stress, 1, -1, "lb/ft^2"},
        {EUnit::Stress, 0, 0, "kPa"},
        {EUnit::UnitWeight, 0, 0, "kN/m\u00b3"},
        {EUnit::UnitWeight, 1, 0, "lb/ft\u00b3"},
        {EUnit::Length, 1, 0, "ft"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TightUnitText(c.unit, c.nUnits, c.bCaret), c.sExpected);
    }
}

// The stress readouts under the cursor differ from the other unit labels: a closing dot in SI
// only, and the English superscript set close or spaced out.
TEST(UnitWords, StressReadoutEndsEachReadoutInItsOwnForm) {
    struct Case {
        int nUnits;
        int bCaret;
        bool bSpaced;
        const char* pszEnd;
    };
    for (const Case& c : {
             // "Excess Ue = 12.3 kPa." on the time-rate plot and the staged results.
             Case{0, 0, false, " kPa."},
             Case{0, 1, true, " kPa."},
             // The same in English units, "lb/ft²" with no blank before the power.
             Case{1, 0, false, " lb/ft\u00B2"},
             // The staged results keep the caret form for any non-zero flag.
             Case{1, 1, false, " lb/ft^2"},
             Case{1, -1, false, " lb/ft^2"},
             // "Su = 12.3 lb / ft ²" on the strength plot.
             Case{1, 0, true, " lb / ft \u00B2"},
         }) {
        EXPECT_EQ(StressReadoutEnd(c.nUnits, c.bCaret, c.bSpaced), c.pszEnd)
            << c.nUnits << ' ' << c.bCaret << ' ' << c.bSpaced;
    }
}

} // namespace
