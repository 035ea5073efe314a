// A foundation editing run: working copy, write-back, commit, merge, reference point and the
// property check. Padded slots hold X = last X + 1000 + slot and Z = last Z, worked out by hand.
#include "foundation/core/FoundationSession.h"
#include "support/BoundaryPageFakes.h"
#include "support/SoilEditorProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CSoilRig = CPageRig<CFoundSoilPageCore>;

std::unique_ptr<CVeldoApp> NewProject() {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nUnits = 0;
    app->m_nGeometryType = 1;
    app->m_nGeomFoundationLayers = 5;
    for (int s = 0; s < kMaxFoundLayers; ++s)
        SetCommittedSoil(*app, s, {{90.0, 100.0 - s}, {110.0, 100.0 - s}});
    return app;
}

TEST(FoundationSession, OpeningPadsTheWorkingRowsAndCancelLeavesTheCommittedOnes) {
    auto app = NewProject();
    SetCommittedSoil(*app, 3, {{90.0, 100.0}, {100.0, 98.0}, {150.0, 97.0}});
    app->m_dFoundXWork[3][114] = 12345.0;
    const auto xSaved = app->m_dFoundXSaved;
    const auto zSaved = app->m_dFoundZSaved;
    const auto counts = app->m_nFoundPtsSaved;

    CFoundationSession session(*app, CFoundationSheet::Soils01To20);
    session.Open();
    const auto& xs = app->m_dFoundXWork[3];
    const auto& zs = app->m_dFoundZWork[3];
    EXPECT_EQ(app->m_nFoundPtsWork[3], 3);
    EXPECT_EQ(xs[1], 100.0);
    EXPECT_EQ(zs[2], 97.0);
    EXPECT_EQ(xs[3], 1153.0); // 150 + 1000 + 3
    EXPECT_EQ(xs[113], 1263.0);
    EXPECT_EQ(zs[3], 97.0);
    EXPECT_EQ(zs[113], 97.0);
    EXPECT_EQ(xs[114], 12345.0);

    // The pages edit the working rows; Cancel commits nothing.
    CSoilRig first(*app, 0, nullptr);
    first.m_page.Preload();
    first.m_page.OnInitDialog();
    first.m_page.OnPlotTemplateProblem();
    EXPECT_EQ(session.ErrorCode(), 0);
    EXPECT_TRUE(SameBytes(app->m_dFoundXSaved, xSaved));
    EXPECT_TRUE(SameBytes(app->m_dFoundZSaved, zSaved));
    EXPECT_TRUE(SameBytes(app->m_nFoundPtsSaved, counts));
}

TEST(FoundationSession, OkCommitsEverySoilWithItsPaddingAndMerges) {
    auto app = NewProject();
    SetCommittedSoil(*app, 3, {{90.0, 100.0}, {100.0, 98.0}, {150.0, 97.0}});
    CFoundationSession session(*app, CFoundationSheet::Soils01To20);
    session.Open();
    app->m_dFoundZWork[3][0] = 99.0; // edited on a page that is not written back
    CFoundSoilPageFields first;
    first.m_dWetUnitWeight = 18.0;
    first.m_dPoisson = 0.35;
    first.m_sDescription = "Sand";
    CFoundSoilPageFields visited;
    visited.m_bVisited = 1;
    visited.m_dWetUnitWeight = 17.0;
    CFoundSoilPageFields unvisited;
    unvisited.m_dWetUnitWeight = 1.0;
    const std::vector<const CFoundSoilPageFields*> others = {&unvisited, &visited};
    const int nMerged = session.Commit(first, 1, others);

    EXPECT_EQ(app->m_dFoundUnitWeight[0], 18.0);
    EXPECT_EQ(app->m_sFoundDescription[0], "Sand");
    EXPECT_EQ(app->m_dFoundUnitWeight[1], 20.0); // page 2 never shown
    EXPECT_EQ(app->m_dFoundUnitWeight[2], 17.0);
    const auto& xs = app->m_dFoundXSaved[3];
    EXPECT_EQ(xs[0], -100000.0);
    EXPECT_EQ(app->m_dFoundZSaved[3][1], 99.0);
    EXPECT_EQ(xs[3], 150.0);
    EXPECT_EQ(xs[4], 1153.0); // slot i + 1 holds padded point i
    EXPECT_EQ(xs[114], 1263.0);
    EXPECT_EQ(app->m_dFoundZSaved[3][114], 97.0);
    // Soils 1 to 5 have the abscissae 90, 100, 110 and 150: four entries.
    EXPECT_EQ(nMerged, 4);
    EXPECT_EQ(app->m_nFoundMergedX, 4);
    EXPECT_EQ(app->m_dFoundMergedX[0], -100000.0);
    // Node 1 of the ground: committed slot 2.
    EXPECT_EQ(app->m_nRefNode, 1);
    EXPECT_EQ(app->m_dRefX, 110.0);
}

TEST(FoundationSession, ASoilWithoutPointsIsCommittedWithoutReadingOutsideItsRow) {
    auto app = NewProject();
    CFoundationSession session(*app, CFoundationSheet::Soils21To40);
    session.Open();
    app->m_nFoundPtsWork[7] = 0;
    app->m_dFoundZWork[7][0] = 42.0;
    const auto before = app->m_dFoundXSaved[7];
    CFoundSoilPageFields first;
    first.m_dWetUnitWeight = 20.0;
    session.Commit(first, 0, {});
    // Nothing to pad from: the committed points stay, apart from the sentinel.
    EXPECT_TRUE(SameBytes(app->m_dFoundXSaved[7], before));
    EXPECT_EQ(app->m_dFoundZAtMergedX[7][0], 42.0);
}

TEST(FoundationSession, AReferenceNodeBeyondTheGroundTakesItsLastPoint) {
    auto app = NewProject();
    SetCommittedSoil(*app, 0, {{80.0, 1.0}, {90.0, 2.0}, {95.0, 3.0}, {99.0, 4.0}, {120.0, 5.0}});
    CFoundationSession session(*app, CFoundationSheet::Soils41To50);
    session.Open();
    session.Commit(CFoundSoilPageFields{0, 20.0, 0.3, "", 0}, 9, {});
    EXPECT_EQ(app->m_nRefNode, 4);
    EXPECT_EQ(app->m_dRefX, 120.0);
    EXPECT_EQ(app->m_dRefZ, 5.0);
    // The first page also takes the node back within the ground when it opens.
    app->m_nRefNode = 113;
    CSoilRig first(*app, 40, nullptr);
    first.m_page.OnInitDialog();
    EXPECT_EQ(first.m_page.m_nRefNode, 4);
    EXPECT_EQ(first.m_page.m_sReferenceNodeText,
              "Move the reference point to:\n(present node is #5)");
    first.m_page.OnNextNode();
    EXPECT_EQ(first.m_page.m_nRefNode, 4);
}

// The merges, the input-data checks and the drawings read the working rows and the embankment
// set on the edited ground: Cancel takes them back. The node walked to stays, on the point the
// committed ground holds under that number.
TEST(FoundationSession, CancelPutsBackTheEditsAndKeepsTheNodeOnTheCommittedGround) {
    auto app = NewProject();
    app->m_nGeomEmbankLayers = 1; // the default layer from X = 95 to 105 m
    SetCommittedSoil(*app, 0, {{90.0, 100.0}, {100.0, 100.0}, {110.0, 100.0}});
    CFoundationSession session(*app, CFoundationSheet::Soils01To20);
    session.Open();
    const auto counts = app->m_nFoundPtsWork;
    const auto xs = app->m_dFoundXWork;
    const auto zs = app->m_dFoundZWork;
    const auto ends = app->m_dEmbZ1;
    const auto layerZ = app->m_dEmbZAtMergedX;

    CSoilRig first(*app, 0, nullptr);
    first.m_page.Preload();
    first.m_page.OnInitDialog();
    first.m_table.Type(1, 1, 103.0);           // the crest point raised
    first.m_table.InsertRow(-2, 120.0, 104.0); // a point added on the right
    first.m_page.OnPaint(400, 200);
    for (int i = 0; i < 3; ++i)
        first.m_page.OnNextNode();
    // What the project held while the sheet was open: the layer's left end on the raised
    // ground (half way up from 100 to 103 m at X = 95 m) and the reference on the new point.
    ASSERT_EQ(app->m_dEmbZ1[0], 101.5);
    ASSERT_EQ(app->m_nFoundPtsWork[0], 4);
    ASSERT_EQ(app->m_dRefX, 120.0);

    session.Cancel();
    EXPECT_TRUE(SameBytes(app->m_nFoundPtsWork, counts));
    EXPECT_TRUE(SameBytes(app->m_dFoundXWork, xs));
    EXPECT_TRUE(SameBytes(app->m_dFoundZWork, zs));
    EXPECT_TRUE(SameBytes(app->m_dEmbZ1, ends));
    EXPECT_TRUE(SameBytes(app->m_dEmbZAtMergedX, layerZ));
    EXPECT_EQ(app->m_nRefNode, 2);
    EXPECT_EQ(app->m_dRefX, 110.0);
    EXPECT_EQ(app->m_dRefZ, 100.0);
    // The next merge, as the input-data menu's OK runs it, sees the committed ground only.
    EXPECT_EQ(app->MergeFoundationLayers(), 3);
    EXPECT_EQ(app->m_dFoundZAtMergedX[0][2], 100.0);
}

TEST(FoundationSession, ErrorCodeReportsTheLastFailingSoil) {
    struct Case {
        std::vector<std::tuple<int, double, double>> soils; // index, unit weight, Poisson
        int nCode;
    };
    const Case cases[] = {
        {{{2, 20.0, 1.2}, {6, 0.05, 0.3}}, 107}, // soil 7 comes after soil 3
        {{{6, 0.05, 1.2}}, 207},                 // both on soil 7: its Poisson's ratio
        {{{3, 0.1, 1.0}, {4, 20.0, -0.5}}, 0},   // the limits pass
        {{{49, 20.0, -0.6}}, 250},               // a soil beyond those in use is checked
        {{{2, 0.05, 0.3}, {10, 20.0, 1.2}}, 211},
    };
    for (const Case& c : cases) {
        auto app = NewProject();
        for (const auto& [L, dGamma, dPoisson] : c.soils) {
            app->m_dFoundUnitWeight[static_cast<std::size_t>(L)] = dGamma;
            app->m_dFoundPoisson[static_cast<std::size_t>(L)] = dPoisson;
        }
        EXPECT_EQ(CFoundationSession(*app, CFoundationSheet::Soils01To20).ErrorCode(), c.nCode);
    }
}

TEST(FoundationSession, TheTemplateReachesEverySoilOnOkOnly) {
    for (const CFoundationSheet eSheet :
         {CFoundationSheet::Soils01To20, CFoundationSheet::Soils21To40}) {
        auto app = NewProject();
        CFoundationSession session(*app, eSheet);
        session.Open();
        CSoilRig first(*app, FirstSoilOfSheet(eSheet), nullptr);
        first.m_page.Preload();
        first.m_page.OnInitDialog();
        first.m_page.OnPlotTemplateProblem();
        EXPECT_EQ(app->m_nFoundPtsSaved[30], 2); // nothing committed yet
        session.Commit(first.m_page, first.m_page.m_nRefNode, {});
        for (std::size_t s = 0; s < kMaxFoundLayers; ++s) {
            EXPECT_EQ(app->m_nFoundPtsSaved[s], 3) << s;
            EXPECT_EQ(app->m_dFoundXSaved[s][3], 110.0);
            EXPECT_EQ(app->m_dFoundZSaved[s][3], 100.0 - static_cast<double>(s));
        }
        EXPECT_EQ(app->m_nRefNode, 1);
        EXPECT_EQ(app->m_dRefX, 100.0);
    }
}

TEST(FoundationSession, LargestFootingLoadIsNeverNegative) {
    auto app = NewProject();
    app->m_nFootings = 3;
    app->m_dFootingQ[0] = 10.0;
    app->m_dFootingQ[1] = 30.0;
    app->m_dFootingQ[2] = 20.0;
    CFoundationSession session(*app, CFoundationSheet::Soils01To20);
    session.Open();
    EXPECT_EQ(app->m_dMaxFootingLoad, 30.0);
    app->m_dFootingQ[0] = -5.0;
    app->m_dFootingQ[1] = 0.0;
    app->m_dFootingQ[2] = -1.0;
    session.Open();
    EXPECT_EQ(app->m_dMaxFootingLoad, 0.0);
}

TEST(FoundationSession, SheetsAddTheirFirstPageAndOnePerFurtherSoil) {
    struct Case {
        CFoundationSheet eSheet;
        int nSoils;
        int nPages;
    };
    const Case cases[] = {
        {CFoundationSheet::Soils01To20, 0, 1},   {CFoundationSheet::Soils01To20, 7, 7},
        {CFoundationSheet::Soils01To20, 50, 20}, {CFoundationSheet::Soils21To40, 21, 1},
        {CFoundationSheet::Soils21To40, 35, 15}, {CFoundationSheet::Soils21To40, 50, 20},
        {CFoundationSheet::Soils41To50, 45, 5},  {CFoundationSheet::Soils41To50, 50, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoundationSheetPageCount(c.eSheet, c.nSoils), c.nPages) << c.nSoils;
}

} // namespace
