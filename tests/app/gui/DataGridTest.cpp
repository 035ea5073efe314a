// A window widened for the numbers of its tables, on the test screen of 1600 x 1200 pixels.
#include "app/gui/kit/DataGrid.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// By hand: the window grows about its middle to its width plus the shortfall, but to no more
// than the screen less the 16 pixels of the window manager's borders (1584), and moves back
// onto the screen where growing took it off; one already wider than the screen keeps its width.
TEST(WidenForColumns, WidensAboutTheMiddleWithinTheScreen) {
    struct CCase {
        const char* name;
        int nLeft, nWidth, nShortfall;
        int nExpectedLeft, nExpectedWidth;
    };
    const CCase cases[] = {
        {"room enough", 500, 600, 200, 400, 800},
        {"nothing lacking", 500, 600, 0, 500, 600},
        {"more than the screen holds", 500, 600, 5000, 0, 1584},
        {"off the left edge", 0, 600, 200, 0, 800},
        {"off the right edge", 900, 600, 300, 684, 900}, // 1584 - 900
        {"already wider than the screen", 0, 1700, 100, 0, 1700},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(c.nLeft, 100, c.nWidth, 300);
        WidenForColumns(window, c.nShortfall);
        EXPECT_EQ(window.x(), c.nExpectedLeft);
        EXPECT_EQ(window.width(), c.nExpectedWidth);
        EXPECT_EQ(window.y(), 100);
        EXPECT_EQ(window.height(), 300);
    }
}

} // namespace
