/*
 * Prints the company contact card through a recording device context and checks where each text
 * row lands, then drives the card's dialog so its print button prints once into a PDF and once
 * into a cancelled print dialog. The card's text is checked against the kMaker constants, so the
 * constants and the card must change together.
 */
#include "app/gui/CAboutCompanyDlg.h"

#include "support/PrintToPdf.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CAboutCompanyDlg, PrintsCardAt600DpiWithItsLineSteps) {
    QTemporaryDir folder;
    const QString sPdf = folder.filePath("card.pdf");
    CAboutCompanyDlg card;
    const CDCRecorder recorder =
        RecordPdfPrint(sPdf, 600, [&](CDC& dc) { return card.PrintTo(dc); });
    // Font MulDiv(10, 600, 54) = 111 px; line step trunc(1.25 x 111) = 138; rows 1 to 13.
    const std::vector<CDCRecord> texts = recorder.Texts();
    ASSERT_EQ(texts.size(), 10u);
    struct Expected {
        int x, y;
        const char* pStart;
    };
    // Each y is a row number times the line step of 138: 966 is row 7 and 1380 is row 10, so rows
    // 6, 9 and 11 stay blank. The two rules start at x 300 and the other rows at 500.
    const Expected expected[] = {
        {300, 138, "-----"},          {500, 276, kMakerName},       {500, 414, kMakerStreet},
        {500, 552, kMakerCity},       {500, 690, kMakerCountry},    {500, 966, "Telephone:   "},
        {500, 1104, "Fax:         "}, {500, 1380, "Email:       "}, {500, 1656, "Web site:    "},
        {300, 1794, "-----"},
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].m_logical, (std::vector<CPoint>{{expected[i].x, expected[i].y}}));
        // On every row the device point is the logical one moved 100 px right and 100 px down.
        EXPECT_EQ(texts[i].m_device,
                  (std::vector<QPoint>{{expected[i].x + 100, expected[i].y + 100}}));
        EXPECT_TRUE(texts[i].m_sText.startsWith(QString::fromUtf8(expected[i].pStart)));
        EXPECT_EQ(texts[i].m_nFontPixels, 111);
        EXPECT_EQ(texts[i].m_nTextAlign, TA_BASELINE);
        EXPECT_EQ(texts[i].m_font.m_nWeight, FW_NORMAL);
    }
    EXPECT_EQ(texts.front().m_sText, QString(60, QChar('-')));
    EXPECT_EQ(texts[5].m_sText, QString("Telephone:   ") + kMakerTelephone);
    EXPECT_EQ(PdfPageCount(sPdf), 1);
}

TEST(CAboutCompanyDlg, PrintButtonPrintsOnePageOrNothingWhenCancelled) {
    CModalRunner::Reset();
    QTemporaryDir folder;
    const QString sPdf = folder.filePath("card.pdf");
    CModalRunner::Expect("IDD_ABOUT_COMPANY", [](QDialog& card) {
        // The first click prints into the PDF that ExpectPrintToPdf scripts. The second meets the
        // print dialog that is rejected, so the file keeps one page.
        GetDlgItem<QPushButton>(card, 1315)->click();
        GetDlgItem<QPushButton>(card, 1315)->click();
        GetDlgItem<QPushButton>(card, IDOK)->click();
    });
    ExpectPrintToPdf(sPdf);
    CModalRunner::Expect("PrintDialog", [](QDialog& dialog) { dialog.reject(); });
    CAboutCompanyDlg card;
    EXPECT_EQ(card.DoModal(), IDOK);
    EXPECT_EQ(card.windowTitle(), "About  Quarn Engineering");
    EXPECT_EQ(PdfPageCount(sPdf), 1);
    const std::string sText = PdfPageText(sPdf, 1);
    EXPECT_NE(sText.find(kMakerStreet), std::string::npos);
    EXPECT_NE(sText.find(kMakerEmail), std::string::npos);
    // Each scripted dialog was used, which shows the second click did reach the print dialog.
    EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
}
