// Display unit factors and unit labels.
#include "app/core/UnitFactors.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitFactors, EnglishFactorsForAnyNonzeroUnitSystem) {
    for (int units : {1, 2, -1}) {
        CUnitFactors f;
        SetUnitFactors(f, units);
        EXPECT_EQ(f.m_dLengthFactor, 3.28084);
        EXPECT_EQ(f.m_dStressFactor, 20.8846);
        EXPECT_EQ(f.m_dUnitWeightFactor, 6.365627);
        EXPECT_EQ(f.m_dAreaFactor, 10.763911);
        EXPECT_EQ(f.m_dLineLoadFactor, 68.519);
        EXPECT_EQ(f.m_dForceFactor, 224.8);
        EXPECT_EQ(f.m_dMillimetreFactor, 0.0393701);
    }
}

TEST(UnitFactors, AllOneInSi) {
    CUnitFactors f;
    SetUnitFactors(f, 1);
    SetUnitFactors(f, 0);
    for (double v : {f.m_dLengthFactor, f.m_dStressFactor, f.m_dLineLoadFactor, f.m_dForceFactor,
                     f.m_dUnitWeightFactor, f.m_dAreaFactor, f.m_dMillimetreFactor})
        EXPECT_EQ(v, 1.0);
}

TEST(UnitLabel, SuperscriptByDefaultCaretOtherwise) {
    struct Case {
        const char* caret;
        int flag;
        const char* shown;
    } cases[] = {
        {"lb/ft^2", 0, "lb/ft \u00B2"},
        {"lb/ft^2", 1, "lb/ft^2"},
        {"[m^2 / day]", 0, "[m \u00B2 / day]"},
        {"lb/ft^3", 0, "lb/ft \u00B3"},
        {"kN/m^3", 7, "kN/m^3"},
        {"kPa", 0, "kPa"},
        {"x^", 0, "x^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitLabel(c.caret, c.flag), c.shown) << c.caret;
}

// A value shown in feet and given back unchanged is stored as it was: 107 m shows as 351.04988 ft
// (also its 15 digits in an edit), which divided again gives 106.99999999999999 m. A value that
// shows as no stored one is divided.
TEST(StoredValue, AValueGivenBackAsShownIsTheValueItWasShownFrom) {
    const double f = 3.28084;
    const double stored[] = {99.3, 107.0};
    ASSERT_NE(107.0 * f / f, 107.0);
    struct Case {
        const char* sWhat;
        double dShown;
        double dStored;
    } cases[] = {
        {"the number shown", 107.0 * f, 107.0},
        {"its 15 digits", 351.04988, 107.0},
        {"another stored value", 99.3 * f, 99.3},
        {"a value typed", 351.05, 351.05 / f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredValue(c.dShown, f, stored), c.dStored) << c.sWhat;
}

} // namespace
