// The report's print driver: the planned pages printed in order with their header and footer,
// the plan kept for the whole job, and the page layout of the header and footer.
#include "results/gui/report/CVeldoView.h"

#include "app/core/AscTime.h"
#include "app/core/PrintSelection.h"
#include "results/gui/ReportViewTest.h"
#include "results/gui/ResultsKept.h"
#include "results/gui/report/ReportPage.h"

#include <QPageSize>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using ReportView = CReportViewTest;

// The project of the ten-page report: every tick, 2 foundation and 2 embankment layers, 5
// phreatic points of a complex 2D section, and the current results of an immediate run of 1
// node and a one-dimensional run of 5.
void SetTenPageProject() {
    for (int& bTicked : theApp.m_bPrintSection) {
        bTicked = 1;
    }
    theApp.m_nGeometryType = 1;
    theApp.m_bComplexGeometry = 1;
    theApp.m_nFoundLayers = 2;
    theApp.m_nEmbankLayers = 2;
    theApp.m_nPhreaticPoints = 5;
    theApp.m_bCalcElastic = 1;
    KeepImmediateResults(theApp, 1);
    KeepUltimateResults(theApp, 5);
}

TEST_F(ReportView, PrintsTheTenPagesWithTheirNumbersRightAligned) {
    SetTenPageProject();
    Prepare();
    ASSERT_EQ(m_info.m_nMaxPage, 10);
    const CDCRecorder recorder = PrintPages(1, 10);

    EXPECT_EQ(PdfPageCount(PdfPath()), 10);
    EXPECT_NE(CommandOutput("pdfinfo '" + PdfPath().toStdString() + "'").find("612 x 792 pts"),
              std::string::npos)
        << "US Letter";
    const std::vector<CDCRecord> numbers = TextsStartingWith(recorder, "Page ");
    ASSERT_EQ(numbers.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(numbers[n - 1].m_sText.toStdString(), "Page " + std::to_string(n) + " of  10");
    }
    const CDCRecord& third = numbers[2];
    EXPECT_EQ(third.m_logical[0].y, -14650);
    EXPECT_EQ(third.m_logical[0].x + TextWidth(third), 11100);
    // The PDF reader may fold the two blanks into one.
    EXPECT_THAT(PdfPageText(PdfPath(), 3), ::testing::ContainsRegex("Page 3 of +10"));
    // Each page opens with its frame: the printable area of the Letter page in twips.
    const CDCRecord& frame = recorder.m_records.front();
    EXPECT_EQ(frame.m_eOp, CDCOp::Rectangle);
    EXPECT_EQ(frame.m_logical[0], (CPoint{0, 0}));
    EXPECT_EQ(frame.m_logical[1], (CPoint{11520, -15120}));
}

bool IsPageFrame(const CDCRecord& record) {
    return record.m_eOp == CDCOp::Rectangle && record.m_logical[0] == CPoint{0, 0};
}

// On every paper the report fits, each page holds the texts, rules and pictures at the places
// Letter has them, all inside the printable area; only the frame (and the geometry drawing cut
// to it) ends where a paper narrower than Letter ends. Frames: Letter's printable area with
// quarter-inch margins is 8 in = 11520 twips wide; A4's, 595 points (11900 twips) less a quarter
// inch on the left and a sixth of an inch on the right, 11900 - 360 - 240 = 11300 twips.
TEST_F(ReportView, PrintsOnThePaperChosenWithTheLettersLayout) {
    SetTenPageProject();
    Prepare();
    const CDCRecorder letter = PrintPages(1, 10);
    const struct {
        QPageSize::PageSizeId eId;
        int nFrameRight;
    } cases[] = {{QPageSize::Letter, 11520}, {QPageSize::A4, 11300}, {QPageSize::Legal, 11520}};
    for (const auto& c : cases) {
        const QPageSize paper(c.eId);
        SCOPED_TRACE(paper.name().toStdString());
        const QString sPdf = m_folder.filePath(paper.key() + ".pdf");
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setPageLayout(ReportPageLayout(paper));
        SetPdfOutput(*m_pPrinter, sPdf, 600);
        const CDCRecorder recorder = PrintPages(1, 10);

        EXPECT_EQ(PdfPageCount(sPdf), 10);
        const QSizeF points = PdfPageSize(sPdf);
        EXPECT_NEAR(points.width(), paper.size(QPageSize::Point).width(), 0.5);
        EXPECT_NEAR(points.height(), paper.size(QPageSize::Point).height(), 0.5);
        ASSERT_EQ(recorder.m_records.size(), letter.m_records.size());
        for (std::size_t i = 0; i < recorder.m_records.size(); ++i) {
            const CDCRecord& r = recorder.m_records[i];
            const CDCRecord& l = letter.m_records[i];
            ASSERT_EQ(r.m_eOp, l.m_eOp) << i;
            EXPECT_EQ(r.m_sText, l.m_sText) << i;
            if (IsPageFrame(r)) {
                EXPECT_NEAR(r.m_logical[1].x, c.nFrameRight, 1) << i;
                EXPECT_EQ(r.m_logical[1].y, -15120) << i;
                continue;
            }
            EXPECT_EQ(r.m_logical, l.m_logical) << i << " " << r.m_sText.toStdString();
            ASSERT_EQ(r.m_clip.has_value(), l.m_clip.has_value()) << i;
            if (r.m_clip) {
                EXPECT_NEAR(r.m_clip->right, c.nFrameRight, 1) << i;
                continue; // cut to the frame
            }
            // Inside the frame, and so inside the printable area: rules, boxes and texts.
            for (const CPoint& point : r.m_logical) {
                EXPECT_GE(point.x, 0) << i;
                EXPECT_LE(point.x, c.nFrameRight - 1) << i;
                EXPECT_LE(point.y, 0) << i;
                EXPECT_GE(point.y, -15120) << i;
            }
            if (r.m_eOp == CDCOp::TextOut) {
                EXPECT_LE(r.m_logical[0].x + TextWidth(r), c.nFrameRight - 1)
                    << r.m_sText.toStdString();
            }
        }
    }
}

TEST(ReportPaper, FitsTheCommonPapersItIsOfferedOn) {
    for (const QPageSize& paper : ReportPapers()) {
        EXPECT_TRUE(ReportPaperFits(paper)) << paper.name().toStdString();
        EXPECT_EQ(ReportPageLayout(paper).orientation(), QPageLayout::Portrait);
    }
    EXPECT_EQ(ReportPapers().front(), QPageSize(QPageSize::Letter));
    // Narrower than 208 mm (A5 148 mm, B5 176 mm, Executive 7.25 in) or shorter than 278 mm
    // (Quarto 275 mm).
    for (QPageSize::PageSizeId eId :
         {QPageSize::A5, QPageSize::B5, QPageSize::Executive, QPageSize::Quarto}) {
        EXPECT_FALSE(ReportPaperFits(QPageSize(eId))) << eId;
    }
}

TEST_F(ReportView, PrintsOnlyThePagesChosen) {
    SetTenPageProject();
    Prepare();
    const CDCRecorder recorder = PrintPages(9, 10);
    EXPECT_EQ(PdfPageCount(PdfPath()), 2);
    const std::vector<CDCRecord> numbers = TextsStartingWith(recorder, "Page ");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].m_sText, "Page 9 of  10");
    EXPECT_EQ(TextsAt(recorder, 1200, -1050),
              (std::vector<std::string>{"HISTORY OF SETTLEMENT ANALYSES",
                                        "HISTORY OF STAGED CONSTRUCTION"}));
}

TEST_F(ReportView, KeepsThePlanOfTheJobWhenTheProjectChanges) {
    UntickAll();
    theApp.m_bPrintSection[kPrintFoundationTable] = 1;
    theApp.m_nFoundLayers = 2;
    theApp.m_nFoundPtsSaved[0] = 30;
    theApp.m_nFoundPtsSaved[1] = 30;
    Prepare();
    ASSERT_EQ(m_info.m_nMaxPage, 3); // input page, soil 1, soil 2
    // A plan made now would put both soils on page 2 and have no page 3.
    theApp.m_nFoundPtsSaved[0] = 10;
    theApp.m_bPrintSection[kPrintFoundationTable] = 0;
    const CDCRecorder recorder = PrintPages(2, 3);
    EXPECT_EQ(TextsStartingWith(recorder, "Page ")[1].m_sText, "Page 3 of  3");
    // Page 2 holds soil 1 only and page 3 soil 2, each on the first line of its page; soil 2
    // does not follow soil 1's ten points on page 2.
    EXPECT_EQ(TextsAt(recorder, 600, -2310), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TextAt(recorder, 600, ReportLineY(22)), "");
}

TEST_F(ReportView, HeaderAndFooterCarryTitlePathAndTime) {
    UntickAll();
    theApp.m_sProjectTitle = "Levee 3";
    std::string sPath = "/home/engineer/";
    while (sPath.size() < 101) {
        sPath += "x";
    }
    theApp.m_sFilePath = sPath;
    m_services.m_clock.m_now = std::chrono::system_clock::from_time_t(1760000000);
    const std::time_t now = 1760000000;
    std::tm local{};
    localtime_r(&now, &local);
    Prepare();
    const CDCRecorder recorder = PrintPages(1, 1);

    std::string sBand = "Version 2.0 ";
    for (int i = 0; i < 21; ++i) {
        sBand += "Veldo Version 2.0 ";
    }
    for (int y : {-20, -550, -14500, -15050}) {
        EXPECT_EQ(TextAt(recorder, 500, y), sBand) << y;
    }
    EXPECT_EQ(TextAt(recorder, 600, -180),
              "Veldo -- Stress and Settlement Analysis under Embankment Loading");
    EXPECT_EQ(TextAt(recorder, 600, -400), "Present Date/Time:  " + AscTimeText(local));
    EXPECT_EQ(TextAt(recorder, 600, -14650), "Levee 3");
    // Right-aligned at 11100: the title in the header, and the path shortened to 3 + 5 + 90.
    for (const auto& [sText, y] :
         {std::pair<std::string, int>{"Levee 3", -180}, {"/ho....." + sPath.substr(11), -400}}) {
        const std::vector<CDCRecord> texts = TextsStartingWith(recorder, sText);
        const auto at = std::find_if(texts.begin(), texts.end(),
                                     [y](const CDCRecord& r) { return r.m_logical[0].y == y; });
        ASSERT_NE(at, texts.end()) << sText;
        EXPECT_EQ(at->m_sText.toStdString(), sText);
        EXPECT_EQ(at->m_logical[0].x + TextWidth(*at), 11100) << sText;
    }
    // Rules of the header and the footer, from x 500 to 11200.
    std::vector<int> rules;
    for (const CDCRecord& record : recorder.m_records) {
        if (record.m_eOp == CDCOp::LineTo) {
            EXPECT_EQ(record.m_logical[0].x, 500);
            EXPECT_EQ(record.m_logical[1].x, 11200);
            rules.push_back(record.m_logical[0].y);
        }
    }
    EXPECT_EQ(rules,
              (std::vector<int>{0, -10, -610, -620, -14490, -14480, -15100, -15110, -15120}));
}

} // namespace
