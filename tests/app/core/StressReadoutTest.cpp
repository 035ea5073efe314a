// The unit at the end of the stress readouts under the cursor, which differ from the other unit
// labels: a closing dot in SI only, and the English superscript set close or spaced out.
#include "app/core/UnitWords.h"

#include <gtest/gtest.h>

namespace {

TEST(StressReadoutEnd, EndsEachReadoutInItsOwnForm) {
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
