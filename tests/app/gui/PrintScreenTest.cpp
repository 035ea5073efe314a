#include "app/gui/kit/PrintScreen.h"

#include "app/core/VeldoApp.h"
#include "platform/CDialog.h"
#include "platform/ModalRunner.h"
#include "platform/Services.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> ReadAll(const std::string& sPath) {
    std::ifstream in(sPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// A drawing dialog: a grey client area of 60 x 40 pixels.
class CDrawingWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::gray); }
};

class PrintScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CModalRunner::Reset();
        m_sSavedFolder = theApp.m_sAppDataDir;
        m_sSavedFlag = theApp.m_sShowMsPaintNote;
        theApp.m_sAppDataDir = m_folder.path().toStdString();
        m_window.resize(60, 40);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    void TearDown() override {
        theApp.m_sAppDataDir = m_sSavedFolder;
        theApp.m_sShowMsPaintNote = m_sSavedFlag;
        EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
    }
    std::string FileOf(char cLetter) const {
        return theApp.m_sAppDataDir + "/TemporaryFile" + std::string(1, cLetter) + ".bmp";
    }
    // Answers the next save-file dialog by typing the path into its file-name field.
    static void ExpectSaveAs(const std::string& sPath, bool bAccept) {
        CModalRunner::Expect("SaveFileDialog", [sPath, bAccept](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(sPath));
            bAccept ? dialog.accept() : dialog.reject();
        });
    }
    // Answers the next message box and keeps its text.
    void ExpectMessage() {
        CModalRunner::Expect("MessageBox", [this](QDialog& box) {
            m_sMessage = static_cast<QMessageBox&>(box).text().toStdString();
            box.done(QMessageBox::Ok);
        });
    }

    CServiceDoubles m_services;
    QTemporaryDir m_folder;
    CDrawingWindow m_window;
    std::string m_sMessage;
    std::string m_sSavedFolder;
    std::string m_sSavedFlag;
};

// Pixel (x, y) counted from the top of a 24-bit DIB, read straight from its bytes: rows are
// stored bottom first, each padded to 4 bytes, colours in blue-green-red order.
QColor DibPixel(const CDib& dib, int x, int y) {
    const uint32_t nRowBytes = (dib.Width() * 3 + 3) / 4 * 4;
    const size_t nAt = 40 + static_cast<size_t>(dib.Height() - 1 - y) * nRowBytes + 3 * x;
    return QColor(dib.Block()[nAt + 2], dib.Block()[nAt + 1], dib.Block()[nAt]);
}

} // namespace

TEST(DibFromImage, StoresRowsBottomFirstInBlueGreenRed) {
    // 5 x 3 pixels (rows padded to 16 bytes): red left column, blue elsewhere, green top row.
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 3; ++y) {
        image.setPixelColor(0, y, QColor(255, 0, 0));
    }
    for (int x = 0; x < 5; ++x) {
        image.setPixelColor(x, 0, QColor(0, 255, 0));
    }
    const CDib dib = DibFromImage(image);
    EXPECT_EQ(dib.Width(), 5);
    EXPECT_EQ(dib.Height(), 3);
    EXPECT_EQ(dib.BitCount(), 24);
    EXPECT_EQ(DibPixel(dib, 3, 0), QColor(0, 255, 0));
    EXPECT_EQ(DibPixel(dib, 0, 2), QColor(255, 0, 0));
    EXPECT_EQ(DibPixel(dib, 4, 2), QColor(0, 0, 255));
}

TEST(PrintScreenRect, AppliesEachLettersFractionsOfTheClientSize) {
    struct Case {
        char cLetter;
        int W, H;
        CRect expected; // Python: int(fraction * size) for each corner
    };
    const Case cases[] = {
        {'A', 700, 500, {0, 0, 700, 500}},  {'B', 700, 500, {0, 0, 700, 500}},
        {'C', 700, 500, {0, 0, 700, 500}},  {'D', 700, 500, {7, 25, 693, 450}},
        {'E', 700, 500, {7, 75, 448, 500}}, {'F', 700, 500, {7, 25, 448, 500}},
        {'G', 700, 500, {7, 25, 448, 500}}, {'D', 333, 20, {3, 1, 329, 18}},
        {'E', 333, 20, {3, 3, 213, 20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintScreenRect(c.cLetter, c.W, c.H), c.expected) << c.cLetter << c.W;
    }
}

TEST_F(PrintScreenFixture, CapturesThenShowsNoticeThenWritesThenOpens) {
    theApp.m_sShowMsPaintNote = "SHOW";
    bool bFileExistedDuringNotice = true;
    CModalRunner::Expect("IDD_SHOW_NOSHOW_MSPAINT", [&](QDialog& notice) {
        bFileExistedDuringNotice = std::filesystem::exists(FileOf('A'));
        GetDlgItem<QPushButton>(notice, IDOK)->click();
    });
    PrintScreen(m_window, 'A', 60, 40);

    EXPECT_FALSE(bFileExistedDuringNotice);
    const std::vector<uint8_t> bytes = ReadAll(FileOf('A'));
    ASSERT_EQ(bytes.size(), 54u + 60 * 3 * 40); // rows of 180 bytes need no padding
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(Le32(bytes, 18), 60);
    EXPECT_EQ(Le32(bytes, 22), 40);
    EXPECT_EQ(m_services.m_shell.m_paths, std::vector<std::string>{FileOf('A')});
}

TEST_F(PrintScreenFixture, FractionalLetterWritesItsOwnFileWithoutNoticeWhenTurnedOff) {
    theApp.m_sShowMsPaintNote = "NOSHOW"; // no script: a notice would fail the test
    PrintScreen(m_window, 'E', 60, 40);
    const std::vector<uint8_t> bytes = ReadAll(FileOf('E'));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(Le32(bytes, 18), 38 - 0); // int(0.64 * 60) - int(0.01 * 60) = 38 - 0
    EXPECT_EQ(Le32(bytes, 22), 40 - 6); // 40 - int(0.15 * 40)
    EXPECT_EQ(m_services.m_shell.m_paths, std::vector<std::string>{FileOf('E')});
}

// Whether the desktop refuses at once or a viewer fails later, the box names the file written.
TEST_F(PrintScreenFixture, ReportsAViewerThatCannotOpenWithThePathOfTheFileWritten) {
    theApp.m_sShowMsPaintNote = "NOSHOW";
    const struct {
        bool bResult;
        bool bOpened;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        m_services.m_shell.m_bResult = c.bResult;
        m_services.m_shell.m_bOpened = c.bOpened;
        m_sMessage.clear();
        ExpectMessage();
        PrintScreen(m_window, 'B', 60, 40);
        ASSERT_TRUE(std::filesystem::path(FileOf('B')).is_absolute());
        EXPECT_TRUE(std::filesystem::exists(FileOf('B')));
        // The full path on a line of its own; the sentences around it wrap to the box.
        const std::string sPathLine = "\n" + FileOf('B') + "\n";
        const std::size_t nAt = m_sMessage.find(sPathLine);
        ASSERT_NE(nAt, std::string::npos) << m_sMessage;
        EXPECT_EQ(std::count(m_sMessage.begin(), m_sMessage.end(), '\n'), 2) << m_sMessage;
        EXPECT_THAT(m_sMessage.substr(0, nAt), ::testing::HasSubstr("written to the bitmap file"));
    }
}

TEST_F(PrintScreenFixture, FailedCaptureOrWriteIsReportedAndOpensNothingStale) {
    theApp.m_sShowMsPaintNote = "NOSHOW";
    // An older capture lies in the folder; an empty client area captures nothing.
    std::ofstream(FileOf('C')) << "old picture";
    ExpectMessage();
    PrintScreen(m_window, 'C', 0, 40);
    EXPECT_EQ(m_sMessage, "Veldo could not capture the drawing of this window.");
    EXPECT_TRUE(m_services.m_shell.m_paths.empty());

    // A data folder that does not exist: the file cannot be created.
    theApp.m_sAppDataDir = m_folder.filePath("missing").toStdString();
    ExpectMessage();
    PrintScreen(m_window, 'C', 60, 40);
    EXPECT_EQ(m_sMessage.rfind("Veldo could not write the captured drawing to the file\n", 0), 0u);
    EXPECT_TRUE(m_services.m_shell.m_paths.empty());
}

TEST_F(PrintScreenFixture, CaptureToFileWritesTheChosenFileOrNothing) {
    const std::string sChosen = m_folder.filePath("section.bmp").toStdString();
    ExpectSaveAs(sChosen, true);
    CaptureToBitmapFile(m_window, 60, 40);
    const std::vector<uint8_t> bytes = ReadAll(sChosen);
    ASSERT_EQ(bytes.size(), 54u + 60 * 3 * 40);
    EXPECT_TRUE(m_services.m_shell.m_paths.empty());

    const std::string sCancelled = m_folder.filePath("cancelled.bmp").toStdString();
    ExpectSaveAs(sCancelled, false);
    CaptureToBitmapFile(m_window, 60, 40);
    EXPECT_FALSE(std::filesystem::exists(sCancelled));
}
