// The two run histories: the case a run makes, the operations on the working rows, and loading
// and committing in either unit system.
#include "results/core/RunHistory.h"
#include "support/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kFt = 3.28084;

// Two consolidating layers; the settlement run left Sc 0.25 m at its first node, at X = 100 m and
// Y = 2 m, layer settlements 0.1 and 0.15 m there; the staged run's current stage settles the
// layers by 0.3 and 0.2 m. The opener reports U of 50 and 80 % after 200 days; the project's last
// time-rate run, of 365 days, may have been at another node, and is not the case's.
std::unique_ptr<CVeldoApp> RunProject() {
    auto pApp = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).FoundationLayers(2).Consolidates(0).Consolidates(1);
    a.m_dNodeSc[0] = 0.25;
    a.m_dNodeX[0] = 100.0;
    a.m_dNodeY[0] = 2.0;
    a.m_dNodeSc[1] = 9.0; // another node: not the section's first
    a.m_dNodeX[1] = 110.0;
    a.m_dLayerSc[0][0] = 0.1;
    a.m_dLayerSc[1][0] = 0.15;
    a.m_dLayerSc[0][1] = 7.0;
    a.m_dTimeRateResultDays = 365.0;
    a.m_dStageLayerSc[0] = 0.3;
    a.m_dStageLayerSc[1] = 0.2;
    return pApp;
}

// The opener's vertical: where a staged case stands; a settlement case stands at its run's node.
CHistoryRunInput RunInput(double dX, double dMinU) {
    CHistoryRunInput run;
    run.dCaseX = dX;
    run.dCaseY = 0.0;
    run.dLayerU[0] = 50.0;
    run.dLayerU[1] = 80.0;
    run.dMinLayerU = dMinU;
    run.dCaseDays = 200.0;
    return run;
}

TEST(RunHistory, TheLastRunMakesTheCaseOfEachTwin) {
    const auto pApp = RunProject();
    // actual = (50 x 0.1 + 80 x 0.15) / 100 = 0.17 m; staged Sc = 0.3 + 0.2 = 0.5 m and actual
    // (50 x 0.3 + 80 x 0.2) / 100 = 0.31 m.
    const struct {
        const char* name;
        CRunHistoryKind eKind;
        double dFactor, dMinU;
        CHistoryCase expected;
    } cases[] = {
        {"settlement, SI", CRunHistoryKind::Settlement, 1.0, 50.0, {100, 2, 0.25, 200, 0.17, 50}},
        {"settlement, English",
         CRunHistoryKind::Settlement,
         kFt,
         50.0,
         {100 * kFt, 2 * kFt, 0.25 * kFt, 200, 0.17 * kFt, 50}},
        {"settlement keeps U above 100",
         CRunHistoryKind::Settlement,
         1.0,
         120.0,
         {100, 2, 0.25, 200, 0.17, 120}},
        {"staged, SI", CRunHistoryKind::Staged, 1.0, 50.0, {55, 0, 0.5, 200, 0.31, 50}},
        {"staged, U above 100 is 0",
         CRunHistoryKind::Staged,
         1.0,
         100.5,
         {55, 0, 0.5, 200, 0.31, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CHistoryCase row = LastRunCase(*pApp, c.eKind, RunInput(55.0, c.dMinU), c.dFactor);
        EXPECT_DOUBLE_EQ(row.dX, c.expected.dX);
        EXPECT_DOUBLE_EQ(row.dY, c.expected.dY);
        EXPECT_DOUBLE_EQ(row.dSc, c.expected.dSc);
        EXPECT_DOUBLE_EQ(row.dDays, c.expected.dDays);
        EXPECT_NEAR(row.dActual, c.expected.dActual, 1e-12);
        EXPECT_DOUBLE_EQ(row.dUave, c.expected.dUave);
    }
}

TEST(RunHistory, CommitsDisplayLengthsInMetresAndLeavesDaysAndDegreesAsTheyAre) {
    const auto pApp = RunProject();
    CHistoryRows rows = LoadHistory(*pApp, CRunHistoryKind::Settlement, kFt);
    ASSERT_TRUE(SaveCase(
        rows, 2, LastRunCase(*pApp, CRunHistoryKind::Settlement, RunInput(100.0, 50.0), kFt)));
    // What the grid shows: 0.25 m = 0.82021 ft, 0.17 m = 0.5577428 ft.
    EXPECT_NEAR(rows[1].dSc, 0.82021, 1e-9);
    EXPECT_NEAR(rows[1].dActual, 0.5577428, 1e-9);
    rows[1].sRemark = "embankment stage 1";
    CommitHistory(*pApp, CRunHistoryKind::Settlement, rows, kFt);
    EXPECT_NEAR(pApp->m_dSettleHistX[1], 100.0, 1e-12); // the run's node
    EXPECT_NEAR(pApp->m_dSettleHistSc[1], 0.25, 1e-12);
    EXPECT_NEAR(pApp->m_dSettleHistActual[1], 0.17, 1e-12);
    EXPECT_EQ(pApp->m_dSettleHistDays[1], 200.0);
    EXPECT_EQ(pApp->m_dSettleHistUave[1], 50.0);
    EXPECT_EQ(pApp->m_sSettleHistDesc[1], "embankment stage 1");
    // The other history is not touched.
    EXPECT_EQ(pApp->m_dStageHistX[1], 0.0);
    EXPECT_EQ(pApp->m_sStageHistDesc[1], "");

    // And back: the staged history of the same values loads in feet.
    CommitHistory(*pApp, CRunHistoryKind::Staged, rows, 1.0);
    const CHistoryRows again = LoadHistory(*pApp, CRunHistoryKind::Staged, kFt);
    EXPECT_NEAR(again[1].dX, 100.0 * kFt * kFt, 1e-9);
    EXPECT_EQ(again[1].dDays, 200.0);
    EXPECT_EQ(again[1].sRemark, "embankment stage 1");
}

// Rows 1..15 numbered by their X; row r has remark "r".
CHistoryRows NumberedRows() {
    CHistoryRows rows;
    for (int r = 0; r < kHistoryRows; ++r) {
        rows[r] = {r + 1.0, 1.0, 0.1, 10.0, 0.05, 40.0, std::to_string(r + 1)};
    }
    return rows;
}

TEST(RunHistory, OperationsOnCaseNumbers) {
    const CHistoryCase run{7.5, 2.0, 0.3, 30.0, 0.2, 60.0, "ignored"};
    const struct {
        const char* name;
        bool (*operation)(CHistoryRows&, const CHistoryCase&);
        bool bDone;
        // Expected X and remark of cases 3 and 7 afterwards; X 0 means empty.
        double dX3;
        const char* sRemark3;
        double dX7;
        const char* sRemark7;
    } cases[] = {
        {"save into an occupied case keeps its remark",
         [](CHistoryRows& r, const CHistoryCase& c) { return SaveCase(r, 3, c); }, true, 7.5, "3",
         7.0, "7"},
        {"save as case 0 stores nothing",
         [](CHistoryRows& r, const CHistoryCase& c) { return SaveCase(r, 0, c); }, false, 3.0, "3",
         7.0, "7"},
        {"save as case 16 stores nothing",
         [](CHistoryRows& r, const CHistoryCase& c) { return SaveCase(r, 16, c); }, false, 3.0, "3",
         7.0, "7"},
        {"move 3 to 7 overwrites 7 and empties 3",
         [](CHistoryRows& r, const CHistoryCase&) { return MoveCase(r, 3, 7); }, true, 0.0, " ",
         3.0, "3"},
        {"move onto its own number keeps the case",
         [](CHistoryRows& r, const CHistoryCase&) { return MoveCase(r, 3, 3); }, true, 3.0, "3",
         7.0, "7"},
        {"move to 16 does nothing",
         [](CHistoryRows& r, const CHistoryCase&) { return MoveCase(r, 3, 16); }, false, 3.0, "3",
         7.0, "7"},
        {"delete 7", [](CHistoryRows& r, const CHistoryCase&) { return DeleteCase(r, 7); }, true,
         3.0, "3", 0.0, " "},
        {"delete 0 does nothing",
         [](CHistoryRows& r, const CHistoryCase&) { return DeleteCase(r, 0); }, false, 3.0, "3",
         7.0, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHistoryRows rows = NumberedRows();
        EXPECT_EQ(c.operation(rows, run), c.bDone);
        EXPECT_EQ(rows[2].dX, c.dX3);
        EXPECT_EQ(rows[2].sRemark, c.sRemark3);
        EXPECT_EQ(rows[6].dX, c.dX7);
        EXPECT_EQ(rows[6].sRemark, c.sRemark7);
        EXPECT_EQ(IsEmptyCase(rows[2]), c.dX3 == 0.0);
        EXPECT_EQ(rows[0].dX, 1.0) << "other cases stay";
    }
    CHistoryRows rows = NumberedRows();
    ClearHistory(rows);
    for (const CHistoryCase& row : rows) {
        EXPECT_TRUE(IsEmptyCase(row));
        EXPECT_EQ(row.sRemark, " ");
    }
}

TEST(RunHistory, ACaseIsEmptyWhenNoNumberIsPositive) {
    EXPECT_TRUE(IsEmptyCase({}));
    EXPECT_TRUE(IsEmptyCase({-5.0, 0.0, -0.1, 0.0, 0.0, -1.0, "remark"}));
    EXPECT_FALSE(IsEmptyCase({0.0, 0.0, 0.0, 0.0, 0.0, 0.1, " "}));
    EXPECT_FALSE(IsEmptyCase({-1.0, 2.0, 0.0, 0.0, 0.0, 0.0, " "}));
}

TEST(RunHistory, TheLowestDegreeCountsConsolidatingLayersOnly) {
    auto pApp = std::make_unique<CVeldoApp>();
    pApp->m_nFoundLayers = 3;
    std::array<double, kMaxFoundLayers> u{};
    u = {70.0, 20.0, 90.0, 5.0}; // layer 4 lies beyond the layer count
    pApp->m_bLayerConsolidates.fill(0);
    EXPECT_EQ(MinConsolidatingLayerU(*pApp, u), 0.0) << "no layer consolidates";
    CProjectBuilder(*pApp).Consolidates(0).Consolidates(2).Consolidates(3);
    EXPECT_EQ(MinConsolidatingLayerU(*pApp, u), 70.0);
}

} // namespace
