// The report's run histories: 15 rows each, empty rows shown as dashes.
#include "results/gui/ReportViewTest.h"

namespace {

using ReportHistoryPages = CReportViewTest;

constexpr int kValueColumns[] = {1400, 2400, 3400, 4400, 5400, 6400};

std::vector<std::string> RowTexts(const CDCRecorder& recorder, int nRow) {
    std::vector<std::string> texts;
    for (int x : kValueColumns) {
        texts.push_back(TextAt(recorder, x, -2520 - 210 * nRow));
    }
    texts.push_back(TextAt(recorder, 7400, -2520 - 210 * nRow));
    return texts;
}

TEST_F(ReportHistoryPages, FreshProjectShowsFifteenEmptyRows) {
    Prepare();
    for (const bool bStaged : {false, true}) {
        const CDCRecorder recorder = DrawRoutine([this, bStaged](CDC& dc) {
            bStaged ? m_view.DrawStagedHistoryPage(dc) : m_view.DrawSettlementHistoryPage(dc);
        });
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(TextAt(recorder, 600, -2520 - 210 * r), std::to_string(r + 1));
            EXPECT_EQ(RowTexts(recorder, r),
                      (std::vector<std::string>{"---", "---", "---", "---", "---", "---", ""}));
        }
        EXPECT_EQ(TextAt(recorder, 600, -2520 - 210 * 15), "");
    }
}

TEST_F(ReportHistoryPages, RowsWithAPositiveValuePrintInFull) {
    struct CCase {
        int nUnits;
        double dX, dY, dSc, dDays, dActual, dUave;
        std::vector<std::string> texts;
    };
    const CCase cases[] = {
        // Only X positive: the whole row with its description.
        {0, 12.5, 0, 0, 0, 0, 0, {"12.50", "0.00", "0.000", "0.0", "0.000", "0.0", "Case A"}},
        // Settled so far to three decimals, like Sc beside it.
        {0,
         10,
         2,
         0.412,
         365,
         0.17,
         41.26,
         {"10.00", "2.00", "0.412", "365.0", "0.170", "41.3", "Case A"}},
        // English: lengths and settlements in ft (x 3.28084), days and U-ave unchanged.
        {1,
         10,
         2,
         0.412,
         365,
         0.17,
         41.26,
         {"32.81", "6.56", "1.352", "365.0", "0.558", "41.3", "Case A"}},
        // A soft thick soil under a high load: settlements of 1e13 m keep to their 1000 twips,
        // where "10000000000000.000" would take some 1500, in exponent form of some 760.
        {0,
         10,
         2,
         1e13,
         365,
         1e13,
         41.26,
         {"10.00", "2.00", "1.000E+13", "365.0", "1.000E+13", "41.3", "Case A"}},
        // Nothing above zero: dashes, and no description.
        {0, 0, -1, 0, 0, -0.5, 0, {"---", "---", "---", "---", "---", "---", ""}},
    };
    for (const CCase& c : cases) {
        theApp.m_nUnits = c.nUnits;
        theApp.m_dSettleHistX[3] = c.dX;
        theApp.m_dSettleHistY[3] = c.dY;
        theApp.m_dSettleHistSc[3] = c.dSc;
        theApp.m_dSettleHistDays[3] = c.dDays;
        theApp.m_dSettleHistActual[3] = c.dActual;
        theApp.m_dSettleHistUave[3] = c.dUave;
        theApp.m_sSettleHistDesc[3] = "Case A";
        Prepare();
        const CDCRecorder recorder =
            DrawRoutine([this](CDC& dc) { m_view.DrawSettlementHistoryPage(dc); });
        EXPECT_EQ(RowTexts(recorder, 3), c.texts) << c.dX << " " << c.nUnits;
        EXPECT_EQ(TextAt(recorder, 1600, -2100), c.nUnits != 0 ? "[ ft.]" : "[ m.]");
    }
}

TEST_F(ReportHistoryPages, UserUe0MarksTheSettlementHistoryOnly) {
    theApp.m_nUe0Source = 1;
    theApp.m_dStageHistSc[0] = 0.3;
    theApp.m_sStageHistDesc[0] = "Stage 1";
    Prepare();
    const CDCRecorder settlement =
        DrawRoutine([this](CDC& dc) { m_view.DrawSettlementHistoryPage(dc); });
    EXPECT_EQ(TextAt(settlement, 1200, -1050),
              "HISTORY OF SETTLEMENT ANALYSES -- User input of Ue values");
    const CDCRecorder staged = DrawRoutine([this](CDC& dc) { m_view.DrawStagedHistoryPage(dc); });
    EXPECT_EQ(TextAt(staged, 1200, -1050), "HISTORY OF STAGED CONSTRUCTION");
    EXPECT_EQ(TextAt(staged, 7400, -2520), "Stage 1");
    EXPECT_EQ(TextAt(staged, 3400, -2100), "[ ft.]"); // English units by default
    EXPECT_EQ(TextAt(staged, 6400, -2100), "[ % ]");
}

} // namespace
