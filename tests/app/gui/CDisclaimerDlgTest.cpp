/*
 * Prints the disclaimer through a recording device context and checks its title and the row of
 * each paragraph line. It then prints from the dialog's print button into a PDF and reads the text
 * back.
 */
#include "app/gui/CDisclaimerDlg.h"

#include "support/PrintToPdf.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CDisclaimerDlg, PrintsTitleAndParagraphsOnTheirRows) {
    QTemporaryDir folder;
    CDisclaimerDlg disclaimer;
    const CDCRecorder recorder = RecordPdfPrint(folder.filePath("disclaimer.pdf"), 600,
                                                [&](CDC& dc) { return disclaimer.PrintTo(dc); });
    // Font MulDiv(10, 600, 72) = 83 px; L = trunc(1.25 x 83) = 103; M = trunc(3.75 x 83) = 311.
    const std::vector<CDCRecord> texts = recorder.Texts();
    ASSERT_EQ(texts.size(), 23u);
    EXPECT_EQ(texts[0].m_sText, "D I S C L A I M E R");
    // The title sits on row 1, one line step down.
    EXPECT_EQ(texts[0].m_logical, (std::vector<CPoint>{{933, 103}}));
    EXPECT_EQ(texts[0].m_nFontPixels, 83);
    std::vector<int> rows;
    for (size_t i = 1; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].m_logical.front().x, 311);
        // Each body line starts at the margin M, and its y is a whole number of line steps, so y /
        // 103 is its row.
        EXPECT_EQ(texts[i].m_logical.front().y % 103, 0);
        rows.push_back(texts[i].m_logical.front().y / 103);
    }
    // Rows 9 and 20 stay blank between the three paragraphs. That gives 7 + 10 + 5 = 22 lines,
    // which with the title make the 23 texts.
    const std::vector<int> expectedRows = {2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25};
    EXPECT_EQ(rows, expectedRows);
}

TEST(CDisclaimerDlg, PrintButtonWritesOnePageWithTheTitle) {
    CModalRunner::Reset();
    QTemporaryDir folder;
    const QString sPdf = folder.filePath("disclaimer.pdf");
    CModalRunner::Expect("IDD_DISCLAIMER", [](QDialog& dialog) {
        // Button 1315 prints into the file that ExpectPrintToPdf names.
        GetDlgItem<QPushButton>(dialog, 1315)->click();
        GetDlgItem<QPushButton>(dialog, IDOK)->click();
    });
    ExpectPrintToPdf(sPdf);
    CDisclaimerDlg disclaimer;
    EXPECT_EQ(disclaimer.DoModal(), IDOK);
    EXPECT_EQ(disclaimer.windowTitle(), "D I S C L A I M E R");
    EXPECT_EQ(PdfPageCount(sPdf), 1);
    const std::string sText = PdfPageText(sPdf, 1);
    EXPECT_NE(sText.find("D I S C L A I M E R"), std::string::npos);
    EXPECT_NE(sText.find("\"AS IS\""), std::string::npos);
    EXPECT_NE(sText.find("merchantability"), std::string::npos);
}
