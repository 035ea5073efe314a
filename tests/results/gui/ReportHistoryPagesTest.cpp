// The report's run histories: 15 rows each, empty rows shown as dashes, long remarks wrapped
// within the page's rule and the cases that no longer fit on further pages.
#include "results/gui/ReportViewTest.h"

#include "app/core/PrintSelection.h"

namespace {

using ReportHistoryPages = CReportViewTest;

constexpr int kRemarkX = 7400;
constexpr int kFirstCaseY = -2520;
constexpr int kLastLineY = -14280; // line 68; the footer's rules lie below it
constexpr int kFooterY = -14480;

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
            bStaged ? m_view.DrawStagedHistoryPage(dc, 0, 15)
                    : m_view.DrawSettlementHistoryPage(dc, 0, 15);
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
            DrawRoutine([this](CDC& dc) { m_view.DrawSettlementHistoryPage(dc, 0, 15); });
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
        DrawRoutine([this](CDC& dc) { m_view.DrawSettlementHistoryPage(dc, 0, 15); });
    EXPECT_EQ(TextAt(settlement, 1200, -1050),
              "HISTORY OF SETTLEMENT ANALYSES -- User input of Ue values");
    const CDCRecorder staged =
        DrawRoutine([this](CDC& dc) { m_view.DrawStagedHistoryPage(dc, 0, 15); });
    EXPECT_EQ(TextAt(staged, 1200, -1050), "HISTORY OF STAGED CONSTRUCTION");
    EXPECT_EQ(TextAt(staged, 7400, -2520), "Stage 1");
    EXPECT_EQ(TextAt(staged, 3400, -2100), "[ ft.]"); // English units by default
    EXPECT_EQ(TextAt(staged, 6400, -2100), "[ % ]");
}

// Gives case r of the settlement or the staged history a run's values and sRemark.
void SetCase(bool bStaged, int r, const std::string& sRemark) {
    (bStaged ? theApp.m_dStageHistSc : theApp.m_dSettleHistSc)[r] = 0.412;
    (bStaged ? theApp.m_dStageHistDays : theApp.m_dSettleHistDays)[r] = 365;
    (bStaged ? theApp.m_sStageHistDesc : theApp.m_sSettleHistDesc)[r] = sRemark;
}

// A case as a history page printed it: its number and line, and the lines of its remark.
struct CPrintedCase {
    int nCase = 0;
    int y = 0;
    std::vector<int> remarkYs;
    std::string sRemark; // the remark's lines joined by blanks
};

// The cases below a page's headings in drawing order, each with the remark texts drawn after
// its number.
std::vector<CPrintedCase> PrintedCases(const CDCRecorder& recorder) {
    std::vector<CPrintedCase> cases;
    for (const CDCRecord& record : recorder.Texts()) {
        const CPoint at = record.m_logical[0];
        if (at.y > kFirstCaseY || at.y <= kFooterY) {
            continue;
        }
        if (at.x == 600) {
            cases.push_back({std::stoi(record.m_sText.toStdString()), at.y, {}, {}});
        } else if (at.x == kRemarkX && !cases.empty()) {
            CPrintedCase& last = cases.back();
            last.sRemark += (last.remarkYs.empty() ? "" : " ") + record.m_sText.toStdString();
            last.remarkYs.push_back(at.y);
        }
    }
    return cases;
}

// The first case on the first line, each remark from its case's line down line by line, each
// case on the line after the last of the case before it, and all above the footer.
void ExpectCasesLineByLine(const std::vector<CPrintedCase>& cases, const std::string& sPage) {
    int yNext = kFirstCaseY;
    for (const CPrintedCase& c : cases) {
        EXPECT_EQ(c.y, yNext) << sPage << ", case " << c.nCase;
        for (std::size_t i = 0; i < c.remarkYs.size(); ++i) {
            EXPECT_EQ(c.remarkYs[i], c.y - 210 * static_cast<int>(i))
                << sPage << ", case " << c.nCase << " line " << i;
        }
        yNext = (c.remarkYs.empty() ? c.y : c.remarkYs.back()) - 210;
        EXPECT_GE(yNext + 210, kLastLineY) << sPage << ", case " << c.nCase;
    }
}

TEST_F(ReportHistoryPages, LongRemarkWrapsWithinTheRuleAndMovesTheNextCasesDown) {
    // Some 5400 twips of 190-twip Times, where x 7400 to the rule at 11200 leaves 3800.
    const std::string sLong =
        "Embankment raised in two stages with wick drains below the far ground, 2023";
    for (const bool bStaged : {false, true}) {
        const std::string sPage = bStaged ? "staged" : "settlement";
        theApp.ResetProjectData();
        SetCase(bStaged, 0, sLong);
        SetCase(bStaged, 1, "Case B");
        Prepare();
        const CDCRecorder recorder = DrawRoutine([this, bStaged](CDC& dc) {
            bStaged ? m_view.DrawStagedHistoryPage(dc, 0, 15)
                    : m_view.DrawSettlementHistoryPage(dc, 0, 15);
        });
        const std::vector<CPrintedCase> cases = PrintedCases(recorder);
        ASSERT_EQ(cases.size(), 15u) << sPage;
        EXPECT_GE(cases[0].remarkYs.size(), 2u) << sPage;
        EXPECT_EQ(cases[0].sRemark, sLong) << sPage;
        // A short remark is one text on its case's line, as ever.
        EXPECT_EQ(cases[1].remarkYs, std::vector<int>{cases[1].y}) << sPage;
        EXPECT_EQ(cases[1].sRemark, "Case B") << sPage;
        EXPECT_EQ(TextAt(recorder, 1400, cases[2].y), "---") << sPage;
        ExpectCasesLineByLine(cases, sPage);
        ExpectTextsApart(TextsOnLines(recorder, kFirstCaseY, kLastLineY), sPage);
    }
}

TEST_F(ReportHistoryPages, CasesThatNoLongerFitGoOnOnTheNextPage) {
    // 15 remarks of 40 words of some 650 twips each, five or so to a line: about 120 lines,
    // where a page holds 57.
    std::vector<std::string> remarks;
    for (int r = 1; r <= 15; ++r) {
        std::string sRemark = "case" + std::to_string(r) + "-word1";
        for (int w = 2; w <= 40; ++w) {
            sRemark += " case" + std::to_string(r) + "-word" + std::to_string(w);
        }
        remarks.push_back(sRemark);
    }
    for (const bool bStaged : {false, true}) {
        const std::string sKind = bStaged ? "staged" : "settlement";
        theApp.ResetProjectData();
        UntickAll();
        theApp.m_bPrintSection[bStaged ? kPrintStagedHistory : kPrintSettlementHistory] = 1;
        for (int r = 0; r < 15; ++r) {
            SetCase(bStaged, r, remarks[r]);
        }
        Prepare();
        // The empty input page first, then the history's.
        const int nPages = m_info.m_nMaxPage;
        EXPECT_GE(nPages, 3) << sKind;
        std::vector<CPrintedCase> printed;
        for (int n = 2; n <= nPages; ++n) {
            const std::string sPage = sKind + " page " + std::to_string(n);
            const CDCRecorder recorder = PrintPages(n, n);
            const std::vector<CDCRecord> titles = TextsStartingWith(recorder, "HISTORY OF");
            ASSERT_EQ(titles.size(), 1u) << sPage;
            EXPECT_EQ(titles[0].m_sText.endsWith("  (Continues)"), n > 2) << sPage;
            const std::vector<CPrintedCase> cases = PrintedCases(recorder);
            ASSERT_FALSE(cases.empty()) << sPage;
            ExpectCasesLineByLine(cases, sPage);
            ExpectTextsApart(TextsOnLines(recorder, kFirstCaseY, kLastLineY), sPage);
            printed.insert(printed.end(), cases.begin(), cases.end());
        }
        // Every case once, in order, with every word of its remark.
        ASSERT_EQ(printed.size(), 15u) << sKind;
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(printed[r].nCase, r + 1) << sKind;
            EXPECT_EQ(printed[r].sRemark, remarks[r]) << sKind << ", case " << r + 1;
        }
    }
}

} // namespace
