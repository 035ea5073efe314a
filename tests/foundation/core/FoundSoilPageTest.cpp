// The first pages of the foundation sheets (soils 1, 21 and 41): the level ground of their
// flat-surface types, the kept point, the padding of the other soils, the reference node and the
// template problem.
#include "foundation/core/FoundSoilPage.h"
#include "app/core/ProjectModes.h"
#include "foundation/core/FoundationSession.h"
#include "support/BoundaryPageFakes.h"
#include "support/SoilEditorProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using CSoilRig = CPageRig<CFoundSoilPageCore>;

struct CFirstPage {
    // Every soil s is (90, 100 - s), (100, 98 - s), (110, 97 - s), the ground surface too unless
    // ground gives its points.
    CFirstPage(int nSoil, int nGeometryType, int nUnits = 0,
               std::initializer_list<std::pair<double, double>> ground = {}) {
        m_app->m_nUnits = nUnits;
        m_app->m_nGeometryType = nGeometryType;
        m_app->m_nGeomFoundationLayers = 50;
        m_app->m_nRefNode = 0;
        for (int s = 0; s < kMaxFoundLayers; ++s)
            SetCommittedSoil(*m_app, s, {{90.0, 100.0 - s}, {100.0, 98.0 - s}, {110.0, 97.0 - s}});
        if (ground.size() > 0)
            SetCommittedSoil(*m_app, 0, ground);
        m_session.Open();
        m_rig = std::make_unique<CSoilRig>(*m_app, nSoil, nullptr);
        Page().Preload();
        Page().OnInitDialog();
    }
    CFoundSoilPageCore& Page() { return m_rig->m_page; }
    CFakePointTable& Table() { return m_rig->m_table; }

    std::unique_ptr<CVeldoApp> m_app = std::make_unique<CVeldoApp>();
    CFoundationSession m_session{*m_app, CFoundationSheet::Soils01To20};
    std::unique_ptr<CSoilRig> m_rig;
};

TEST(FoundSoilFirstPage, HoldsTheGroundLevelForItsOwnFlatSurfaceTypes) {
    struct Case {
        int nSoil;
        int nGeometryType;
        bool bLevel;
    };
    const Case cases[] = {{0, 0, true},   {0, 2, true},  {0, 1, false}, {0, -1, false},
                          {20, 0, false}, {20, 2, true}, {40, 2, true}, {40, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nSoil) + " " + std::to_string(c.nGeometryType));
        CFirstPage page(c.nSoil, c.nGeometryType);
        // On soil 1's own page the level replaces the Z of its points after the first, whose cells
        // show it greyed and take no typing; the other pages keep their own Z cells as they are.
        const bool bOwnLevelled = c.bLevel && c.nSoil == 0;
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(page.Table().IsReadOnly(r, 1), bOwnLevelled && r > 0) << r;
            EXPECT_EQ(page.Table().CellColor(r, 1) == kLevelledZColor, bOwnLevelled && r > 0) << r;
        }
        EXPECT_EQ(page.Table().Z(2), bOwnLevelled ? 100.0 : 97.0 - c.nSoil);
        page.Page().ReadGridIntoLayer();
        const auto& ground = page.m_app->m_dFoundZWork[0];
        EXPECT_EQ(ground[2], c.bLevel ? 100.0 : 97.0);
        EXPECT_EQ(ground[114], c.bLevel ? 100.0 : 97.0);
    }
}

// On soil 1's page of a level ground the first point's Z is the level of every point: whatever
// edit came last, the Z cells after the first show that level, greyed, and take no typing, the
// first keeps the Z colour and takes typing, and the ground read from the table is level there.
TEST(FoundSoilFirstPage, TheLevelledZCellsShowTheLevelAfterEveryEdit) {
    CFirstPage page(0, kGeometryFootings); // (90, 100), (100, 98), (110, 97)
    auto& p = page.Page();
    auto& table = page.Table();
    auto clickAt = [&p](void (CFoundSoilPageCore::*arm)(), double dX, double dZ) {
        p.OnPaint(500, 400);
        const CSectionMapping map = p.Mapping();
        (p.*arm)();
        p.OnEditNodeByMouse(CSectionMapping::Pixel(map.XOf(dX)),
                            CSectionMapping::Pixel(map.YOf(dZ)));
    };
    const struct {
        const char* pszEdit;
        std::function<void()> edit;
        int nRows;
        double dLevel;
    } edits[] = {
        {"none, as the table opens", [] {}, 3, 100.0},
        {"the first Z typed",
         [&] {
             table.Type(0, 1, 7.0);
             p.OnGridCellChanged();
         },
         3, 7.0},
        {"a point added with the mouse",
         [&] { clickAt(&CFoundSoilPageCore::OnPointAdd, 95.0, 50.0); }, 4, 7.0},
        {"a blank row inserted by the keys",
         [&] {
             table.InsertBlankRow(2);
             p.OnGridChanged();
         },
         5, 7.0},
        {"the first point deleted with the mouse",
         [&] { clickAt(&CFoundSoilPageCore::OnPointDelete, 90.0, 7.0); }, 4, 7.0},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.pszEdit);
        e.edit();
        p.ReadGridIntoLayer();
        ASSERT_EQ(table.RowCount(), e.nRows);
        for (int r = 0; r < e.nRows; ++r) {
            EXPECT_EQ(table.IsReadOnly(r, 1), r > 0) << r;
            EXPECT_EQ(table.CellColor(r, 1), r > 0 ? kLevelledZColor : kZColumnColor) << r;
            EXPECT_EQ(table.Z(r), e.dLevel) << r;
        }
        const int nPoints = page.m_app->m_nFoundPtsWork[0];
        for (int i = 0; i < nPoints; ++i)
            EXPECT_EQ(page.m_app->m_dFoundZWork[0][static_cast<std::size_t>(i)], e.dLevel) << i;
    }
}

TEST(FoundSoilFirstPage, AMouseAdditionOnLevelGroundTakesTheGroundElevation) {
    CFirstPage page(0, 0);
    page.Page().OnPaint(500, 400); // centred on ground node 0, (90, 100)
    page.Page().OnPointAdd();
    page.Page().OnEditNodeByMouse(400, 20); // X = 95, far above the ground
    ASSERT_EQ(page.Table().RowCount(), 4);
    EXPECT_EQ(page.Table().X(1), 95.0);
    EXPECT_EQ(page.Table().Z(1), 100.0);
    EXPECT_EQ(page.Table().CellColor(0, 1), kZColumnColor);
    EXPECT_FALSE(page.Table().IsReadOnly(0, 1));
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(page.Table().CellColor(r, 1), kLevelledZColor) << r;
        EXPECT_TRUE(page.Table().IsReadOnly(r, 1)) << r;
    }
}

TEST(FoundSoilFirstPage, KeepsOnePointWhenItsTableEmpties) {
    CFirstPage page(20, 1);
    page.Page().OnPaint(500, 400);
    auto& table = page.Table();
    for (int i = 0; i < 3; ++i) {
        table.RemoveRow(0); // each removal repaints, which reads the rows left
        if (i < 2)
            page.Page().OnPaint(500, 400);
    }
    // The last row went: point 0 (110, 77) is kept, and the count stays 1.
    EXPECT_EQ(page.Page().m_nGridRows, 1);
    EXPECT_EQ(page.m_app->m_nFoundPtsWork[20], 1);
    EXPECT_EQ(page.Page().m_dLastPointX, 110.0);
    page.Page().OnPaint(500, 400);
    EXPECT_EQ(table.m_nMissingRowReads, 0);
    // A table read with no rows at all gives the kept point back and leaves the count 0.
    page.Page().m_nPoints = 0;
    page.Page().OnNextNode();
    page.Page().ReadGridIntoLayer();
    EXPECT_EQ(page.m_app->m_dFoundXWork[20][0], 110.0);
    EXPECT_EQ(page.m_app->m_nFoundPtsWork[20], 0);
    EXPECT_EQ(page.Page().m_nPoints, 1);
    EXPECT_EQ(page.Page().m_nRefNode, 0);
    EXPECT_EQ(page.m_app->m_nRefNode, 0);
    EXPECT_EQ(page.m_app->m_dRefX, 90.0);
}

TEST(FoundSoilFirstPage, KeptPointIsTheFirstPointBeforeAnyRowIsDeleted) {
    CFirstPage page(40, 1);
    page.m_app->m_dFoundXWork[40][0] = 555.0;
    page.Page().m_nPoints = 0;
    page.Page().ReadGridIntoLayer();
    EXPECT_EQ(page.m_app->m_dFoundXWork[40][0], 90.0);
    EXPECT_EQ(page.m_app->m_dFoundZWork[40][0], 60.0);
}

TEST(FoundSoilFirstPage, PaddingRepeatsEachSoilsLastZAndNeverReadsAnotherSoil) {
    auto app = std::make_unique<CVeldoApp>();
    for (int s = 0; s < kMaxFoundLayers; ++s)
        SetCommittedSoil(*app, s, {{90.0, 50.0 + s}, {110.0, 40.0 + s}});
    SetCommittedSoil(*app, 5, {});
    CFoundationSession session(*app, CFoundationSheet::Soils01To20);
    session.Open();
    app->m_dFoundZWork[4][114] = 77.0;
    const auto soil6 = app->m_dFoundZWork[5];
    app->m_dFoundZWork[8][114] = -1.0;
    CSoilRig first(*app, 0, nullptr);
    first.m_page.OnInitDialog();
    EXPECT_EQ(app->m_dFoundZWork[8][114], 48.0); // 40 + 8, the last point's Z
    EXPECT_EQ(app->m_dFoundZWork[4][114], 44.0);
    EXPECT_EQ(app->m_dFoundZWork[5], soil6); // no last point: left as it is
    app->m_dFoundZWork[8][114] = -1.0;
    first.m_page.OnActivate();
    EXPECT_EQ(app->m_dFoundZWork[8][114], 48.0);
    EXPECT_EQ(app->m_dFoundZWork[5], soil6);
}

TEST(FoundSoilFirstPage, NextNodeWalksTheGroundSurfaceAndStopsAtItsEnds) {
    CFirstPage page(40, 1);
    auto& p = page.Page();
    for (int i = 0; i < 4; ++i)
        p.OnNextNode();
    EXPECT_EQ(p.m_nRefNode, 2); // the ground has three points
    EXPECT_EQ(p.m_sReferenceNodeText, "Move the reference point to:\n(present node is #3)");
    EXPECT_EQ(page.m_app->m_nRefNode, 2);
    EXPECT_EQ(page.m_app->m_dRefX, 110.0);
    EXPECT_EQ(page.m_app->m_dRefZ, 97.0);
    for (int i = 0; i < 4; ++i)
        p.OnPrevNode();
    EXPECT_EQ(p.m_nRefNode, 0);
    EXPECT_EQ(p.m_dRefPointX, 90.0);
}

TEST(FoundSoilFirstPage, CaptionNamesTheTopLayerOrTheSoil) {
    CFirstPage soil1(0, 1);
    soil1.Page().OnActivate();
    EXPECT_EQ(soil1.m_rig->m_view.m_sCaption, "Foundation -- Upper boundary of top layer");
    CFirstPage soil21(20, 1);
    soil21.Page().OnActivate();
    EXPECT_EQ(soil21.m_rig->m_view.m_sCaption, "Foundation -- Upper boundary of soil #21");
}

TEST(FoundSoilFirstPage, TheTemplateShowsFeetInEnglishUnitsOnEveryFirstPage) {
    for (const int nSoil : {0, 20, 40}) {
        CFirstPage page(nSoil, 1, 1);
        page.Page().OnPlotTemplateProblem();
        ASSERT_EQ(page.Table().RowCount(), 3);
        EXPECT_DOUBLE_EQ(page.Table().X(0), 90.0 * 3.28084);
        EXPECT_DOUBLE_EQ(page.Table().Z(2), (100.0 - nSoil) * 3.28084);
        EXPECT_EQ(page.m_app->m_nFoundPtsWork[nSoil], 3);
        EXPECT_EQ(page.m_app->m_dFoundXWork[nSoil][3], 1130.0); // 1100 + 10 x 3
        EXPECT_EQ(page.m_app->m_dFoundXWork[nSoil][114], 2240.0);
        EXPECT_DOUBLE_EQ(page.Page().m_dRefPointX, 100.0 * 3.28084);
        page.Page().OnPaint(500, 400); // reads the feet back to the same metres
        EXPECT_DOUBLE_EQ(page.m_app->m_dFoundXWork[nSoil][2], 110.0);
    }
}

TEST(FoundSoilFirstPage, PaintStandsTheEmbankmentOnTheEditedGround) {
    CFirstPage page(0, 1);
    page.m_app->m_dEmbX1[0] = 95.0;
    page.m_app->m_dEmbX2[0] = 105.0;
    page.Table().Type(0, 1, 101.0); // the ground point at 90 raised by 1 m
    page.Page().OnPaint(500, 400);
    // Between (90, 101) and (100, 98): at 95 the ground is 99.5; at 105, between (100, 98) and
    // (110, 97), 97.5.
    EXPECT_DOUBLE_EQ(page.m_app->m_dEmbZ1[0], 99.5);
    EXPECT_DOUBLE_EQ(page.m_app->m_dEmbZ2[0], 97.5);
}

// A row inserted between the ground points (90, 100) and (100, 98) is no point while a cell of
// it holds no number: the ground is drawn, counted and picked as the three points it has; typed
// in, the row is the ground's second point.
TEST(FoundSoilFirstPage, ARowBeingFilledInIsNoPointOfTheGround) {
    CFirstPage page(0, 1);
    auto& p = page.Page();
    auto& table = page.Table();
    const auto& xs = page.m_app->m_dFoundXWork[0];
    p.OnPaint(500, 400);
    table.InsertBlankRow(1);
    table.Type(1, 0, 95.0); // X typed, Z not yet
    p.ReadGridIntoLayer();
    p.OnPaint(500, 400);
    EXPECT_EQ(p.m_nDrawnPoints, 3);
    EXPECT_EQ(page.m_app->m_nFoundPtsWork[0], 3);
    EXPECT_EQ((std::vector<double>{xs[0], xs[1], xs[2]}), (std::vector<double>{90, 100, 110}));

    // The mouse deletes the point drawn at (100, 98): table row 2, past the blank one.
    const CSectionMapping map = p.Mapping();
    p.OnPointDelete();
    p.OnEditNodeByMouse(CSectionMapping::Pixel(map.XOf(100.0)),
                        CSectionMapping::Pixel(map.YOf(98.0)));
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.X(2), 110.0);
    EXPECT_FALSE(table.m_rows[1][1]);

    table.Type(1, 1, 99.0);
    p.ReadGridIntoLayer();
    p.OnPaint(500, 400);
    EXPECT_EQ(p.m_nDrawnPoints, 3);
    EXPECT_EQ(page.m_app->m_nFoundPtsWork[0], 3);
    EXPECT_EQ((std::vector<double>{xs[0], xs[1], xs[2]}), (std::vector<double>{90, 95, 110}));
    EXPECT_EQ(page.m_app->m_dFoundZWork[0][1], 99.0);
}

// The reference node is a row of the ground's table, as its label says. Each case starts on a
// node of the ground (90, 100), (95, 99), (100, 98), (105, 97), (110, 96) chosen with Next node,
// then acts on the table; after every step the page paints, as it does on screen. Only Next and
// Prev change the node: a typo, a blank, an Insert or a Delete change which point its row holds,
// on which the drawing and its axes stand (or on the nearest point the ground holds, the last
// one past the end). Soil 2's page, painted after every step, stands on the same point. OK puts
// the node onto the ground the project keeps, Cancel puts the node last chosen onto the
// committed ground.
TEST(FoundSoilFirstPage, OnlyNextAndPrevMoveTheReferenceNode) {
    enum class CDo { Next, Prev, Typo, PutRight, Delete, Insert };
    struct CStep {
        CDo eDo;
        int nRow = 0;     // table row the step acts on
        int nColumn = 1;  // Typo: the cell made wrong (PutRight types its value back)
        int nNode = 0;    // 0-based node after the step
        double dDrawnX{}; // the point the drawing stands on after the step
    };
    struct CRefPoint {
        int nNode;
        double dX, dZ;
    };
    struct CNodeCase {
        const char* sWhat;
        int nStart;
        std::vector<CStep> steps;
        CRefPoint ok;     // the project's reference after OK
        CRefPoint cancel; // and after Cancel
    };
    const CNodeCase cases[] = {
        {"Next with a typo above the node",
         4,
         {{CDo::Typo, 1, 1, 4, 110.0},
          {CDo::Next, 0, 0, 4, 110.0},
          {CDo::PutRight, 1, 1, 4, 110.0}},
         {4, 110.0, 96.0},
         {4, 110.0, 96.0}},
        {"Next with a typo at the node",
         2,
         {{CDo::Typo, 2, 0, 2, 95.0}, // rows 1 and 3 are as near: the one before
          {CDo::Next, 0, 0, 3, 105.0},
          {CDo::PutRight, 2, 0, 3, 105.0}},
         {3, 105.0, 97.0},
         {3, 105.0, 97.0}},
        {"Next onto a typo below the node",
         1,
         {{CDo::Typo, 3, 1, 1, 95.0},
          {CDo::Next, 0, 0, 2, 100.0},
          {CDo::Next, 0, 0, 3, 100.0},
          {CDo::PutRight, 3, 1, 3, 105.0}},
         {3, 105.0, 97.0},
         {3, 105.0, 97.0}},
        {"Next with a typo in the first X",
         2,
         {{CDo::Typo, 0, 0, 2, 100.0},
          {CDo::Next, 0, 0, 3, 105.0},
          {CDo::PutRight, 0, 0, 3, 105.0}},
         {3, 105.0, 97.0},
         {3, 105.0, 97.0}},
        {"the node's own Z emptied and filled",
         3,
         {{CDo::Typo, 3, 1, 3, 100.0}, {CDo::PutRight, 3, 1, 3, 105.0}},
         {3, 105.0, 97.0},
         {3, 105.0, 97.0}},
        {"Delete above the node",
         3,
         {{CDo::Delete, 1, 0, 3, 110.0}},
         {3, 110.0, 96.0},
         {3, 105.0, 97.0}},
        {"Delete below the node",
         1,
         {{CDo::Delete, 3, 0, 1, 95.0}},
         {1, 95.0, 99.0},
         {1, 95.0, 99.0}},
        {"Delete of the node's row",
         2,
         {{CDo::Delete, 2, 0, 2, 105.0}},
         {2, 105.0, 97.0},
         {2, 100.0, 98.0}},
        {"Delete leaving the node past the last row",
         4,
         {{CDo::Delete, 2, 0, 4, 110.0}, {CDo::Next, 0, 0, 4, 110.0}},
         {3, 110.0, 96.0},
         {4, 110.0, 96.0}},
        {"Delete of the last row, then Prev",
         4,
         {{CDo::Delete, 4, 0, 4, 105.0}, {CDo::Prev, 0, 0, 3, 105.0}},
         {3, 105.0, 97.0},
         {3, 105.0, 97.0}},
        {"Delete beside a typo, the node past the end",
         4,
         {{CDo::Typo, 0, 1, 4, 110.0},
          {CDo::Delete, 2, 0, 4, 110.0},
          {CDo::PutRight, 0, 1, 4, 110.0}},
         {3, 110.0, 96.0},
         {4, 110.0, 96.0}},
        {"Delete beside a typo, the node's point kept",
         2,
         {{CDo::Typo, 0, 1, 2, 100.0},
          {CDo::Delete, 4, 0, 2, 100.0},
          {CDo::PutRight, 0, 1, 2, 100.0}},
         {2, 100.0, 98.0},
         {2, 100.0, 98.0}},
        {"Insert above the node",
         2,
         {{CDo::Insert, 1, 0, 2, 95.0}},
         {2, 95.0, 99.0},
         {2, 100.0, 98.0}},
    };
    for (const bool bCancel : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.sWhat) + (bCancel ? ", Cancel" : ", OK"));
            CFirstPage page(
                0, 1, 0,
                {{90.0, 100.0}, {95.0, 99.0}, {100.0, 98.0}, {105.0, 97.0}, {110.0, 96.0}});
            auto& p = page.Page();
            auto& table = page.Table();
            auto& app = *page.m_app;
            CSoilRig soil2(app, 1, &p);
            soil2.m_page.Preload();
            soil2.m_page.OnInitDialog();
            for (int i = 0; i < c.nStart; ++i)
                p.OnNextNode();
            p.OnPaint(500, 400);
            int nChosen = c.nStart;
            double dTypedOver = 0.0;
            for (const CStep& step : c.steps) {
                switch (step.eDo) {
                case CDo::Next:
                    p.OnNextNode();
                    break;
                case CDo::Prev:
                    p.OnPrevNode();
                    break;
                case CDo::Typo:
                    dTypedOver = *table.m_rows[static_cast<std::size_t>(step.nRow)]
                                              [static_cast<std::size_t>(step.nColumn)];
                    [[fallthrough]];
                case CDo::PutRight:
                    table.Type(step.nRow, step.nColumn,
                               step.eDo == CDo::Typo ? std::nullopt
                                                     : std::optional<double>(dTypedOver));
                    p.ReadGridIntoLayer();
                    p.OnGridCellChanged();
                    break;
                case CDo::Delete:
                    table.RemoveRow(step.nRow);
                    break;
                case CDo::Insert:
                    table.InsertRow(step.nRow, 92.0, 99.5);
                    break;
                }
                if (step.eDo == CDo::Next || step.eDo == CDo::Prev)
                    nChosen = step.nNode;
                p.OnPaint(500, 400);
                EXPECT_EQ(p.m_nRefNode, step.nNode);
                EXPECT_EQ(p.m_sReferenceNodeText,
                          "Move the reference point to:\n(present node is #" +
                              std::to_string(step.nNode + 1) + ")");
                EXPECT_EQ(p.Mapping().m_dOriginX, step.dDrawnX);
                EXPECT_EQ(app.m_dFoundXWork[0][static_cast<std::size_t>(p.m_nDrawnRefNode)],
                          step.dDrawnX); // the axes
                EXPECT_EQ(app.m_nRefNode, nChosen);
                soil2.m_page.OnPaint(500, 400);
                EXPECT_EQ(soil2.m_page.Mapping().m_dOriginX, step.dDrawnX) << "soil 2";
                EXPECT_EQ(soil2.m_page.Mapping().m_dOriginZ, p.Mapping().m_dOriginZ) << "soil 2";
                EXPECT_EQ(soil2.m_page.m_nDrawnRefNode, p.m_nDrawnRefNode) << "soil 2's axes";
            }
            if (bCancel) {
                page.m_session.Cancel();
            } else {
                p.ReadGridIntoLayer();
                page.m_session.Commit(p, p.m_nRefNode, {});
            }
            const CRefPoint& kept = bCancel ? c.cancel : c.ok;
            EXPECT_EQ(app.m_nRefNode, kept.nNode);
            EXPECT_EQ(app.m_dRefX, kept.dX);
            EXPECT_EQ(app.m_dRefZ, kept.dZ);
        }
    }
}

// The node walks the ground as the table holds it when the button is pressed, not as the last
// paint found it: a point appended since then is a node at once.
TEST(FoundSoilFirstPage, NextNodeReachesAPointAddedSinceTheLastPaint) {
    CFirstPage page(0, 1);
    auto& p = page.Page();
    p.OnPaint(500, 400);
    page.Table().InsertRow(-2, 120.0, 96.0);
    for (int i = 0; i < 4; ++i)
        p.OnNextNode();
    EXPECT_EQ(p.m_nRefNode, 3);
    EXPECT_EQ(page.m_app->m_dRefX, 120.0);
    EXPECT_EQ(page.m_app->m_dRefZ, 96.0);
}

TEST(FoundSoilPage, EmbankmentLayerFillsFromItsBoundaryDownToTheBottom) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nEmbMergedX = 3;
    app->m_dEmbMergedX[0] = 0.0; // left of the layer: held at its left end
    app->m_dEmbMergedX[1] = 5.0;
    app->m_dEmbMergedX[2] = 12.0; // right of the layer: held at its right end
    app->m_dEmbX1[0] = 2.0;
    app->m_dEmbZ1[0] = 1.0;
    app->m_dEmbX2[0] = 10.0;
    app->m_dEmbZ2[0] = 2.0;
    app->m_nEmbPtsWork[0] = 2;
    app->m_dEmbXWork[0][0] = 3.0;
    app->m_dEmbXWork[0][1] = 9.0;
    app->m_dEmbZAtMergedX[0][1] = 4.0;
    // A ground node between the ends, which the fill down to the bottom leaves out.
    app->m_nEmbGroundNodeIndex[0].fill(-1);
    app->m_nEmbGroundNodeIndex[0][4] = 4;
    app->m_dFoundMergedX[4] = 6.0;
    // 10 units per metre, the origin (0, 0) at (100, 300), y downward, the bottom at 400.
    CSceneFrame frame;
    frame.m_dX0 = 100.0;
    frame.m_dY0 = 300.0;
    frame.m_dUnitsPerMetre = 10.0;
    frame.m_nBottom = 400;
    EXPECT_EQ(
        EmbankmentLayerToBottomOutline(*app, frame, 0),
        (CDrawOutline{
            {120, 290}, {120, 290}, {150, 260}, {200, 280}, {200, 280}, {200, 400}, {120, 400}}));
}

} // namespace
