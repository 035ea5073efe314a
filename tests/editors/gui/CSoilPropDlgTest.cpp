// The soil property grids: the values and headings shown, what OK writes back and Cancel leaves,
// and the consolidation data opened from the picture column.
#include "app/core/AppMessages.h"
#include "app/core/VeldoApp.h"
#include "editors/gui/CSoilPropEmbankDlg.h"
#include "editors/gui/CSoilPropFoundDlg.h"
#include "support/EditorDialogTest.h"
#include "support/InputEditorDoubles.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// The grid's control id in both soil dialogs; Grid looks it up in whichever dialog the script was
// handed.
constexpr int kGrid = 1030;
// Worked example: the default 20 kN/m3 shows as 20 x 6.365627 = 127.31 lb/ft3, and 100 lb/ft3
// typed back is stored as 100 / 6.365627, about 15.71 kN/m3.
constexpr double kPcf = 6.365627; // lb/ft3 per kN/m3

class SoilPropDlg : public CEditorDialogTest {
protected:
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, kGrid); }
    // Reads the text as displayed, so tests check rounding and decimals rather than the stored
    // value; the item is dereferenced unchecked, so the cell must hold one.
    static QString Shown(QDialog& dialog, int nRow, int nColumn) {
        return Grid(dialog).TableWidget()->item(nRow, nColumn)->text();
    }
    // Unit labels live in the horizontal header, so this is where the unit switch and the caret
    // flag show.
    static QString Heading(QDialog& dialog, int nColumn) {
        return Grid(dialog).TableWidget()->horizontalHeaderItem(nColumn)->text();
    }
};

TEST_F(SoilPropDlg, EnglishUnitWeightsShowInPoundsAndAreStoredInKilonewtons) {
    theApp.m_nUnits = 1;
    theApp.m_sFoundDescription[1] = "Soft clay";
    CModalRunner::Expect("IDD_SOIL_PROP_FOUND", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Soil Properties of Foundation");
        // The default project has two foundation soils, one row each.
        ASSERT_EQ(Grid(dialog).GetRows().GetCount(), 2);
        EXPECT_EQ(Shown(dialog, 0, 0), "127.31"); // 20 x 6.365627
        // Column 1 holds a picture rather than a number; the last test presses it to open the
        // consolidation data.
        EXPECT_TRUE(Grid(dialog).GetCells().GetCell(0, 1).GetValue().IsPicture());
        EXPECT_EQ(Shown(dialog, 0, 2), "0.300");
        EXPECT_EQ(Shown(dialog, 1, 3), "Soft clay");
        TypeIntoCell(Grid(dialog), 1, 0, "100");
        TypeIntoCell(Grid(dialog), 1, 2, "0.45");
        TypeIntoCell(Grid(dialog), 1, 3, "Stiff clay");
        Click(dialog, IDOK);
    });
    CSoilPropFoundDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Compared with a tolerance because the stored value comes from a division; row 0 was never
    // edited and must still read its default 20.
    EXPECT_NEAR(theApp.m_dFoundUnitWeight[1], 100.0 / kPcf, 1e-12);
    EXPECT_NEAR(theApp.m_dFoundUnitWeight[0], 20.0, 1e-12);
    EXPECT_EQ(theApp.m_dFoundPoisson[1], 0.45);
    EXPECT_EQ(theApp.m_sFoundDescription[1], "Stiff clay");
    EXPECT_TRUE(m_pDoc->IsModified());
}

// The flag is not read as a plain bool: 0 and -1 both give the superscript, while 1 and 2 give the
// caret form.
TEST_F(SoilPropDlg, UnitLabelsAreSuperscriptForFlagsZeroAndMinusOne) {
    const struct {
        int nUnits;
        int bCaret;
        const char* pHeading;
    } cases[] = {
        {0, 0, "Unit\nWeight ,\nGamma\n[ kN/m \u00B3 ]"},
        {0, -1, "Unit\nWeight ,\nGamma\n[ kN/m \u00B3 ]"},
        {0, 1, "Unit\nWeight ,\nGamma\n[ kN/m^3 ]"},
        {1, -1, "Unit\nWeight ,\nGamma\n[ lb/ft \u00B3 ]"},
        {1, 2, "Unit\nWeight ,\nGamma\n[ lb/ft^3 ]"},
    };
    // Each pass queues one script and runs one dialog, so every case is checked in its own modal
    // run.
    for (const auto& c : cases) {
        theApp.m_nUnits = c.nUnits;
        theApp.m_bCaretUnitLabels = c.bCaret;
        CModalRunner::Expect("IDD_SOIL_PROP_EMBANK", [&c](QDialog& dialog) {
            EXPECT_EQ(Heading(dialog, 0).toStdString(), c.pHeading) << c.bCaret;
            // The description heading stays the same whatever the units or flag.
            EXPECT_EQ(Heading(dialog, 1), "D E S C R I P T I O N");
            Press(dialog, Qt::Key_Escape);
        });
        CSoilPropEmbankDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(SoilPropDlg, CancelAfterEditingLeavesPropertiesAndTheModifiedFlag) {
    CModalRunner::Expect("IDD_SOIL_PROP_EMBANK", [](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 0, "18.5");
        Click(dialog, IDCANCEL);
    });
    CSoilPropEmbankDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The typed 18.5 never reaches the project; the default 20 remains.
    EXPECT_EQ(theApp.m_dEmbankUnitWeight[0], 20.0);
    EXPECT_FALSE(m_pDoc->IsModified());
}

// With no layers the grid has no rows, yet OK is still a confirmation: the project is marked
// changed even though no value moves.
TEST_F(SoilPropDlg, NoEmbankmentLayersGiveAnEmptyGridThatOkStillConfirms) {
    theApp.m_nEmbankLayers = 0;
    theApp.m_dEmbankUnitWeight[0] = 17.0;
    CModalRunner::Expect("IDD_SOIL_PROP_EMBANK", [](QDialog& dialog) {
        EXPECT_EQ(Grid(dialog).GetRows().GetCount(), 0);
        Click(dialog, IDOK);
    });
    CSoilPropEmbankDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dEmbankUnitWeight[0], 17.0);
    EXPECT_TRUE(m_pDoc->IsModified());
}

// A number blanked out is refused as letters are, at its cell, before anything is written; a
// description blanked out is no description, and is stored so.
TEST_F(SoilPropDlg, ABlankedNumberIsRefusedWhileABlankedDescriptionIsStored) {
    theApp.m_sFoundDescription[0] = "Soft clay";
    CModalRunner::Expect("IDD_SOIL_PROP_FOUND", [](QDialog& dialog) {
        // The description is blanked first, so the later refusal shows it was not written early.
        TypeIntoCell(Grid(dialog), 0, 3, "");
        TypeIntoCell(Grid(dialog), 0, 2, "");
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return)); // "Please enter a number."
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        // The refusal leaves the current cell on the blanked Poisson's ratio, the cell to mend.
        ExpectCurrentCell(Grid(dialog), 0, 2);
        // Still the old text while the dialog is open: nothing is written until every number is
        // accepted.
        EXPECT_EQ(theApp.m_sFoundDescription[0], "Soft clay");
        TypeIntoCell(Grid(dialog), 0, 2, "0.25");
        Click(dialog, IDOK);
    });
    CSoilPropFoundDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dFoundPoisson[0], 0.25);
    // A blank description is accepted and stored as an empty string, unlike a blank number.
    EXPECT_EQ(theApp.m_sFoundDescription[0], "");
}

TEST_F(SoilPropDlg, AUnitWeightThatIsNoNumberStopsOkBeforeAnythingIsWritten) {
    CModalRunner::Expect("IDD_SOIL_PROP_FOUND", [](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 3, "Sand");
        TypeIntoCell(Grid(dialog), 1, 0, "heavy");
        // The box is dismissed by reject rather than Enter; either way the dialog stays open.
        CModalRunner::Expect("MessageBox", [](QDialog& box) { box.reject(); });
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, Qt::Key_Escape);
    });
    CSoilPropFoundDlg dlg;
    dlg.DoModal();
    // The "Sand" typed in row 0 was not written, because the bad unit weight in row 1 stopped OK
    // first.
    EXPECT_EQ(theApp.m_sFoundDescription[0], "");
    EXPECT_FALSE(m_pDoc->IsModified());
}

// What a stress run refuses of a soil, OK refuses with the run's message at that cell, and
// stores nothing.
TEST_F(SoilPropDlg, OkRefusesWhatTheRunRefusesAtThatCell) {
    const struct {
        bool bFoundation;
        int nRow, nColumn;
        const char* typed;
        CCheckMessage expected;
    } cases[] = {
        {true, 1, 0, "0.05", NumberedMessage(CAppMessage::FoundationGamma, {2})},
        {true, 0, 0, "201", NumberedMessage(CAppMessage::FoundationGamma, {1})},
        {true, 1, 2, "1.2", NumberedMessage(CAppMessage::FoundationPoisson, {2})},
        {true, 0, 2, "-0.6", NumberedMessage(CAppMessage::FoundationPoisson, {1})},
        {false, 1, 0, "250", NumberedMessage(CAppMessage::EmbankmentGamma, {2})},
    };
    // SI, so each typed value is read directly in the run's own units.
    theApp.m_nUnits = 0; // kN/m3
    // Two embankment layers, so the embankment grid has the row 1 that the last case edits.
    theApp.m_nEmbankLayers = 2;
    // Messages build up across all five runs, with no reset, and are compared in order once at the
    // end.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The refusal box that OK raises is answered with its own OK, after which the dialog must
        // still be open.
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModalRunner::Expect(c.bFoundation ? "IDD_SOIL_PROP_FOUND" : "IDD_SOIL_PROP_EMBANK",
                             [&c](QDialog& dialog) {
                                 TypeIntoCell(Grid(dialog), c.nRow, c.nColumn, c.typed);
                                 Click(dialog, IDOK);
                                 EXPECT_TRUE(dialog.isVisible());
                                 QTableWidget* pTable = Grid(dialog).TableWidget();
                                 EXPECT_EQ(pTable->currentRow(), c.nRow);
                                 EXPECT_EQ(pTable->currentColumn(), c.nColumn);
                                 Press(dialog, Qt::Key_Escape);
                             });
        // Each case runs the dialog that owns its grid, foundation or embankment.
        if (c.bFoundation) {
            CSoilPropFoundDlg dlg;
            dlg.DoModal();
        } else {
            CSoilPropEmbankDlg dlg;
            dlg.DoModal();
        }
        expected.push_back(NumberAndText(c.expected));
    }
    EXPECT_EQ(NumberedMessages(), expected);
    // Row 1 of the foundation, edited in two cases, keeps its defaults: no refusal wrote anything.
    EXPECT_EQ(theApp.m_dFoundUnitWeight[1], 20.0);
    EXPECT_EQ(theApp.m_dFoundPoisson[1], 0.3);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SoilPropDlg, APressOnAConsolidationPictureOpensThatLayersData) {
    theApp.m_nFoundLayers = 5;
    // The doubles replace the consolidation editor, so an opening is recorded in m_opened rather
    // than shown.
    CInputEditorDoubles editors;
    editors.Install(CInputEditor::Consolidation);
    CModalRunner::Expect("IDD_SOIL_PROP_FOUND", [](QDialog& dialog) {
        QTableWidget* pTable = Grid(dialog).TableWidget();
        const auto press = [pTable](int nRow, int nColumn) {
            // With five rows the fourth may lie outside the viewport; scrolling first keeps the
            // press on the cell.
            pTable->scrollToItem(pTable->item(nRow, nColumn));
            const QRect cell = pTable->visualItemRect(pTable->item(nRow, nColumn));
            // A press followed by a release on the viewport acts as a click at the cell's centre.
            QTest::mousePress(pTable->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseRelease(pTable->viewport(), Qt::LeftButton, {}, cell.center());
        };
        for (const int nColumn : {0, 2, 3})
            press(3, nColumn); // unit weight, Poisson's ratio, description: nothing opens
        press(3, 1);           // the fourth row's picture
        Press(dialog, Qt::Key_Escape);
    });
    CSoilPropFoundDlg dlg;
    dlg.DoModal();
    // Only the picture column opens anything, and the zero-based row 3, the fourth layer, is what
    // is passed.
    EXPECT_EQ(editors.m_opened,
              (std::vector<std::pair<CInputEditor, int>>{{CInputEditor::Consolidation, 3}}));
}

} // namespace
