// The help window's place, worked by hand from the rectangles of the dialogs, their controls
// and the screen: beside the dialog where there is room, else covering the least of it and none
// of its buttons and tabs.
#include "platform/HelpPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpWindowPlace, BesideTheDialogWhereThereIsRoomElseCoveringTheLeast) {
    // Worked by hand on a 1600 x 1200 screen, a gap of 8 between window and dialog, a wanted
    // window of 760 x 680 that shrinks to 420 x 320 at least.
    const QRect screen(0, 0, 1600, 1200);
    const QRect centred(550, 400, 500, 400);
    const struct {
        const char* pszWhat;
        std::vector<QRect> dialogs;
        QSize minimum;
        QRect place;
        QRect current = {};               // where the window is shown, if it is
        std::vector<QRect> controls = {}; // the active dialog's buttons and tab bars
    } cases[] = {
        // Room on the right for the whole window: level with the dialog's top.
        {"dialog at the left", {QRect(0, 0, 600, 500)}, {420, 320}, QRect(608, 0, 760, 680)},
        {"dialog at the right", {QRect(1000, 100, 600, 500)}, {420, 320}, {232, 100, 760, 680}},
        // Right of x 1049 + 8 remain 542 columns; below, 392 rows: the larger window is right.
        {"dialog centred", {centred}, {420, 320}, QRect(1058, 400, 542, 680)},
        // 92 columns on either side, 592 rows below: the window goes below, cut to 592 rows.
        {"wide dialog", {QRect(100, 0, 1400, 600)}, {420, 320}, QRect(100, 608, 760, 592)},
        // No room anywhere: below and above both cover 760 x 580, the right 660 x 680.
        {"large dialog", {QRect(100, 100, 1400, 1000)}, {420, 320}, QRect(100, 520, 760, 680)},
        // The same with its buttons at the lower left: below would cover them; of the places
        // clear of them, above covers the least (760 x 580, the right 660 x 680).
        {"large dialog, buttons at its foot",
         {QRect(100, 100, 1400, 1000)},
         {420, 320},
         QRect(100, 0, 760, 680),
         {},
         {QRect(150, 1040, 300, 30)}},
        // A tall sheet, its tab bar across its top, buttons across its foot: every place level
        // with an edge lies over the tabs or the buttons; slid down past the tab bar, the right
        // side covers 560 x 680 of the sheet and no control (the left alike, but later).
        {"sheet with tabs and buttons",
         {QRect(200, 185, 1200, 830)},
         {420, 320},
         QRect(840, 224, 760, 680),
         {},
         {QRect(205, 190, 1190, 26), QRect(210, 975, 300, 30), QRect(1090, 975, 300, 30)}},
        // Everything covered alike: the first side, at the screen's edge.
        {"screen-filling window", {screen}, {420, 320}, QRect(840, 0, 760, 680)},
        // A size the user gave is not shrunk: right and left cover 210 x 400, below 500 x 280.
        {"user's size", {centred}, {760, 680}, QRect(840, 400, 760, 680)},
        // A small dialog over the one it came from (x 458-1140, y 411-733): right of the small
        // one, 691 x 680 would cover 232 x 226 of the other; below both, 760 x 458 covers
        // nothing and is larger than the 451, 450 or 403 wide or high room on the other sides.
        {"dialog over another",
         {QRect(697, 508, 204, 130), QRect(458, 411, 683, 323)},
         {420, 320},
         QRect(458, 742, 760, 458)},
        // A shown window that covers no dialog stays; one that covers a dialog's corner moves.
        {"shown clear", {centred}, {420, 320}, QRect(0, 0, 500, 390), QRect(0, 0, 500, 390)},
        {"shown over", {centred}, {420, 320}, QRect(1058, 400, 542, 680), QRect(0, 0, 551, 401)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpWindowPlace(c.dialogs, c.controls, screen, c.current, QSize(760, 680),
                                  c.minimum, QMargins()),
                  c.place)
            << c.pszWhat;
}

TEST(HelpWindowPlace, WithItsFrameKeepsClearOfASheetFillingTheScreen) {
    // The embankment sheet of twenty layers (Input Data, N-es = 20, Geometry) as measured under
    // openbox: a title bar of 20 and borders of 1 around the sheet, 20, 1 and a grip of 5
    // around the help window, the tab bar across the sheet's top, the page's tools in two rows
    // at its top and a row at its foot, OK, Cancel and Help below the page. The main menu and
    // the input data menu stay open under the sheet.
    const auto sheetControls = [](int nTop, int nTools, int nButtons) {
        std::vector<QRect> controls{
            QRect(39, nTop + 4, 1200, 26),  QRect(419, nTop + 70, 90, 24),
            QRect(515, nTop + 70, 90, 24),  QRect(611, nTop + 70, 90, 24),
            QRect(419, nTop + 98, 170, 24), QRect(47, nTools + 30, 110, 24)};
        for (int i = 0; i < 6; ++i)
            controls.emplace_back(47 + 60 * i, nTools, 56, 24);
        for (int i = 0; i < 3; ++i)
            controls.emplace_back(439 + 85 * i, nButtons, 75, 24);
        return controls;
    };
    // A sheet as large as the screen, its own buttons right-aligned, page buttons across the
    // foot of the page: no place right of the buttons either.
    const auto screenWide = [](int nButtons) {
        std::vector<QRect> controls{QRect(1, 20, 1278, 26)};
        for (int i = 0; i < 12; ++i)
            controls.emplace_back(8 + 105 * i, nButtons - 34, 100, 24);
        for (int i = 0; i < 4; ++i)
            controls.emplace_back(962 + 80 * i, nButtons, 75, 24);
        return controls;
    };
    // The sheet, the input data menu and the main menu, frames as measured.
    const std::vector<QRect> dialogs800{QRect(38, 0, 1202, 781), QRect(298, 211, 683, 323),
                                        QRect(29, 60, 502, 310)};
    const std::vector<QRect> dialogs1024{QRect(38, 57, 1202, 851), QRect(298, 323, 683, 323),
                                         QRect(29, 60, 502, 310)};
    const QMargins openbox(1, 20, 1, 5);
    const struct {
        const char* pszWhat;
        QRect screen;
        std::vector<QRect> dialogs;
        std::vector<QRect> controls;
        QMargins frame;
        QRect place; // the window's inside
    } cases[] = {
        // No side has room, and no place of the window's size (762 x 705 with its frame) keeps
        // clear. At the screen's right edge (x 518-1279) the rows between Plot Template Slope
        // (ends at 141, then the gap: 150) and Cancel (from 748, less the gap: 739) hold 590 of
        // them; right of Save Scale (x 709-1279) the window could keep its height, but at 571
        // columns it would be smaller.
        {"sheet on 1280 x 800", QRect(0, 0, 1280, 800), dialogs800, sheetControls(20, 640, 748),
         openbox, QRect(519, 170, 760, 565)},
        // The same below the tools (207) and above Cancel (875, less the gap: 866): 660 rows.
        {"sheet on 1280 x 1024", QRect(0, 0, 1280, 1024), dialogs1024, sheetControls(77, 767, 875),
         openbox, QRect(519, 227, 760, 635)},
        // Before the window manager has framed the window, 5, 30, 5 and 5 allowed: 770 wide, at
        // x 510-1279, the same 590 rows.
        {"sheet on 1280 x 800, frame assumed", QRect(0, 0, 1280, 800), dialogs800,
         sheetControls(20, 640, 748), QMargins(5, 30, 5, 5), QRect(515, 180, 760, 555)},
        // Between the tab bar (ends at 45, then the gap: 54) and the page's buttons (from 706,
        // less the gap: 697) 644 rows: the window is cut to them, 762 wide at the screen's
        // right edge.
        {"screen-wide sheet on 1280 x 800",
         QRect(0, 0, 1280, 800),
         {QRect(0, 0, 1280, 800)},
         screenWide(740),
         openbox,
         QRect(519, 74, 760, 619)},
        // 1280 x 1024: 54 to 921 is room for the whole window, 705 rows, below the tabs.
        {"screen-wide sheet on 1280 x 1024",
         QRect(0, 0, 1280, 1024),
         {QRect(0, 0, 1280, 1024)},
         screenWide(964),
         openbox,
         QRect(519, 74, 760, 680)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const QRect place = HelpWindowPlace(c.dialogs, c.controls, c.screen, QRect(),
                                            QSize(760, 680), QSize(420, 320), c.frame);
        EXPECT_EQ(place, c.place);
        const QRect framed = place.marginsAdded(c.frame);
        EXPECT_TRUE(c.screen.contains(framed));
        for (const QRect& control : c.controls)
            EXPECT_FALSE(framed.intersects(control))
                << "covers a control at " << control.x() << ", " << control.y();
        EXPECT_GE(place.height(), 300) << "too short to read";
    }
}

} // namespace
