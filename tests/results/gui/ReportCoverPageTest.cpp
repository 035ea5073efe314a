// The report's cover page: the title block, the identification, the wrapped description with
// the company block below it, the file and the kind of analysis, and the logo.
#include "app/core/BmpFile.h"
#include "results/gui/ReportViewTest.h"
#include "results/gui/report/CDibBitmap.h"
#include "results/gui/report/ReportPage.h"

namespace {

using ReportCoverPage = CReportViewTest;

// The 70-character first word and the five b's make a description that breaks into two lines, so
// the company block sits one line lower than a one-line description would put it; an empty second
// project number still leaves its separator, as "P-12 - " shows.
TEST_F(ReportCoverPage, PlacesTheCompanyBlockBelowTheDescription) {
    theApp.m_sProjectTitle = "Levee 3";
    theApp.m_sProjectNumber = "P-12";
    theApp.m_sProjectNumber2 = "";
    theApp.m_sProjectDescription = std::string(70, 'a') + " " + std::string(5, 'b');
    theApp.m_sCompanyName = "Ground Works";
    theApp.m_sCompanyStreet = "1 Quay";
    theApp.m_sCompanyAddress3 = "X"; // one character: not printed
    theApp.m_sCompanyCity = "Delft";
    theApp.m_sCompanyState = "ZH";
    theApp.m_sCompanyZip = "2611";
    theApp.m_sCompanyEmail = "office@example.org";
    // The page shortens this path: the expected text keeps the first 10 characters, then " .....
    // ", then the last 50.
    theApp.m_sFilePath = "/data/" + std::string(55, 'p'); // 61 characters
    theApp.m_sProjectDate = "Mon Mar  2 10:00:00 2026";
    theApp.m_nGeometryType = 2;
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawProjectIdentificationPage(dc); });

    EXPECT_EQ(TextAt(recorder, 1200, -4830), "PROJECT IDENTIFICATION");
    EXPECT_EQ(TextAt(recorder, 3000, -5250), "Levee 3");
    EXPECT_EQ(TextAt(recorder, 3000, -5460), "P-12 - ");
    EXPECT_EQ(TextAt(recorder, 1200, -6510), "Description:");
    // Two description lines (32, 33): the company block counts from line 33.
    EXPECT_EQ(TextAt(recorder, 2000, ReportLineY(32)), std::string(70, 'a'));
    EXPECT_EQ(TextAt(recorder, 2000, ReportLineY(33)), "bbbbb");
    // Expected texts are given by x and report line, and ReportLineY turns each line into its y,
    // so a shift of the whole block shows as every entry failing by the same number of lines.
    const struct {
        int x, nLine;
        std::string sText;
    } lines[] = {
        {1200, 35, "Company's information:"},
        {1200, 37, "Name:"},
        {3000, 37, "Ground Works"},
        {1200, 38, "Street:"},
        {3000, 39, "Delft, ZH  2611"},
        {1200, 40, "Telephone #:"},
        {1200, 42, "E-Mail:"},
        {3000, 42, "office@example.org"},
        {1200, 44, "Original file path and name:"},
        {4000, 44, "/data/pppp ..... " + std::string(50, 'p')},
        {1200, 45, "Original date and time of creating this file:"},
        {6000, 45, "Mon Mar  2 10:00:00 2026"},
        {1200, 48, "GEOMETRY:"},
        {3000, 48, " Analysis of a 3D-Approximate geometry"},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(TextAt(recorder, line.x, ReportLineY(line.nLine)), line.sText) << line.sText;
    }
    // Any text added to or dropped from the page changes this count, so a new field on the cover
    // needs it raised.
    EXPECT_EQ(TextsOf(recorder).size(), 33u) << "no address line, nothing else";

    // The title centred over the page: (11500 - width - 300) / 2.
    const std::vector<CDCRecord> titles = TextsStartingWith(recorder, "Levee 3");
    ASSERT_FALSE(titles.empty());
    // Both forms give the same value, since (11500 - w - 300) / 2 = (11200 - w) / 2; a title 2000
    // twips wide would start at x 4600.
    EXPECT_EQ(titles[0].m_logical[0], (CPoint{(11200 - TextWidth(titles[0])) / 2, -3300}));
    EXPECT_EQ(titles[0].m_font.m_nHeight, 400);
}

TEST_F(ReportCoverPage, AnEmptyDescriptionMovesTheCompanyUp) {
    theApp.m_sProjectDescription.clear();
    theApp.m_sCompanyAddress3 = "Unit 4";
    Prepare();
    const CDCRecorder recorder =
        DrawRoutine([this](CDC& dc) { m_view.DrawProjectIdentificationPage(dc); });
    EXPECT_EQ(TextAt(recorder, 1200, -6930), "Company's information:");
    EXPECT_EQ(TextAt(recorder, 1200, ReportLineY(35)), "Name:");
    EXPECT_EQ(TextAt(recorder, 3000, ReportLineY(37)), "Unit 4");
    EXPECT_EQ(TextAt(recorder, 1200, ReportLineY(39)), "Telephone #:");
}

// The logo needs both the flag and a path to a readable BMP; a cleared flag, a missing file or an
// empty path each leaves no bitmap record.
TEST_F(ReportCoverPage, DrawsTheLogoOnlyWhenAskedAndReadable) {
    CDib dib = CDib::Create(4, 2, 24);
    dib.SetPixelRgb(0, 0, 255, 0, 0);
    const std::string sLogo = m_folder.filePath("logo.bmp").toStdString();
    ASSERT_EQ(WriteDibToBmpFile(&dib, sLogo), kBmpWritten);
    const struct {
        int bPrintLogo;
        std::string sPath;
        bool bDrawn;
    } cases[] = {
        {1, sLogo, true},
        {0, sLogo, false},
        {1, m_folder.filePath("missing.bmp").toStdString(), false},
        {1, "", false},
    };
    // The view is prepared once, and each case changes only the logo fields before drawing again.
    Prepare();
    for (const auto& c : cases) {
        theApp.m_bPrintLogo = c.bPrintLogo;
        theApp.m_sLogoPath = c.sPath;
        const CDCRecorder recorder =
            DrawRoutine([this](CDC& dc) { m_view.DrawProjectIdentificationPage(dc); });
        std::vector<CDCRecord> bitmaps;
        for (const CDCRecord& record : recorder.m_records) {
            if (record.m_eOp == CDCOp::Bitmap) {
                bitmaps.push_back(record);
            }
        }
        ASSERT_EQ(bitmaps.size(), c.bDrawn ? 1u : 0u) << c.bPrintLogo << " " << c.sPath;
        if (c.bDrawn) {
            // Stretched into x 600 to 11100, y -700 to -2800.
            EXPECT_EQ(bitmaps[0].m_logical, (std::vector<CPoint>{{600, -700}, {11100, -2800}}));
        }
        // The heading keeps -4830 in every case, so the logo never moves the text.
        EXPECT_EQ(TextAt(recorder, 1200, -4830), "PROJECT IDENTIFICATION");
    }
}

TEST(DibBitmap, DrawsTheBitmapItReadStretchedIntoTheRectangle) {
    CDib dib = CDib::Create(2, 1, 24);
    dib.SetPixelRgb(0, 0, 255, 0, 0);
    dib.SetPixelRgb(1, 0, 0, 0, 255);
    QTemporaryDir folder;
    const std::string sPath = folder.filePath("two.bmp").toStdString();
    ASSERT_EQ(WriteDibToBmpFile(&dib, sPath), kBmpWritten);

    CDibBitmap bitmap;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(&image);
    EXPECT_FALSE(bitmap.Draw(dc, 0, 0, 20, 10)) << "nothing loaded";
    ASSERT_TRUE(bitmap.Load(sPath));
    // Upside down in the arguments still stands upright; each source pixel covers half.
    EXPECT_TRUE(bitmap.Draw(dc, 0, 10, 20, -10));
    // Row 5 is the middle of the 10-pixel height; x 2 lies in the left half, which source pixel 0
    // (red) covers, and x 17 in the right half of pixel 1 (blue), so a mirrored draw would swap
    // the colours.
    EXPECT_EQ(image.pixelColor(2, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(17, 5), QColor(0, 0, 255));
    // A failed Load empties the bitmap even after an earlier one succeeded.
    EXPECT_FALSE(bitmap.Load(folder.filePath("missing.bmp").toStdString()));
    EXPECT_TRUE(bitmap.IsEmpty());
}

} // namespace
