// An embankment editing run and its pages: working copy, filler points, write-back of the pages
// shown, unit-weight code, end-point fields, template slope and the reference node. Filler
// slots k hold X = last X + 1000 + 10 k and Z = last Z, worked out by hand.
#include "embankment/core/EmbankSession.h"
#include "support/BoundaryPageFakes.h"
#include "support/SoilEditorProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CEmbankRig = CPageRig<CEmbankPageCore>;

std::unique_ptr<CVeldoApp> NewProject() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nUnits = 0;
    app->m_nGeometryType = 1;
    app->m_nGeomEmbankLayers = 3;
    SetCommittedSoil(*app, 0, {{80.0, 100.0}, {100.0, 100.0}, {120.0, 100.0}});
    for (int i = 0; i < kMaxEmbankLayers; ++i)
        SetCommittedLayer(*app, i, {{95.0, 101.0 + i}, {105.0, 101.0 + i}});
    return app;
}

TEST(EmbankSession, OkPadsEachLayerFromItsLastPointAndTheNextOpeningCopiesTheFiller) {
    auto app = NewProject();
    SetCommittedLayer(*app, 1, {{90.0, 101.0}, {100.0, 103.0}, {110.0, 104.0}});
    CEmbankSession session(*app);
    session.Open();
    CEmbankPageFields page1;
    page1.m_dUnitWeight = 20.0;
    session.Commit(page1, 1, {});
    const auto& xs = app->m_dEmbXSaved[1];
    const auto& zs = app->m_dEmbZSaved[1];
    EXPECT_EQ(xs[2], 110.0);
    EXPECT_EQ(xs[3], 1140.0); // 110 + 1000 + 30
    EXPECT_EQ(xs[4], 1150.0);
    EXPECT_EQ(xs[99], 2100.0);
    EXPECT_EQ(zs[3], 104.0);
    EXPECT_EQ(zs[99], 104.0);
    EXPECT_EQ(app->m_dEmbZWork[1][50], 104.0); // the merge reads Z beyond the last point
    session.Open();
    EXPECT_EQ(app->m_nEmbPtsWork[1], 3);
    EXPECT_EQ(app->m_dEmbXWork[1][3], 1140.0);
    EXPECT_EQ(app->m_dEmbXWork[1][99], 1140.0);
    EXPECT_EQ(app->m_dEmbZWork[1][99], 104.0);
}

TEST(EmbankSession, OkWritesBackPageOneAndTheVisitedPagesOnly) {
    auto app = NewProject();
    app->m_nUnits = 1;
    CEmbankSession session(*app);
    session.Open();
    CEmbankPageFields page1{0, 0.6, 95.0 * 3.28084, 105.0 * 3.28084, 0.0, 0.0, "Fill"};
    CEmbankPageFields visited{1, 127.31254, 0.0, 0.0, 0.0, 0.0, "Crust"};
    CEmbankPageFields unvisited{0, 1.0, 0.0, 0.0, 0.0, 0.0, "never shown"};
    const std::vector<const CEmbankPageFields*> others = {&unvisited, &visited};
    session.Commit(page1, 0, others);
    EXPECT_EQ(app->m_sEmbankDescription[0], "Fill");
    EXPECT_DOUBLE_EQ(app->m_dEmbX1[0], 95.0);
    EXPECT_EQ(app->m_sEmbankDescription[1], "");
    EXPECT_EQ(app->m_dEmbankUnitWeight[1], 20.0);
    EXPECT_EQ(app->m_sEmbankDescription[2], "Crust");
    EXPECT_DOUBLE_EQ(app->m_dEmbankUnitWeight[2], 127.31254 / 6.365627);
    // 0.6 lb/ft3 is 0.094 kN/m3, below 0.1: layer 1.
    EXPECT_EQ(session.ResultCode(), 301);
}

// The template slope rewrites every layer's points and ends at once; the drawings and merges
// read them, so Cancel takes them back, and the ground-node marks the new ends made.
TEST(EmbankSession, CancelPutsBackThePointsAndEndsThePagesChanged) {
    auto app = NewProject();
    for (std::size_t j = 0; j < kFoundSlots; ++j)
        app->m_dFoundMergedX[j] = 10.0 * static_cast<double>(j);
    app->m_dFoundZAtMergedX[0].fill(100.0);
    CEmbankSession session(*app);
    session.Open();
    const auto counts = app->m_nEmbPtsWork;
    const auto xs = app->m_dEmbXWork;
    const auto zs = app->m_dEmbZWork;
    const auto lefts = app->m_dEmbX1;
    const auto rights = app->m_dEmbX2;
    const auto marks = app->m_nEmbGroundNodeIndex;
    CEmbankRig first(*app, 0, nullptr);
    first.m_page.Preload();
    first.m_page.OnInitDialog();
    first.m_page.OnPlotTemplateSlope();
    ASSERT_EQ(app->m_dEmbX1[5], 89.0);              // 94 - 5
    ASSERT_EQ(app->m_nEmbGroundNodeIndex[5][9], 9); // merged X = 90 m lies under it now

    session.Cancel();
    EXPECT_TRUE(SameBytes(app->m_nEmbPtsWork, counts));
    EXPECT_TRUE(SameBytes(app->m_dEmbXWork, xs));
    EXPECT_TRUE(SameBytes(app->m_dEmbZWork, zs));
    EXPECT_TRUE(SameBytes(app->m_dEmbX1, lefts));
    EXPECT_TRUE(SameBytes(app->m_dEmbX2, rights));
    EXPECT_TRUE(SameBytes(app->m_nEmbGroundNodeIndex, marks));
}

TEST(EmbankSession, ResultCodeNamesTheLastLayerBelowTheLimit) {
    struct Case {
        std::vector<std::pair<int, double>> weights;
        int nCode;
    };
    const Case cases[] = {
        {{{2, 0.05}, {7, 0.0}}, 308}, {{{14, 0.05}}, 315}, {{{0, 0.1}}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        auto app = NewProject();
        for (const auto& [i, dWeight] : c.weights)
            app->m_dEmbankUnitWeight[static_cast<std::size_t>(i)] = dWeight;
        EXPECT_EQ(CEmbankSession(*app).ResultCode(), c.nCode);
    }
}

TEST(EmbankSession, ALayerWithoutPointsGetsNoFillerFromOutsideItsRow) {
    auto app = NewProject();
    CEmbankSession session(*app);
    session.Open();
    app->m_nEmbPtsWork[5] = 0;
    const auto before = app->m_dEmbXSaved[5];
    session.Commit(CEmbankPageFields{}, 0, {});
    EXPECT_EQ(app->m_dEmbXSaved[5], before);
}

TEST(EmbankSession, LoadedCountsAreKeptWithinTheRows) {
    auto app = NewProject();
    app->m_nEmbPtsSaved[4] = 250;
    app->m_nEmbPtsSaved[6] = -3;
    CEmbankSession session(*app);
    session.Open();
    EXPECT_EQ(app->m_nEmbPtsWork[4], 100);
    EXPECT_EQ(app->m_nEmbPtsWork[6], 0);
}

TEST(EmbankPage, LeavingX1StoresTheEndsAndReadsOnlyTheRowsTheTableHas) {
    auto app = NewProject();
    CEmbankSession session(*app);
    session.Open();
    // A level merged ground at 100 m.
    for (std::size_t j = 0; j < kFoundSlots; ++j)
        app->m_dFoundMergedX[j] = 10.0 * static_cast<double>(j);
    app->m_dFoundZAtMergedX[0].fill(100.0);
    CEmbankRig first(*app, 0, nullptr);
    first.m_page.Preload();
    first.m_page.OnInitDialog();
    CEmbankRig page(*app, 2, &first.m_page);
    page.m_page.Preload();
    page.m_page.OnInitDialog();
    EXPECT_EQ(page.m_page.m_bVisited, 1);
    page.m_table.RemoveRow(0); // m_nPoints still counts it until the next paint
    page.m_page.m_dX1 = 90.0;
    page.m_page.OnKillFocusX1();
    EXPECT_EQ(page.m_table.m_nMissingRowReads, 0);
    EXPECT_EQ(app->m_dEmbX1[2], 90.0);
    EXPECT_EQ(page.m_page.m_dGroundZ1, 100.0);
    EXPECT_EQ(app->m_dEmbXWork[2][0], 105.0);
    // Page 1 also takes the row count as the layer's working count.
    first.m_table.RemoveRow(1);
    app->m_nEmbPtsWork[0] = 9;
    first.m_page.OnKillFocusX2();
    EXPECT_EQ(app->m_nEmbPtsWork[0], 1);
}

TEST(EmbankPage, TheTemplateGivesEveryLayerExactlyItsTwoPoints) {
    auto app = NewProject();
    SetCommittedLayer(*app, 4, {{1.0, 1.0}, {2.0, 1.0}, {3.0, 1.0}, {4.0, 1.0}});
    CEmbankSession session(*app);
    session.Open();
    CEmbankRig first(*app, 0, nullptr);
    first.m_page.Preload();
    CEmbankRig page2(*app, 1, &first.m_page); // the sheet preloads its pages when it is built
    page2.m_page.Preload();
    first.m_page.OnInitDialog();
    first.m_page.OnPlotTemplateSlope();
    for (std::size_t i = 0; i < kMaxEmbankLayers; ++i) {
        EXPECT_EQ(app->m_nEmbPtsWork[i], 2) << i;
        EXPECT_EQ(app->m_dEmbXWork[i][1], 105.0);
        EXPECT_EQ(app->m_dEmbZWork[i][1], 105.0 + static_cast<double>(i));
        EXPECT_EQ(app->m_dEmbX1[i], 94.0 - static_cast<double>(i));
    }
    EXPECT_EQ(first.m_table.RowCount(), 2);
    EXPECT_EQ(first.m_page.m_dX2, 106.0);
    // Page 2 shown after the template, then OK: layer 2 keeps the template's two points and the
    // ends page 2 showed.
    page2.m_page.OnInitDialog();
    const CEmbankPageFields* pages[] = {&page2.m_page};
    session.Commit(first.m_page, first.m_page.m_nRefNode, pages);
    EXPECT_EQ(app->m_nEmbPtsSaved[1], 2);
    EXPECT_EQ(app->m_dEmbXSaved[1][1], 105.0);
    EXPECT_EQ(app->m_dEmbX1[1], 94.0); // the committed end page 2 was preloaded with
    EXPECT_EQ(app->m_dEmbX1[4], 90.0); // never shown: the template's end
}

TEST(EmbankPage, TheReferenceNodeStaysOnTheGroundPoints) {
    auto app = NewProject();
    app->m_nRefNode = 7; // beyond the three ground points
    CEmbankSession session(*app);
    session.Open();
    CEmbankRig first(*app, 0, nullptr);
    first.m_page.OnInitDialog();
    EXPECT_EQ(first.m_page.m_nRefNode, 2);
    first.m_page.OnNextNode();
    EXPECT_EQ(first.m_page.m_nRefNode, 2);
    first.m_page.OnPrevNode();
    EXPECT_EQ(first.m_page.m_nRefNode, 1);
    EXPECT_EQ(app->m_dRefX, 100.0);
    EXPECT_EQ(first.m_page.m_dRefPointX, 100.0);
    // The other pages centre on page 1's reference at their next paint.
    CEmbankRig page(*app, 3, &first.m_page);
    page.m_page.OnInitDialog();
    first.m_page.OnPrevNode();
    page.m_page.OnPaint(500, 400);
    EXPECT_EQ(page.m_page.m_nRefNode, 0);
    EXPECT_EQ(page.m_page.m_dRefPointX, 80.0);
    // OK takes the committed ground point, within the ground too.
    app->m_nRefNode = 40;
    session.Commit(first.m_page, 40, {});
    EXPECT_EQ(app->m_nRefNode, 2);
    EXPECT_EQ(app->m_dRefX, 120.0);
}

} // namespace
