// The soil colour dialogs as a user drives them: a row button, a click on the palette, the
// defaults, the colour file and OK or Cancel.
#include "app/gui/kit/CColorSoilsEmbankDlg.h"
#include "app/gui/kit/CColorSoilsFoundDlg.h"

#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

namespace {

// Row k's button is kFirstRowButton + k, for the ten rows 0 to 9.
constexpr int kFirstRowButton = 1041;
// The hint picture shows only while a row waits for a palette pick.
constexpr int kHintPicture = 1120;
constexpr int kSaveForNew = 1108;
constexpr int kRetrieveSaved = 1109;
constexpr int kDefault = 1004;

class ColorSoilsDialogs : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        // The colour file is written in this folder. It is created here so that a save succeeds,
        // unlike the missing folder that FailedSaveIsReported uses.
        theApp.m_sAppDataDir = m_folder.File("data");
        std::filesystem::create_directories(theApp.m_sAppDataDir);
    }

    // Clicks the palette cell of the code, in the middle of its drawn swatch.
    static void PickCode(CColorSoilsDlg& dlg, int nCode) {
        // Codes from 10 up fill the palette ten to a row, so code 33 is row 2, column 3. The
        // geometry is built from the dialog's current size so the click matches what was drawn;
        // the bounds hold the x limits at indexes 0 and 2 and the y limits at 1 and 3.
        const CPaletteGeometry geometry{dlg.width(), dlg.height()};
        const auto bounds = geometry.SwatchBounds((nCode - 10) / 10, (nCode - 10) % 10);
        QTest::mouseClick(&dlg, Qt::LeftButton, {},
                          QPoint((bounds[0] + bounds[2]) / 2, (bounds[1] + bounds[3]) / 2));
    }

    CTestFolder m_folder;
};

TEST_F(ColorSoilsDialogs, PickOnThePaletteGivesTheRowItsColourOnOk) {
    // Code 0 has no colour name, so row 3 shows an empty text and keeps 0 through OK.
    theApp.m_nFoundColor[3] = 0;
    CModalRunner::Expect("IDD_COLOR_SOILS_FOUND", [](QDialog& dialog) {
        auto& dlg = static_cast<CColorSoilsDlg&>(dialog);
        dlg.repaint();
        EXPECT_EQ(dlg.m_sRowColor[0], "Brown2");
        EXPECT_EQ(dlg.m_sRowColor[3], "");
        EXPECT_FALSE(dlg.GetDlgItem(kHintPicture)->isVisible());
        Click(dlg, kFirstRowButton + 1);
        EXPECT_EQ(dlg.m_nSelectedRow, 1);
        EXPECT_TRUE(dlg.GetDlgItem(kHintPicture)->isVisible());
        // Picking a cell gives the row its colour name, ends the pick and hides the hint again.
        PickCode(dlg, 33);
        EXPECT_EQ(dlg.m_sRowColor[1], "Red4");
        EXPECT_EQ(dlg.m_nSelectedRow, -1);
        EXPECT_FALSE(dlg.GetDlgItem(kHintPicture)->isVisible());
        // A click beside the palette ends a pick without a colour.
        Click(dlg, kFirstRowButton + 2);
        QTest::mouseClick(&dlg, Qt::LeftButton, {}, QPoint(dlg.width() - 2, dlg.height() / 2));
        EXPECT_EQ(dlg.m_nSelectedRow, -1);
        EXPECT_EQ(dlg.m_sRowColor[2], "Brown7");
        Click(dlg, IDOK);
    });
    CColorSoilsFoundDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // OK copies the rows' codes into the project: row 1 now holds 33, row 2 keeps 16 (Brown7) and
    // row 3 keeps 0.
    EXPECT_EQ(theApp.m_nFoundColor, (std::array<int, 10>{11, 33, 16, 0, 18, 19, 15, 10, 13, 14}));
}

TEST_F(ColorSoilsDialogs, DefaultThenCancelLeavesTheProject) {
    theApp.m_nEmbankColor.fill(30);
    CModalRunner::Expect("IDD_COLOR_SOILS_EMBANK", [](QDialog& dialog) {
        auto& dlg = static_cast<CColorSoilsDlg&>(dialog);
        // Default replaces every row's text, but Cancel keeps the project's codes of 30.
        Click(dlg, kDefault);
        EXPECT_EQ(dlg.m_sRowColor[9], "Gray10");
        Click(dlg, IDCANCEL);
    });
    CColorSoilsEmbankDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_nEmbankColor[0], 30);
}

TEST_F(ColorSoilsDialogs, EmbankmentWordingFollowsTheGeometryType) {
    const struct {
        int nGeometryType;
        const char* sTitle;
        const char* sSecondLabel;
    } cases[] = {{1, "Setting Colors of Embankment Soil Layer", "Embankment layer #2,12"},
                 {2, "Setting Colors of Embankment Soil Layer", "Embankment layer #2,12"},
                 {0, "Setting Colors of Footings", "Footings number #2,12"},
                 {-1, "Setting Colors of Footings", "Footings number #2,12"}};
    // Each case scripts one modal and then runs the dialog, so each iteration uses its own script.
    for (const auto& c : cases) {
        theApp.m_nGeometryType = c.nGeometryType;
        CModalRunner::Expect("IDD_COLOR_SOILS_EMBANK", [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.sTitle);
            EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1262)->text(), c.sSecondLabel);
            Click(static_cast<CDialog&>(dialog), IDCANCEL);
        });
        CColorSoilsEmbankDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(ColorSoilsDialogs, SavedColoursComeBackAndAMissingFileGivesTheDefaults) {
    theApp.m_nFoundColor.fill(0);
    CModalRunner::Expect("IDD_COLOR_SOILS_FOUND", [](QDialog& dialog) {
        auto& dlg = static_cast<CColorSoilsDlg&>(dialog);
        // No file yet: the defaults.
        Click(dlg, kRetrieveSaved);
        EXPECT_EQ(dlg.m_sRowColor[1], "Brown6");
        // Row 0 takes code 45. The saved file keeps that code through Default, and Retrieve brings
        // back Blue6.
        Click(dlg, kFirstRowButton);
        PickCode(dlg, 45);
        Click(dlg, kSaveForNew);
        Click(dlg, kDefault);
        Click(dlg, kRetrieveSaved);
        EXPECT_EQ(dlg.m_sRowColor[0], "Blue6");
        Click(dlg, IDCANCEL);
    });
    CColorSoilsFoundDlg dlg;
    dlg.DoModal();
    std::ifstream file(theApp.m_sAppDataDir + "/ColorFnd.INF", std::ios::binary);
    std::string sFirst;
    // getline stops at the newline, so the CR that remains shows the file's lines end in CR LF.
    // The first line is row 0's code.
    std::getline(file, sFirst);
    EXPECT_EQ(sFirst, "45\r");
    // Cancel leaves the project's codes at 0, even though the file holds 45.
    EXPECT_EQ(theApp.m_nFoundColor[0], 0);
}

TEST_F(ColorSoilsDialogs, FailedSaveIsReported) {
    // This folder is never created, so the save fails and a message box must appear; the scripted
    // OK closes it.
    theApp.m_sAppDataDir = m_folder.File("missing");
    CModalRunner::Expect("IDD_COLOR_SOILS_EMBANK", [](QDialog& dialog) {
        Click(static_cast<CDialog&>(dialog), kSaveForNew);
        Click(static_cast<CDialog&>(dialog), IDCANCEL);
    });
    CModalRunner::Expect("MessageBox", AnswerBox(QMessageBox::Ok));
    CColorSoilsEmbankDlg dlg;
    dlg.DoModal();
}

// Every text of both dialogs shows whole, in either wording of the embankment dialog (the
// longest row texts are those of row 10), and the rows stay clear of their swatches and of the
// palette.
TEST_F(ColorSoilsDialogs, EveryTextFitsItsControlAndTheRowsClearTheSwatches) {
    const struct {
        const char* sName;
        int nGeometryType;
    } cases[] = {
        {"IDD_COLOR_SOILS_FOUND", 1}, {"IDD_COLOR_SOILS_EMBANK", 1}, {"IDD_COLOR_SOILS_EMBANK", 0}};
    for (const auto& c : cases) {
        theApp.m_nGeometryType = c.nGeometryType;
        CModalRunner::Expect(c.sName, [&c](QDialog& dialog) {
            auto& dlg = static_cast<CColorSoilsDlg&>(dialog);
            for (const QWidget* pControl : dlg.findChildren<QWidget*>()) {
                const auto* pButton = qobject_cast<const QPushButton*>(pControl);
                const auto* pLabel = qobject_cast<const QLabel*>(pControl);
                // The & only marks a button's mnemonic and is not drawn, so it is removed before
                // measuring.
                const QString sText = pButton  ? pButton->text().remove('&')
                                      : pLabel ? pLabel->text()
                                               : QString();
                if (sText.isEmpty())
                    continue;
                // A button's bevel and margins take a few pixels on either side.
                const int nRoom = pControl->contentsRect().width() - (pButton ? 8 : 0);
                EXPECT_LE(QFontMetrics(pControl->font()).horizontalAdvance(sText), nRoom)
                    << c.sName << " " << c.nGeometryType << ": " << sText.toStdString();
                // Each control must also lie wholly inside the dialog.
                EXPECT_TRUE(dlg.rect().contains(pControl->geometry())) << sText.toStdString();
            }
            const CPaletteGeometry geometry{dlg.width(), dlg.height()};
            // The left x of the palette area, at index 0, bounds the right edge of each row
            // button.
            const int nPaletteLeft = geometry.PaletteArea()[0];
            for (int k = 0; k < 10; ++k) {
                const QWidget* pButton = dlg.GetDlgItem(kFirstRowButton + k);
                EXPECT_LT(pButton->geometry().right(), nPaletteLeft) << k;
            }
            for (const QLabel* pLabel : dlg.findChildren<QLabel*>()) {
                // The labels with a '#' are the row labels, such as Embankment layer #2,12. Each
                // must end before the first row swatch starts.
                if (pLabel->text().contains("#")) {
                    EXPECT_LT(pLabel->geometry().right(), geometry.RowSwatchBounds(0)[0])
                        << pLabel->text().toStdString();
                }
            }
            Click(dlg, IDCANCEL);
        });
        // The scripted name must be the one the dialog opens under, so the class follows the
        // case's name.
        if (std::string(c.sName) == "IDD_COLOR_SOILS_FOUND") {
            CColorSoilsFoundDlg dlg;
            dlg.DoModal();
        } else {
            CColorSoilsEmbankDlg dlg;
            dlg.DoModal();
        }
    }
}

} // namespace
