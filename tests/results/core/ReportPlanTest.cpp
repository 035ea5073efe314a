// The report's page plan: the sections and their order, the input-table layouts, the 55-line
// rule of the tabulated geometry with the continuation of long layers, the places of the
// layers on a table page, and the run histories' pages.
#include "results/core/report/ReportPlan.h"

#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using P = CReportPage;

class ReportPlan : public ::testing::Test {
protected:
    void SetUp() override {
        m_pApp = std::make_unique<CVeldoApp>();
        for (int n = 0; n < kPrintSelectionEntries; ++n) {
            App().m_bPrintSection[n] = 0;
        }
    }
    CVeldoApp& App() { return *m_pApp; }
    void Tick(std::initializer_list<int> entries) {
        for (int n : entries) {
            App().m_bPrintSection[n] = 1;
        }
    }
    void SetFoundationPoints(const std::vector<int>& points) {
        App().m_nFoundLayers = static_cast<int>(points.size());
        for (std::size_t a = 0; a < points.size(); ++a) {
            App().m_nFoundPtsSaved[a] = points[a];
        }
    }
    void SetEmbankmentPoints(const std::vector<int>& points) {
        App().m_nEmbankLayers = static_cast<int>(points.size());
        for (std::size_t a = 0; a < points.size(); ++a) {
            App().m_nEmbPtsSaved[a] = points[a];
        }
    }
    // Current results of an immediate run of nElasticNodes nodes and of a one-dimensional run of
    // nSettleNodes with the creep at its node.
    void KeepRuns(int nElasticNodes, int nSettleNodes) {
        App().m_bCalcElastic = App().m_bCalcCreep = 1;
        App().m_nElasticNodes = nElasticNodes;
        App().m_nSettleRunNodes = nSettleNodes;
        for (CResultKind eKind :
             {CResultKind::Immediate, CResultKind::Ultimate, CResultKind::Creep})
            KeepResults(App(), eKind);
    }
    // Remarks are planned in lines of ten characters.
    std::vector<CPlannedPage> Plan() {
        return PlanReportPages(App(), [](const std::string& sRemark) {
            return static_cast<int>(sRemark.size() + 9) / 10;
        });
    }

    std::unique_ptr<CVeldoApp> m_pApp;
};

TEST_F(ReportPlan, EveryTickGivesTenPagesInTheirOrder) {
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        App().m_bPrintSection[n] = 1;
    }
    App().m_nGeometryType = 1;
    App().m_bComplexGeometry = 1;
    SetFoundationPoints({5, 5});
    SetEmbankmentPoints({3, 3});
    App().m_nPhreaticPoints = 5;
    KeepRuns(1, 1);
    const std::vector<CPlannedPage> expected = {
        {P::ProjectIdentification},
        {P::InputTables},
        {P::Geometry},
        {P::ConsolidationInput},
        {P::ImmediateSettlement, 0, 1},
        // The creep results fit below the node.
        {P::UltimateSettlement, 0, 1, 0, true},
        {P::FoundationGeometryTable, 0, 2},
        {P::EmbankmentGeometryTable, 0, 2},
        {P::SettlementHistory, 0, 15},
        {P::StagedHistory, 0, 15},
    };
    EXPECT_EQ(Plan(), expected);
}

TEST_F(ReportPlan, NoTickGivesOneEmptyInputPage) {
    EXPECT_EQ(Plan(), std::vector<CPlannedPage>{{P::InputTables}});
}

TEST_F(ReportPlan, InputCountsChooseTheLayout) {
    struct CCase {
        int nFound, nEmbank, nWater;
        bool bWaterTicked;
        std::vector<CPlannedPage> pages; // with the cover first
    };
    // a + b + c <= 38 one page; a + b <= 45 the layer tables, water after; else a page each.
    const CCase cases[] = {
        {20, 10, 8, true, {{P::ProjectIdentification}, {P::InputTables}}},
        {20, 10, 9, true, {{P::ProjectIdentification}, {P::LayerTables}, {P::WaterInput, 1, 10}}},
        {40, 5, 60, false, {{P::ProjectIdentification}, {P::LayerTables}}},
        {40,
         6,
         5,
         false,
         {{P::ProjectIdentification}, {P::FoundationLayers}, {P::EmbankmentLayers}}},
        {40,
         6,
         51,
         true,
         {{P::ProjectIdentification},
          {P::FoundationLayers},
          {P::EmbankmentLayers},
          {P::WaterInput, 1, 51},
          {P::WaterInput, 51, 52}}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintCover, kPrintFoundationInput, kPrintEmbankmentInput});
        App().m_bPrintSection[kPrintWater] = c.bWaterTicked ? 1 : 0;
        App().m_nGeometryType = 1;
        App().m_nFoundLayers = c.nFound;
        App().m_nEmbankLayers = c.nEmbank;
        App().m_nPhreaticPoints = c.nWater;
        EXPECT_EQ(Plan(), c.pages) << c.nFound << " + " << c.nEmbank << " + " << c.nWater;
    }
}

TEST_F(ReportPlan, FootingsCountOneInTheLayout) {
    Tick({kPrintFoundationInput, kPrintEmbankmentInput, kPrintWater});
    App().m_nGeometryType = 0;
    App().m_nFootings = 100;
    App().m_nEmbankLayers = 20;
    App().m_nFoundLayers = 30;
    App().m_nPhreaticPoints = 7; // 30 + 1 + 7 = 38
    EXPECT_EQ(ChooseInputLayout(App()), CInputLayout::SingleInputPage);
}

TEST_F(ReportPlan, WaterPointsBeyondFiftyGoOnFurtherPages) {
    Tick({kPrintWater});
    App().m_nFoundLayers = 0;
    // 114 points: 1-50, then 58 a page, the most that fits above the footer.
    App().m_nPhreaticPoints = 114;
    const std::vector<CPlannedPage> expected = {{P::LayerTables},
                                                {P::WaterInput, 1, 51},
                                                {P::WaterInput, 51, 109},
                                                {P::WaterInput, 109, 115}};
    EXPECT_EQ(Plan(), expected);
    App().m_nPhreaticPoints = 50;
    EXPECT_EQ(Plan().size(), 2u);
}

TEST_F(ReportPlan, SettlementPagesSplitTheirNodes) {
    struct CCase {
        int nFoundLayers, nElasticNodes, nSettlePoints;
        std::vector<CPlannedPage> pages;
    };
    const CCase cases[] = {
        // 50 / 5 = 10 nodes a page.
        {5,
         30,
         25,
         {{P::ImmediateSettlement, 0, 10},
          {P::ImmediateSettlement, 10, 20},
          {P::ImmediateSettlement, 20, 30},
          {P::UltimateSettlement, 0, 25}}},
        {50,
         3,
         26,
         {{P::ImmediateSettlement, 0, 1},
          {P::ImmediateSettlement, 1, 2},
          {P::ImmediateSettlement, 2, 3},
          {P::UltimateSettlement, 0, 25},
          {P::UltimateSettlement, 25, 26}}},
        // 50 / 3 = 16 nodes a page.
        {3,
         20,
         1,
         {{P::ImmediateSettlement, 0, 16},
          {P::ImmediateSettlement, 16, 20},
          {P::UltimateSettlement, 0, 1}}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintElasticResults, kPrintUltimateResults});
        App().m_nFoundLayers = c.nFoundLayers;
        KeepRuns(c.nElasticNodes, c.nSettlePoints);
        std::vector<CPlannedPage> pages = Plan();
        pages.erase(pages.begin()); // the input page
        EXPECT_EQ(pages, c.pages) << c.nFoundLayers << " layers, " << c.nElasticNodes;
    }
}

TEST_F(ReportPlan, SettlementPagesListTheNodesTheirRunComputed) {
    // The node counts the settlement dialog holds (for its two views) are not those of the run.
    Tick({kPrintElasticResults, kPrintUltimateResults});
    KeepRuns(2, 3);
    App().m_nSettlePointsX = 5;
    App().m_nSettlePointsY = 40;
    const std::vector<CPlannedPage> pages = Plan();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1], (CPlannedPage{P::ImmediateSettlement, 0, 2}));
    EXPECT_EQ(pages[2], (CPlannedPage{P::UltimateSettlement, 0, 3}));
}

TEST_F(ReportPlan, ResultSectionsAreLeftOutWhileTheirResultsAreNotCurrent) {
    struct CCase {
        const char* sWhat;
        void (*change)(CVeldoApp&);
        std::vector<CReportPage> results; // the result pages left in the plan
    };
    const CCase cases[] = {
        {"nothing changed", [](CVeldoApp&) {}, {P::ImmediateSettlement, P::UltimateSettlement}},
        {"a compression index changed",
         [](CVeldoApp& a) { a.m_dCc[0] = 0.3; },
         {P::ImmediateSettlement}},
        {"a modulus changed",
         [](CVeldoApp& a) { a.m_dYoungModulus[1] = 9000.0; },
         {P::UltimateSettlement}},
        {"a unit weight changed", [](CVeldoApp& a) { a.m_dFoundUnitWeight[0] += 1.0; }, {}},
        {"no settlement run",
         [](CVeldoApp& a) {
             DropResults(a, CResultKind::Ultimate);
             DropResults(a, CResultKind::Immediate);
         },
         {}},
        {"a project opened", [](CVeldoApp& a) { a.ClearResults(); }, {}},
        {"units and a title changed",
         [](CVeldoApp& a) {
             a.m_nUnits = 1 - a.m_nUnits;
             a.m_sProjectTitle = "Another title";
         },
         {P::ImmediateSettlement, P::UltimateSettlement}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintElasticResults, kPrintUltimateResults, kPrintCreepResults});
        KeepRuns(1, 1);
        c.change(App());
        std::vector<CReportPage> results;
        for (const CPlannedPage& page : Plan()) {
            if (page.m_ePage != P::InputTables)
                results.push_back(page.m_ePage);
        }
        EXPECT_EQ(results, c.results) << c.sWhat;
    }
}

TEST_F(ReportPlan, CreepTableIsPrintedOnceWhereItFits) {
    struct CCase {
        int nLayers, nNodes;
        bool bUltimateTicked;
        std::vector<CPlannedPage> pages;
    };
    const CCase cases[] = {
        {5, 1, true, {{P::UltimateSettlement, 0, 1, 0, true}}},
        {50, 1, true, {{P::UltimateSettlement, 0, 1, 0, true}}},
        // The creep is tabulated below the settlement of a single node only.
        {5, 25, true, {{P::UltimateSettlement, 0, 25}}},
        {5, 1, false, {}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintCreepResults});
        App().m_bPrintSection[kPrintUltimateResults] = c.bUltimateTicked ? 1 : 0;
        App().m_nFoundLayers = c.nLayers;
        KeepRuns(1, c.nNodes);
        std::vector<CPlannedPage> pages = Plan();
        pages.erase(pages.begin()); // the input page
        EXPECT_EQ(pages, c.pages) << c.nLayers << " layers, " << c.nNodes << " nodes";
    }
}

TEST_F(ReportPlan, FoundationTablesFollowTheFiftyFiveLineRule) {
    struct CCase {
        std::vector<int> points;
        std::vector<CPlannedPage> pages;
    };
    const auto page = [](int nFirst, int nEnd, int nFirstRow = 0) {
        return CPlannedPage{P::FoundationGeometryTable, nFirst, nEnd, nFirstRow};
    };
    const CCase cases[] = {
        // 53 points + 2 = 55 lines fit; a fourth layer would make 61.
        {{20, 20, 13, 5}, {page(0, 3), page(3, 4)}},
        // 54 + 2 = 56 does not.
        {{20, 20, 14, 5}, {page(0, 2), page(2, 4)}},
        // 10 layers of 10: 50 + 4 = 54 fit, a sixth layer would make 65.
        {std::vector<int>(10, 10), {page(0, 5), page(5, 10)}},
        // 60 points: rows 1-58 on the layer's page, 59-60 on a page of their own.
        {{60, 5, 5}, {page(0, 1), page(0, 1, 58), page(1, 3)}},
        // 114 points, the most a soil holds: 58 + 56.
        {{3, 114}, {page(0, 1), page(1, 2), page(1, 2, 58)}},
        // 56 to 58 points fit on one page of their own.
        {{58, 1}, {page(0, 1), page(1, 2)}},
        // Soils without points take one line each.
        {std::vector<int>(50, 0), {page(0, 50)}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintFoundationTable});
        SetFoundationPoints(c.points);
        std::vector<CPlannedPage> pages = Plan();
        pages.erase(pages.begin());
        EXPECT_EQ(pages, c.pages) << c.points.size() << " layers, first " << c.points[0];
    }
}

TEST_F(ReportPlan, EmbankmentLayersTakeAtLeastTheLinesOfTheirEnds) {
    Tick({kPrintEmbankmentTable});
    App().m_nGeometryType = 2;
    // Each layer without points still prints X1 and X2: 3 lines with its gap; 18 layers make
    // 54 - 1 = 53 lines, a 19th would make 56.
    SetEmbankmentPoints(std::vector<int>(20, 0));
    std::vector<CPlannedPage> pages = Plan();
    const std::vector<CPlannedPage> expected = {{P::InputTables},
                                                {P::EmbankmentGeometryTable, 0, 18},
                                                {P::EmbankmentGeometryTable, 18, 20}};
    EXPECT_EQ(pages, expected);
}

TEST_F(ReportPlan, EmbankmentTickTabulatesByGeometry) {
    struct CCase {
        int nType, bComplex, nFootings;
        std::vector<CPlannedPage> pages;
    };
    const CCase cases[] = {
        {0, 0, 60, {{P::FootingsTable, 0, 50}, {P::FootingsTable, 50, 60}}},
        {0, 0, 50, {{P::FootingsTable, 0, 50}}},
        {1, 0, 0, {{P::EmbankmentGeometryTable, 0, 4}}}, // simple
        {1,
         1,
         0,
         {{P::EmbankmentGeometryTable, 0, 3}, {P::EmbankmentGeometryTable, 3, 4}}}, // complex
        {2, 0, 0, {{P::EmbankmentGeometryTable, 0, 3}, {P::EmbankmentGeometryTable, 3, 4}}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintEmbankmentTable});
        App().m_nGeometryType = c.nType;
        App().m_bComplexGeometry = c.bComplex;
        App().m_nFootings = c.nFootings;
        SetEmbankmentPoints({20, 20, 13, 5});
        std::vector<CPlannedPage> pages = Plan();
        pages.erase(pages.begin());
        EXPECT_EQ(pages, c.pages) << "type " << c.nType << " complex " << c.bComplex;
    }
}

TEST_F(ReportPlan, HistoryCasesGoOnOnTheNextPageWhenTheirRemarksFillOne) {
    struct CCase {
        const char* sCase;
        std::vector<int> remarkChars; // of cases 1, 2, ...; the others have none
        bool bValues;                 // the cases hold a run's values
        std::vector<std::pair<int, int>> pages;
    };
    // A page holds 57 lines; a case with values takes its remark's lines, at least one, at most
    // a page's.
    const CCase cases[] = {
        {"15 x 3 lines = 45", std::vector<int>(15, 30), true, {{0, 15}}},
        // 14 x 4 = 56 lines; the fifteenth case's 4 more would make 60.
        {"15 x 4 lines", std::vector<int>(15, 40), true, {{0, 14}, {14, 15}}},
        // With the 13 empty cases' lines, 3 + 41 + 13 = 57 fits exactly; one more does not.
        {"3 + 41 + 13 lines", {30, 410}, true, {{0, 15}}},
        {"3 + 42 + 13 lines", {30, 420}, true, {{0, 14}, {14, 15}}},
        // Held to a page: 57 lines, then cases 2 to 15 of one line (or none: still a line).
        {"a remark of 1000 lines", {10000}, true, {{0, 1}, {1, 15}}},
        // Cases without values print no remark.
        {"no values", std::vector<int>(15, 10000), false, {{0, 15}}},
    };
    for (const CCase& c : cases) {
        SetUp();
        Tick({kPrintSettlementHistory, kPrintStagedHistory});
        for (std::size_t r = 0; r < c.remarkChars.size(); ++r) {
            App().m_dSettleHistSc[r] = c.bValues ? 0.25 : 0.0;
            App().m_sSettleHistDesc[r] = std::string(c.remarkChars[r], 'a');
        }
        std::vector<CPlannedPage> expected = {{P::InputTables}};
        for (const auto& [nFirst, nEnd] : c.pages) {
            expected.push_back({P::SettlementHistory, nFirst, nEnd});
        }
        // The staged history is its own: its cases are empty here.
        expected.push_back({P::StagedHistory, 0, 15});
        EXPECT_EQ(Plan(), expected) << c.sCase;
    }
    // And the other way round.
    SetUp();
    Tick({kPrintStagedHistory});
    for (int r = 0; r < 15; ++r) {
        App().m_dStageHistDays[r] = 30;
        App().m_sStageHistDesc[r] = std::string(40, 'b');
    }
    EXPECT_EQ(Plan(),
              (std::vector<CPlannedPage>{
                  {P::InputTables}, {P::StagedHistory, 0, 14}, {P::StagedHistory, 14, 15}}));
}

TEST_F(ReportPlan, DamagedCountsStayWithinTheDataModel) {
    for (int n = 0; n < kPrintSelectionEntries; ++n) {
        App().m_bPrintSection[n] = 1;
    }
    App().m_nGeometryType = 2;
    App().m_nFoundLayers = INT_MAX;
    App().m_nEmbankLayers = -7;
    App().m_nPhreaticPoints = INT_MIN;
    KeepRuns(INT_MAX, -1);
    for (int a = 0; a < kMaxFoundLayers; ++a) {
        App().m_nFoundPtsSaved[a] = a % 2 == 0 ? INT_MAX : -3;
    }
    const std::vector<CPlannedPage> pages = Plan();
    // 50 soils alternate 114 points (a page and its continuation) and none (a page alone: the
    // next soil does not fit beside it).
    int nFoundationPages = 0;
    for (const CPlannedPage& page : pages) {
        nFoundationPages += page.m_ePage == P::FoundationGeometryTable ? 1 : 0;
        EXPECT_LE(page.m_nEnd, 115);
        EXPECT_GE(page.m_nFirst, 0);
    }
    EXPECT_EQ(nFoundationPages, 75);
    EXPECT_EQ(pages[1], (CPlannedPage{P::FoundationLayers}));
}

TEST(ReportTableLayout, LayersTakeTheLinesTheirPointsNeed) {
    struct CCase {
        CGeometryTable eTable;
        int nPoints;
        int nLines;
    };
    const CCase cases[] = {
        {CGeometryTable::Foundation, 0, 1}, {CGeometryTable::Foundation, 5, 6},
        {CGeometryTable::Embankment, 0, 3}, {CGeometryTable::Embankment, 1, 3},
        {CGeometryTable::Embankment, 2, 3}, {CGeometryTable::Embankment, 3, 4},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(TableLayerLines(c.eTable, c.nPoints), c.nLines) << c.nPoints;
    }
}

TEST(ReportTableLayout, PlacesEachLayerBelowTheOneBefore) {
    auto pApp = std::make_unique<CVeldoApp>();
    CVeldoApp& app = *pApp;
    struct CCase {
        CGeometryTable eTable;
        std::vector<int> points;
        CPlannedPage page;
        std::vector<CTableLayerRows> layers;
    };
    const CCase cases[] = {
        // Two soils of 5 points: soil 1 on line 11 (y -2310) to 15, a gap, soil 2 from 17.
        {CGeometryTable::Foundation,
         {5, 5},
         {P::FoundationGeometryTable, 0, 2},
         {{0, 11, 0, 5}, {1, 17, 0, 5}}},
        // A soil without points is followed directly by the next.
        {CGeometryTable::Foundation,
         {0, 3},
         {P::FoundationGeometryTable, 0, 2},
         {{0, 11, 0, 0}, {1, 12, 0, 3}}},
        // Embankment layers of 3, 0 and 1 points: 4, 3 and 3 lines.
        {CGeometryTable::Embankment,
         {3, 0, 1, 2},
         {P::EmbankmentGeometryTable, 0, 4},
         {{0, 11, 0, 3}, {1, 15, 0, 0}, {2, 18, 0, 1}, {3, 21, 0, 2}}},
        // A 60-point soil: 58 rows on its page, the last 2 at the top of the next.
        {CGeometryTable::Foundation, {60, 5}, {P::FoundationGeometryTable, 0, 1}, {{0, 11, 0, 58}}},
        {CGeometryTable::Foundation,
         {60, 5},
         {P::FoundationGeometryTable, 0, 1, 58},
         {{0, 11, 58, 60}}},
    };
    for (const CCase& c : cases) {
        app.m_nFoundLayers = app.m_nEmbankLayers = static_cast<int>(c.points.size());
        for (std::size_t a = 0; a < c.points.size(); ++a) {
            app.m_nFoundPtsSaved[a] = app.m_nEmbPtsSaved[a] = c.points[a];
        }
        EXPECT_EQ(LayOutTablePage(app, c.eTable, c.page), c.layers) << c.points[0];
    }
}

} // namespace
