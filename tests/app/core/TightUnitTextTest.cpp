// The unit words whose power follows them straight as a superscript, as the strength table with
// drains and the report's unit weight write them.
#include "app/core/UnitWords.h"

#include <gtest/gtest.h>

namespace {

TEST(TightUnitText, PutsThePowerStraightAfterTheWordOnlyWithoutTheCaretFlag) {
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

} // namespace
