// The boundary page core, driven as the window drives it, on the page of foundation soil 3
// centred on the ground point (0, 0) and on embankment pages. A 500 x 400 client area at zoom 1
// gives c = 400 / 20 = 20 pixels per metre and the origin at (0.6 x 500, 0.46 x 400) =
// (300, 184); the pixel of (X, Z) is (300 + 20 X, 184 - 20 Z), worked out by hand below.
#include "app/core/BoundaryPage.h"
#include "app/core/AppMessages.h"
#include "app/core/UnitWords.h"
#include "embankment/core/EmbankPage.h"
#include "foundation/core/FoundSoilPage.h"
#include "foundation/core/FoundationSession.h"
#include "support/BoundaryPageFakes.h"
#include "support/SoilEditorProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using CSoilRig = CPageRig<CFoundSoilPageCore>;

class SoilPage : public ::testing::Test {
protected:
    void SetUp() override {
        m_app->m_nUnits = 0;
        m_app->m_nGeometryType = 1; // 2D: no page holds the ground level
        m_app->m_dSavedScale = 1.0;
        SetCommittedSoil(*m_app, 0, {{-10.0, 0.0}, {0.0, 0.0}, {10.0, 0.0}});
        m_app->m_nRefNode = 1; // the ground point (0, 0)
    }

    // Opens the sheet with soil 3 holding points, shows its page and paints it at 500 x 400.
    void Open(std::initializer_list<std::pair<double, double>> points) {
        SetCommittedSoil(*m_app, 2, points);
        m_session.Open();
        m_first = std::make_unique<CSoilRig>(*m_app, 0, nullptr);
        m_first->m_page.Preload();
        m_first->m_page.OnInitDialog();
        m_rig = std::make_unique<CSoilRig>(*m_app, 2, &m_first->m_page);
        m_rig->m_page.Preload();
        m_rig->m_page.OnInitDialog();
        Page().OnPaint(500, 400);
    }

    CFoundSoilPageCore& Page() { return m_rig->m_page; }
    CFakePointTable& Table() { return m_rig->m_table; }
    CFakePageView& View() { return m_rig->m_view; }
    double WorkX(int i) const { return m_app->m_dFoundXWork[2][static_cast<std::size_t>(i)]; }
    double WorkZ(int i) const { return m_app->m_dFoundZWork[2][static_cast<std::size_t>(i)]; }
    int WorkCount() const { return m_app->m_nFoundPtsWork[2]; }

    std::unique_ptr<CVeldoApp> m_app = std::make_unique<CVeldoApp>();
    CFoundationSession m_session{*m_app, CFoundationSheet::Soils01To20};
    std::unique_ptr<CSoilRig> m_first;
    std::unique_ptr<CSoilRig> m_rig;
};

TEST(SectionMapping, PlacesTheOriginAndInvertsItsPixels) {
    CSectionMapping map;
    map.m_nWidth = 500;
    map.m_nHeight = 400;
    EXPECT_EQ(map.Scale(), 20.0);
    EXPECT_EQ(map.XOf(0.0), 300.0);
    EXPECT_EQ(map.YOf(0.0), 184.0);
    EXPECT_EQ(map.SectionX(340.0), 2.0);
    EXPECT_EQ(map.SectionZ(164.0), 1.0);
    // 800 x 400 centred on (100 m, 100 m): (105, 101) at (480 + 5 x 20, 184 - 1 x 20).
    map.m_nWidth = 800;
    map.m_dOriginX = 100.0;
    map.m_dOriginZ = 100.0;
    EXPECT_EQ(map.XOf(105.0), 580.0);
    EXPECT_EQ(map.YOf(101.0), 164.0);
    EXPECT_EQ(CSectionMapping::Pixel(-2.7), -2); // toward zero, not down
    EXPECT_EQ(CSectionMapping::Pixel(2.7), 2);
}

TEST(SectionMapping, FootingHeightFollowsTheLargestLoadAndIsFlatWithoutOne) {
    EXPECT_EQ(FootingBlockHeight(50.0, 100.0, 100.0), 50.0);
    EXPECT_EQ(FootingBlockHeight(100.0, 100.0, 100.0), 100.0);
    EXPECT_EQ(FootingBlockHeight(50.0, 100.0, 2000.0), 1000.0); // report page, twips
    EXPECT_EQ(FootingBlockHeight(0.0, 0.0, 100.0), 0.0); // no load at all: no division by zero
    EXPECT_EQ(FootingBlockHeight(-3.0, 0.0, 100.0), 0.0);
}

TEST(SectionMapping, PixelCutsTowardZeroAndStopsAtABillion) {
    EXPECT_EQ(CSectionMapping::Pixel(1e300), 1000000000);
    EXPECT_EQ(CSectionMapping::Pixel(-HUGE_VAL), -1000000000);
    EXPECT_EQ(CSectionMapping::Pixel(std::nan("")), 0);
    EXPECT_EQ(CSectionMapping::Pixel(-999999999.5), -999999999);
}

TEST(AppMessages, BoundaryFullNamesTheCapacity) {
    const CCheckMessage message = NumberedMessage(CAppMessage::BoundaryFull, {114});
    EXPECT_EQ(message.m_sErrorNo, "Error");
    EXPECT_EQ(message.m_nCaptionCode, POLICING_CAPTION_CAPACITY);
    EXPECT_NE(message.m_sWhatIsWrong.find("114 points"), std::string::npos);
}

TEST_F(SoilPage, ReadoutsShowThePointerInsideTheFrameOnly) {
    Open({{2.0, 1.0}});
    EXPECT_TRUE(Page().ShowMousePosition(340, 164));
    EXPECT_EQ(Page().m_sCursorX, "X = 2.00 m.");
    EXPECT_EQ(Page().m_sCursorZ, "Z = 1.00 m.");
    struct Case {
        int x, y;
        bool bInside;
    };
    for (const Case c :
         {Case{5, 100, false}, Case{6, 100, true}, Case{495, 100, false}, Case{494, 100, true},
          Case{100, 5, false}, Case{100, 395, false}, Case{100, 394, true}}) {
        EXPECT_EQ(Page().ShowMousePosition(c.x, c.y), c.bInside) << c.x << ", " << c.y;
        if (!c.bInside) {
            EXPECT_EQ(Page().m_sCursorX, " ");
        }
    }
    // 100 m shows as 328.084 ft, with two decimals.
    EXPECT_EQ(CursorReadout("X", 100.0 * 3.28084, 1), "X = 328.08 ft.");
}

TEST_F(SoilPage, DeleteTakesThePointWithinThreePixels) {
    Open({{2.0, 1.0}, {4.0, 1.0}}); // (2, 1) is drawn at (340, 164)
    Page().OnPointDelete();
    Page().OnEditNodeByMouse(344, 164); // 4 pixels off: no pick, the mode stays armed
    Page().OnEditNodeByMouse(340, 168);
    EXPECT_EQ(Table().RowCount(), 2);
    EXPECT_EQ(Page().m_nEditMode, kModeDelete);
    Page().OnEditNodeByMouse(343, 161);
    ASSERT_EQ(Table().RowCount(), 1);
    EXPECT_EQ(Table().X(0), 4.0);
    EXPECT_EQ(WorkCount(), 1);
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    EXPECT_EQ(View().m_nFocus, kIdPoisson);
}

TEST_F(SoilPage, DeleteOfTwoPointsUnderThePointerTakesTheLaterOne) {
    Open({{2.0, 1.0}, {2.05, 1.0}}); // drawn at x 340 and 341
    Page().OnPointDelete();
    Page().OnEditNodeByMouse(340, 164);
    ASSERT_EQ(Table().RowCount(), 1);
    EXPECT_EQ(Table().X(0), 2.0);
}

TEST_F(SoilPage, AddPutsThePointInXOrderWithTheClickedElevation) {
    struct Case {
        int x, y;
        int nRow;      // where the new row lands
        double dX, dZ; // (x - 300) / 20, (184 - y) / 20
    };
    const Case cases[] = {{360, 154, 2, 3.0, 1.5}, {260, 204, 0, -2.0, -1.0}};
    for (const Case& c : cases) {
        Open({{0.0, 0.0}, {2.0, 1.0}, {4.0, 0.0}});
        Page().OnPointAdd();
        Page().OnEditNodeByMouse(c.x, c.y);
        ASSERT_EQ(Table().RowCount(), 4);
        EXPECT_EQ(Table().X(c.nRow), c.dX);
        EXPECT_EQ(Table().Z(c.nRow), c.dZ);
        EXPECT_EQ(WorkCount(), 4);
        EXPECT_EQ(Page().m_nEditMode, kModeNone);
        EXPECT_EQ(View().m_nFocus, kIdPoisson);
        Page().OnPaint(500, 400); // the working row follows the table, ascending
        for (int i = 1; i < 4; ++i)
            EXPECT_LT(WorkX(i - 1), WorkX(i));
    }
    // Right of every point the row is appended.
    Page().OnPointAdd();
    Page().OnEditNodeByMouse(420, 184);
    EXPECT_EQ(Table().X(4), 6.0);
}

TEST_F(SoilPage, AddToAFullBoundaryIsRefusedAndSaysWhy) {
    Open({{0.0, 0.0}});
    EXPECT_EQ(Table().m_nMaxRows, 114); // the table refuses the user's 115th row too
    for (int i = 1; i < 114; ++i)
        Table().InsertRow(-2, i, 0.0);
    ASSERT_EQ(Page().m_nGridRows, 114);
    Page().OnPointAdd();
    Page().OnEditNodeByMouse(310, 184);
    EXPECT_EQ(Table().RowCount(), 114);
    EXPECT_EQ(WorkCount(), 114);
    ASSERT_EQ(View().m_messages.size(), 1u);
    EXPECT_EQ(View().m_messages[0], NumberedMessage(CAppMessage::BoundaryFull, {114}));
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
}

TEST_F(SoilPage, MoveGivesTheClickedElevationToRowsWithinTwoPixels) {
    // At 20 pixels per metre two pixels are 0.1 m; only X counts.
    Open({{1.95, 5.0}, {2.0, -3.0}, {2.09, 1.0}, {2.15, 1.0}});
    Page().OnPointMove();
    Page().OnEditNodeByMouse(340, 144); // X = 2, Z = 2
    const double expected[] = {2.0, 2.0, 2.0, 1.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Table().Z(i), expected[i]) << i;
    EXPECT_EQ(Table().X(2), 2.09);
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    EXPECT_EQ(View().m_nFocus, kIdPoisson);
}

// A row being filled in has no X to match: the rows below it still move, and the move ends.
TEST_F(SoilPage, MovePassesOverARowThatHoldsNoNumber) {
    Open({{1.0, 5.0}, {2.0, -3.0}, {3.0, 1.0}});
    Table().InsertBlankRow(1);
    Page().OnPaint(500, 400);
    Page().OnPointMove();
    Page().OnEditNodeByMouse(340, 144); // X = 2, Z = 2
    EXPECT_EQ(Table().Z(0), 5.0);
    EXPECT_FALSE(Table().m_rows[1][0]);
    EXPECT_EQ(Table().Z(2), 2.0); // the point at X = 2, below the blank row
    EXPECT_EQ(Table().Z(3), 1.0);
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    EXPECT_EQ(View().m_nFocus, kIdPoisson);
}

TEST_F(SoilPage, MouseIsIgnoredUntilTheFirstPaint) {
    SetCommittedSoil(*m_app, 2, {{0.0, 0.0}});
    m_session.Open();
    m_first = std::make_unique<CSoilRig>(*m_app, 0, nullptr);
    m_first->m_page.OnInitDialog();
    m_rig = std::make_unique<CSoilRig>(*m_app, 2, &m_first->m_page);
    m_rig->m_page.Preload();
    m_rig->m_page.OnInitDialog();
    Page().OnPointAdd();
    Page().OnEditNodeByMouse(310, 184);
    EXPECT_FALSE(Page().ShowMousePosition(310, 184));
    EXPECT_EQ(Table().RowCount(), 1);
    EXPECT_EQ(Page().m_sCursorX, " ");
    EXPECT_EQ(Page().m_nEditMode, kModeAdd);
}

TEST_F(SoilPage, ZoomInThenOutRestoresTheScaleAndShareIt) {
    Open({{0.0, 0.0}});
    Page().OnPointAdd();
    Page().OnZoomIn();
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    EXPECT_EQ(m_app->m_dDrawScale, 1.1);
    Page().OnZoomOut();
    EXPECT_EQ(Page().m_dZoom, 1.0);
    EXPECT_EQ(m_app->m_dDrawScale, 1.0);
    // Default scale keeps an armed mode on this page and disarms it on the first page.
    Page().OnZoomIn();
    Page().OnPointMove();
    Page().OnDefaultScale();
    EXPECT_EQ(Page().m_dZoom, 1.0);
    EXPECT_EQ(Page().m_nEditMode, kModeMove);
    CFoundSoilPageCore& first = m_first->m_page;
    first.OnZoomIn();
    first.OnSaveScale();
    EXPECT_EQ(m_app->m_dSavedScale, 1.1);
    first.OnPointMove();
    first.OnDefaultScale();
    EXPECT_EQ(first.m_nEditMode, kModeNone);
    // Another page takes the shared scale when it is activated.
    Page().OnActivate();
    EXPECT_EQ(Page().m_dZoom, 1.1);
}

TEST_F(SoilPage, TruncateRoundsHalfAwayFromZeroToThreeDecimals) {
    Open({{0.0, 0.0}});
    const std::pair<double, double> cases[] = {
        {17.6666, 17.667}, {-2.34567, -2.346}, {20.0, 20.0}, {1.2344, 1.234}};
    for (const auto& [dValue, dExpected] : cases) {
        Page().m_dWetUnitWeight = dValue;
        Page().OnTruncate();
        EXPECT_DOUBLE_EQ(Page().m_dWetUnitWeight, dExpected) << dValue;
    }
    CFakePointTable table;
    CFakePageView view;
    CEmbankPageCore embank(*m_app, 3, table, view, nullptr);
    embank.m_dUnitWeight = 17.6666;
    embank.m_dX1 = -2.34567;
    embank.m_dX2 = 95.00049;
    embank.OnTruncate();
    EXPECT_DOUBLE_EQ(embank.m_dUnitWeight, 17.667);
    EXPECT_DOUBLE_EQ(embank.m_dX1, -2.346);
    EXPECT_DOUBLE_EQ(embank.m_dX2, 95.0);
}

TEST_F(SoilPage, ReadBackNeverAsksForARowTheTableNoLongerHas) {
    Open({{0.0, 0.0}, {2.0, 1.0}, {4.0, 0.0}});
    Table().RemoveRow(0); // the user deletes a row; m_nPoints still counts it until a paint
    EXPECT_EQ(Page().m_nPoints, 3);
    Page().ReadGridIntoLayer();
    Page().OnKillFocusPoisson();
    EXPECT_EQ(Table().m_nMissingRowReads, 0);
    EXPECT_EQ(WorkCount(), 2);
    EXPECT_EQ(WorkX(0), 2.0);
    EXPECT_EQ(WorkX(1), 4.0);
}

// A row with a cell that holds no number is no point: the points after it close up behind it,
// and the count is not written until every row holds numbers.
TEST_F(SoilPage, AReadBackLeavesOutARowThatHoldsNoNumber) {
    Open({{0.0, 0.0}, {2.0, 1.0}, {4.0, 0.0}});
    Table().Type(0, 0, 0.5);
    Table().Type(1, 0, std::nullopt);
    m_app->m_nFoundPtsWork[2] = 7; // shows whether the count is written
    Page().ReadGridIntoLayer();
    EXPECT_EQ(WorkX(0), 0.5);
    EXPECT_EQ(WorkX(1), 4.0);
    EXPECT_EQ(WorkCount(), 7);
}

TEST_F(SoilPage, TableEventsKeepTheCountsAndEndTheMouseMode) {
    Open({{0.0, 0.0}, {2.0, 1.0}});
    Page().OnPointAdd();
    const int nRepaints = View().m_nRepaints;
    Table().InsertRow(-2, 6.0, 0.0); // the user inserts a row
    EXPECT_EQ(Page().m_nGridRows, 3);
    EXPECT_EQ(WorkCount(), 3);
    EXPECT_EQ(Page().m_nPoints, 2); // until the next paint or event 60
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    EXPECT_EQ(View().m_nRepaints, nRepaints);
    Page().OnGridChanged();
    EXPECT_EQ(Page().m_nPoints, 3);
    Page().OnPointDelete();
    Page().OnGridCellChanged(); // an edited cell leaves the mode armed
    EXPECT_EQ(Page().m_nEditMode, kModeDelete);
    Page().OnGridKeyDown('7');
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
    const int nBeforeKeys = View().m_nRepaints;
    Page().OnGridKeyDown('7');
    EXPECT_EQ(View().m_nRepaints, nBeforeKeys);
    Page().OnGridKeyDown(0x09);
    Page().OnGridKeyDown(0x28);
    EXPECT_EQ(View().m_nRepaints, nBeforeKeys + 2);
    Table().RemoveRow(2);
    EXPECT_EQ(Page().m_nGridRows, 2);
    EXPECT_EQ(WorkCount(), 2);
    EXPECT_EQ(View().m_nRepaints, nBeforeKeys + 3);
}

TEST_F(SoilPage, ActivationSetsTheCaptionAndRefillsFromTheWorkingRow) {
    Open({{0.0, 0.0}, {2.0, 1.0}});
    m_app->m_dFoundZWork[2][1] = 7.0; // a template or another handler changed the row
    Page().OnPointMove();
    Page().OnActivate();
    EXPECT_EQ(View().m_sCaption, "Foundation -- Upper boundary of soil #3");
    EXPECT_EQ(Table().Z(1), 7.0);
    EXPECT_EQ(Page().m_nGridRows, 2);
    EXPECT_EQ(Page().m_nEditMode, kModeNone);
}

TEST(BoundaryPage, EnterWalksThePageFields) {
    auto app = std::make_unique<CVeldoApp>();
    CFakePointTable table;
    CFakePageView view;
    CFoundSoilPageCore soil(*app, 5, table, view, nullptr);
    CEmbankPageCore embank(*app, 5, table, view, nullptr);
    struct Case {
        const CBoundaryPageCore* pPage;
        int nFocused;
        bool bConsumed;
        int nFocusTo;
    };
    const Case cases[] = {
        {&soil, kIdUnitWeight, true, kIdPoisson},
        {&soil, kIdPoisson, true, kIdPointTable},
        {&soil, kIdPointTable, true, kIdDescription},
        {&soil, kIdDescription, true, kIdUnitWeight},
        {&soil, 1204, true, 0},
        {&soil, kIdOk, false, 0},
        {&embank, kIdDescription, true, kIdUnitWeight},
        {&embank, kIdUnitWeight, true, kIdX1},
        {&embank, kIdX1, true, kIdX2},
        {&embank, kIdX2, true, kIdPointTable},
        {&embank, kIdPointTable, true, 0},
        {&embank, kIdOk, false, 0},
    };
    for (const Case& c : cases) {
        const CEnterKey key = c.pPage->OnEnterKey(c.nFocused);
        EXPECT_EQ(key.m_bConsumed, c.bConsumed) << c.nFocused;
        EXPECT_EQ(key.m_nFocusTo, c.nFocusTo) << c.nFocused;
    }
}

} // namespace
