/*
 * Tests that print jobs and previews draw through a Windows-style device context. Ask shows the
 * print dialog, which a CModalRunner script answers, and returns a job only when the dialog is
 * accepted. The job's DC takes StartDoc, one StartPage/EndPage pair per page, then EndDoc, and its
 * pages are written to a PDF. Preview hands the paint callback a DC and shows the preview dialog,
 * which a script then closes.
 */
#include "platform/PrintJob.h"

#include "support/PrintToPdf.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PrintJob, PrintsPagesIntoPdf) {
    // These are plain TESTs without the scripted fixture, so each one resets the runner before it
    // registers its own scripts.
    CModalRunner::Reset();
    QTemporaryDir folder;
    const QString sPdf = folder.filePath("job.pdf");
    // The empty UnusedScripts check at the end shows that the print dialog was shown and this
    // script answered it.
    ExpectPrintToPdf(sPdf);
    std::unique_ptr<CPrintJob> pJob = CPrintJob::Ask(nullptr, {1, 2, 1, 2});
    ASSERT_NE(pJob, nullptr);
    CDC& dc = pJob->DC();
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    ASSERT_GT(dc.StartDoc("test"), 0);
    for (const char* pText : {"First page text", "Second page text"}) {
        dc.StartPage();
        // In MM_TWIPS there are 1440 twips to the inch and y grows upward, so TextOut(1440, -1440)
        // puts the text one inch right of and one inch below the origin. A height of -240 twips is
        // 12 points.
        dc.SetMapMode(MM_TWIPS);
        dc.SetViewportOrg(0, 0);
        CFont font;
        font.CreateFont(-240, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        dc.SelectObject(font);
        dc.TextOut(1440, -1440, pText);
        dc.EndPage();
    }
    EXPECT_GT(dc.EndDoc(), 0);

    // Two StartPage/EndPage pairs must give exactly two PDF pages, each with its own text.
    EXPECT_EQ(PdfPageCount(sPdf), 2);
    EXPECT_NE(PdfPageText(sPdf, 1).find("First page text"), std::string::npos);
    EXPECT_NE(PdfPageText(sPdf, 2).find("Second page text"), std::string::npos);
    EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
}

TEST(PrintJob, CancelledDialogGivesNoJob) {
    CModalRunner::Reset();
    CModalRunner::Expect("PrintDialog", [](QDialog& dialog) { dialog.reject(); });
    // A rejected print dialog gives a null job.
    EXPECT_EQ(CPrintJob::Ask(nullptr, {1, 1, 1, 1}), nullptr);
}

TEST(PrintJob, PreviewPaintsThroughTheDeviceContext) {
    CModalRunner::Reset();
    int nPainted = 0;
    CModalRunner::Expect("PrintPreview", [](QDialog& dialog) { dialog.reject(); });
    CPrintJob::Preview(nullptr, [&nPainted](CDC& dc) {
        dc.StartDoc("preview");
        dc.StartPage();
        dc.Rectangle(0, 0, 100, 100);
        dc.EndPage();
        dc.EndDoc();
        ++nPainted;
    });
    // The callback may be called more than once, so the test asks only for at least one call.
    EXPECT_GE(nPainted, 1);
}

// The preview records each page apart; a clip lifted on one page must not blank the next.
TEST(PrintJob, PreviewPagesAfterAClippedPageKeepTheirDrawing) {
    CModalRunner::Reset();
    bool bInked = false;
    CModalRunner::Expect("PrintPreview", [&bInked](QDialog& dialog) {
        auto* pPreview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pPreview, nullptr);
        pPreview->setViewMode(QPrintPreviewWidget::SinglePageView);
        // Preview pages are counted from 1, so page 2 is the unclipped one.
        pPreview->setCurrentPage(2);
        pPreview->fitInView();
        QCoreApplication::processEvents();
        const QImage picture = pPreview->grab().toImage();
        // The scan stops at the first pure black pixel. Any such pixel means the square was drawn.
        for (int y = 0; y < picture.height() && !bInked; ++y)
            for (int x = 0; x < picture.width() && !bInked; ++x)
                bInked = picture.pixel(x, y) == qRgb(0, 0, 0);
        dialog.reject();
    });
    CPrintJob::Preview(nullptr, [](CDC& dc) {
        dc.StartDoc("preview");
        dc.SetMapMode(MM_TWIPS);
        dc.SelectObject(CBrush(RGB(0, 0, 0)));
        for (const bool bClipped : {true, false}) {
            dc.StartPage();
            if (bClipped)
                dc.IntersectClipRect(0, 0, 1440, -1440);
            dc.Rectangle(0, 0, 5000, -5000);
            // The clip is lifted before EndPage, so the second page, drawn with no clip, must show
            // its whole 5000-twip square in the brush's black.
            dc.RemoveClip();
            dc.EndPage();
        }
        dc.EndDoc();
    });
    EXPECT_TRUE(bInked) << "the second page shows its black square";
}
