// Exports A (drain results), K (total settlements), C and H (undrained strength). The expected
// lines are the layouts written out by hand with the numbers as printf writes them in the C
// locale; English values are the SI ones x 3.28084 ft per m and x 20.8846 lb/ft² per kPa.
#include "results/core/StagedResultTables.h"
#include "support/ProjectBuilder.h"
#include "support/StrengthResults.h"

#include "staged/core/StagedSession.h"
#include "support/TimeRateFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// Two layers: the first consolidates with drains through it, the second neither. Stage 1 of a
// staged run: areas 120 at t0 and 30 at t10 against the reference 120, so Uv = 75 %; the opener
// hands over Uh 40 % and Uave 1 - 0.25 x 0.6 = 85 %; Sc-ult 0.5 m.
std::unique_ptr<CVeldoApp> DrainProject(int nUnits) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).Units(nUnits).FoundationLayers(2).Consolidates(0);
    a.m_bPvdInstalled[0] = 1;
    a.m_bPvdInstalled[1] = 1; // not shown: the layer does not consolidate
    a.m_dStageUeArea[0][0][0] = 120.0;
    a.m_dStageUeArea[0][0][10] = 30.0;
    a.m_dStageUeAreaRef[0][0] = 120.0;
    a.m_dStageLayerSc[0] = 0.5;
    return pApp;
}

CPvdResults DrainResults(double dScAtTime) {
    CPvdResults r;
    r.m_shown = {1, 1, 0};
    r.m_dDays = 103.0;
    r.m_dUh[0] = 40.0;
    r.m_dUCombined[0] = 85.0;
    r.m_dScAtTime[0] = dScAtTime;
    return r;
}

TEST(PvdResultsExport, WritesConsolidatingLayersAndNotApplicableRows) {
    const auto pSi = DrainProject(0);
    const std::vector<std::string> text =
        PvdResultsExport(*pSi, DrainResults(0.425), CExportKind::Text);
    const std::vector<std::string> expectedText = {
        "    Results of Condolidation After 103.0 days.   (With PVD's)",
        "  " + std::string(70, '='),
        " ",
        std::string(85, '-'),
        "   Layer         PVD installed         Uv        Uh        Uave.   Sc-ult     Sc(t)",
        " Undergoing      Through Layer:",
        "Consolidation",
        "    NO / YES         NO / YES          [%]       [%]        [%]      [m]       [m] ",
        std::string(85, '-'),
        "   1   YES             YES             75.00     40.00     85.00     0.500     0.425",
        "   2    NO             N/A              N/A       N/A       N/A       N/A       N/A "};
    EXPECT_EQ(text, expectedText);

    // In feet: Sc-ult 0.5 x 3.28084 = 1.64042; Sc(t) comes in display units already.
    const auto pEnglish = DrainProject(1);
    const std::vector<std::string> sheet =
        PvdResultsExport(*pEnglish, DrainResults(1.394), CExportKind::Spreadsheet);
    const std::vector<std::string> expectedSheet = {
        "\tResults of Condolidation After 103.0 days.   (With PVD's)",
        "  " + std::string(70, '='),
        " ",
        "----------\t----------\t----------\t----------\t----------\t----------\t----------\t------"
        "-"
        "---",
        "Layer\tLayer\tPVD installed\tUv\tUh\tUave.\tSc-ult\tSc(t)",
        "  #\tUndergoing\tThrough Layer:",
        "\tConsolidation",
        "\tNO/YES\tNO/YES\t[%]\t[%]\t[%]\t[ft]\t[ft] ",
        "----------\t----------\t----------\t----------\t----------\t----------\t----------\t------"
        "-"
        "---",
        " 1\tYES\tYES\t             75.00\t     40.00\t     85.00\t     1.640\t     1.394",
        " 2\tNO\tN/A\tN/A \tN/A \tN/A \tN/A \tN/A "};
    EXPECT_EQ(sheet, expectedSheet);
}

TEST(PvdResultsExport, LowestVerticalDegreeSkipsLayersWithoutPressure) {
    const auto pApp = DrainProject(0);
    const CConsolidationShown stage1{1, 1, 0};
    // Layer 2 has no areas: it counts 100 and the clay's 75 % is the lowest.
    EXPECT_DOUBLE_EQ(LowestVerticalDegree(*pApp, stage1), 75.0);
    // Fully consolidated: 100.
    pApp->m_dStageUeArea[0][0][10] = 0.0;
    EXPECT_DOUBLE_EQ(LowestVerticalDegree(*pApp, stage1), 100.0);
    // Stage 2 of the same layer has no reference area: Uv 0 although stage 1 had one.
    pApp->m_dStageUeArea[1][0][0] = 50.0;
    EXPECT_EQ(PvdVerticalDegrees(*pApp, {1, 2, 0})[0], 0.0);
}

// A time-rate run: layer 1's isochrone areas fall by a tenth of the first at every tabulated
// time (U = 10 k %), layer 2 has none. Sc-ult 0.2 m at the node, 0.3 m from user pressures.
std::unique_ptr<CVeldoApp> TimeRateProject(int nUnits) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).Units(nUnits).FoundationLayers(2);
    for (std::size_t k = 0; k < 11; ++k)
        a.m_dUeArea[0][k] = 100.0 - 10.0 * static_cast<double>(k);
    a.m_dLayerSc[0][0] = 0.2;
    a.m_dLayerScUserUe[0] = 0.3;
    return pApp;
}

TEST(LayerDegree, TimeRateDegreeIsZeroWithoutInitialPressure) {
    const auto pApp = TimeRateProject(0);
    const CConsolidationShown timeRate{0, 1, 0};
    // 100 - 100 x 45.4588 / 200 = 77.2706 %.
    pApp->m_dUeArea[0][0] = 200.0;
    pApp->m_dUeArea[0][3] = 45.4588;
    EXPECT_NEAR(LayerDegree(*pApp, timeRate, 0, 3).value_or(0.0), 77.2706, 1e-9);
    pApp->m_dUeArea[0][0] = 0.00001;
    pApp->m_dUeArea[0][3] = 0.0;
    EXPECT_EQ(LayerDegree(*pApp, timeRate, 0, 3).value_or(0.0), 0.0);
}

TEST(TotalSettlementsExport, TextEndsWithTheTotalsOfAllLayers) {
    const auto pApp = TimeRateProject(0);
    const CConsolidationShown timeRate{0, 1, 0};
    // S = 0.2 x 10 k / 100 = 0.02 k m.
    const std::string sClay = "    0.0000    0.0200    0.0400    0.0600    0.0800    0.1000"
                              "    0.1200    0.1400    0.1600    0.1800    0.2000";
    const std::vector<std::string> expected = {
        "    Time-Rate: Cumulative settlement of all consolidating layers.",
        "  " + std::string(80, '='),
        " ",
        "   " + std::string(111, '-'),
        "       t0        t1        t2        t3        t4        t5        t6        t7        t8"
        "        t9        t10  ",
        sClay,
        Repeat("    0.0000", 11),
        "",
        "",
        "Total:",
        sClay};
    EXPECT_EQ(
        TotalSettlementsExport(TotalSettlements(*pApp, timeRate), timeRate, CExportKind::Text),
        expected);
}

TEST(TotalSettlementsExport, SpreadsheetOfUserPressuresInFeetHasNoTotals) {
    const auto pApp = TimeRateProject(1);
    const CConsolidationShown userUe{0, 1, 1};
    const std::vector<std::string> lines =
        TotalSettlementsExport(TotalSettlements(*pApp, userUe), userUe, CExportKind::Spreadsheet);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "\tTime-Rate: Cumulative settlement of all consolidating layers.");
    EXPECT_EQ(lines[1], "\t" + std::string(80, '='));
    EXPECT_EQ(lines[3], "\t" + Repeat("----------\t", 10) + "----------");
    EXPECT_EQ(lines[4], "\tt0\tt1\tt2\tt3\tt4\tt5\tt6\tt7\tt8\tt9\tt10");
    // 0.3 m x 3.28084 = 0.984252 ft: t1 0.0984, t2 0.1969, t10 0.9843.
    EXPECT_EQ(lines[5].substr(0, 34), "\t    0.0000\t    0.0984\t    0.1969\t");
    EXPECT_EQ(lines[5].substr(lines[5].size() - 11), "    0.9843\t");
    EXPECT_EQ(lines[6], "\t" + Repeat("    0.0000\t", 11));
}

TEST(TotalSettlementsExport, TwoStagesOfClay4EndAtTheSettlementsReached) {
    // The two-stage Clay-4 run (30 kPa, then 50 kPa, 103 days each): the settlements reached at
    // the end of the stages, worked out independently, are 0.378961 m and 0.574146 m.
    CClay4 f;
    f.app->m_nEmbankLayers = 3;
    f.app->m_dSettleFromX = 100.0;
    auto s = std::make_unique<CStagedSession>(*f.app, f.stress, f.ui);
    // Stage 2 measures its degree against a reference area that counts what stage 1 reached, so
    // its t0 is where stage 1 ended.
    const char* const starts[] = {"    0.0000", "    0.3790"};
    const char* const ends[] = {"    0.3790", "    0.5741"};
    for (int i = 0; i < 2; ++i) {
        const double dDSz = i == 0 ? 30.0 : 50.0;
        f.stress.m_fnDSz = [dDSz](double, double, double) { return dDSz; };
        s->m_nTopLoadLayer = i;
        s->m_dStageDaysEdit = 103.0;
        ASSERT_EQ(s->OnCalculateStage(), CStagedSession::EStageOutcome::Computed);
        const CConsolidationShown stage{1, i + 1, 0};
        const std::vector<std::string> lines =
            TotalSettlementsExport(TotalSettlements(*f.app, stage), stage, CExportKind::Text);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0], "    Cumulative settlement of all consolidating layers.");
        EXPECT_EQ(lines[1], "    Staged Construction: Tabulated Results (Stage # " +
                                std::to_string(i + 1) + ")");
        EXPECT_EQ(lines[6].substr(0, 10), starts[i]);
        EXPECT_EQ(lines[6].substr(100), ends[i]);
        EXPECT_EQ(lines[7], Repeat("    0.0000", 11)); // the sand
        EXPECT_EQ(lines[11], lines[6]);
        s->OnNextStep([] {});
    }
}

// Layer 1 of the last run: two depth points at 99.95 and 99.85 m with Su = 10 + k + p kPa at
// time k and point p; every interval 2 steps of 0.5 day, so the days are k (plus the start of
// the stage).
std::unique_ptr<CVeldoApp> StrengthProject(int nUnits, int bCaret) {
    auto pApp = NewProject();
    CVeldoApp& a = *pApp;
    CProjectBuilder(a).Units(nUnits).CaretLabels(bCaret).FoundationLayers(2).Consolidates(0);
    SetLayerOneStrength(a, 99.95, 99.85);
    return pApp;
}

TEST(ShearTableExport, TextWithoutDrainsHasTheDaysOfTheStage) {
    const auto pApp = StrengthProject(0, 0);
    const std::string sDashes = "   " + std::string(125, '-');
    const std::string sTimes = std::string(24, ' ') + "t0        t1        t2        t3        t4"
                                                      "        t5        t6        t7        t8"
                                                      "        t9        t10  ";
    const std::vector<std::string> expected = {
        "   Undrained Shear Strength Distribution  (Stage # 3)",
        "\tFor Layer Number 1",
        "  " + std::string(80, '='),
        " ",
        sDashes,
        sTimes,
        "        Total number",
        "         of days      200.0     201.0     202.0     203.0     204.0     205.0     206.0"
        "     207.0     208.0     209.0     210.0",
        "",
        sDashes,
        "            Z [m]                Undrained Shear Strength, Su [kPa] at the following "
        "time intervals:",
        sTimes,
        sDashes,
        "      1     99.95     10.00     11.00     12.00     13.00     14.00     15.00     16.00"
        "     17.00     18.00     19.00     20.00",
        "      2     99.85     11.00     12.00     13.00     14.00     15.00     16.00     17.00"
        "     18.00     19.00     20.00     21.00"};
    EXPECT_EQ(ShearTableExport(*pApp, 1, 3, false, CExportKind::Text), expected);
}

TEST(ShearTableExport, SpreadsheetWithoutDrainsOfATimeRateRunInFeet) {
    const auto pApp = StrengthProject(1, 1);
    const std::vector<std::string> lines =
        ShearTableExport(*pApp, 1, -1, false, CExportKind::Spreadsheet);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "\tUndrained Shear Strength Distribution");
    EXPECT_EQ(lines[4], Repeat("----------\t", 13));
    EXPECT_EQ(lines[5], "\t\tt0\tt1\tt2\tt3\tt4\tt5\tt6\tt7\tt8\tt9\tt10");
    EXPECT_EQ(lines[6], "\tTotal number");
    // t0's day in the cell of t0, the third.
    EXPECT_EQ(lines[7], "\tof days\t       0.0\t       1.0\t       2.0\t       3.0\t       4.0\t"
                        "       5.0\t       6.0\t       7.0\t       8.0\t       9.0\t      10.0\t");
    EXPECT_EQ(lines[10], "\tZ [ft]\t\tUndrained Shear Strength, Su [lb/ft^2] at the following time "
                         "intervals:");
    // 99.95 x 3.28084 = 327.92 ft; 10 x 20.8846 = 208.85, 20 x 20.8846 = 417.69 lb/ft².
    EXPECT_EQ(lines[13].substr(0, 36), " 1\t    327.92\t    208.85\t    229.73\t");
    EXPECT_EQ(lines[13].substr(lines[13].size() - 11), "    417.69\t");
}

TEST(ShearTableExport, WithDrainsStartAndEndOnly) {
    const auto pSi = StrengthProject(0, 0);
    const std::vector<std::string> expectedText = {
        "    Undrained Shear Strength Distribution  (Stage # 2)",
        "    For Layer Number 1",
        "  " + std::string(41, '='),
        " ",
        std::string(48, '-'),
        "                      Undrained Shear Strength,",
        "                              Su  [ kPa ]",
        "     #            Z         Start       End",
        "                 [m] ",
        std::string(48, '-'),
        "      1          99.95       10.00     20.00",
        "      2          99.85       11.00     21.00"};
    EXPECT_EQ(ShearTableExport(*pSi, 1, 2, true, CExportKind::Text), expectedText);

    // 99.95 ft x 3.28084 = 327.919958, 99.85 x 3.28084 = 327.591874; Su 208.846, 417.692,
    // 229.7306 and 438.5766 lb/ft².
    const auto pEnglish = StrengthProject(1, 0);
    const std::vector<std::string> expectedSheet = {
        "\tUndrained Shear Strength Distribution",
        "\tFor Layer Number 1",
        "  " + std::string(35, '='),
        " ",
        "----------\t----------\t----------\t----------",
        "\t\tUndrained Shear Strength,",
        "\t\t     Su  [ lb/ft\u00B2 ]",
        "#\tZ\tStart\tEnd",
        "\t[ft]",
        "----------\t----------\t----------\t----------",
        " 1\t         327.92\t      208.85\t    417.69",
        " 2\t         327.59\t      229.73\t    438.58"};
    const std::vector<std::string> sheet =
        ShearTableExport(*pEnglish, 1, -1, true, CExportKind::Spreadsheet);
    EXPECT_EQ(sheet, expectedSheet);
    // The superscript is one byte in the file.
    EXPECT_NE(ExportBytes(sheet).find("\t\t     Su  [ lb/ft\xB2 ]\r\n"), std::string::npos);
}

} // namespace
