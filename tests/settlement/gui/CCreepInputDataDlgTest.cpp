// The creep input as the user edits it: what OK stores, what it refuses and keeps open, and
// that Cancel and a refusal leave the project as it was.
#include "settlement/gui/CCreepInputDataDlg.h"

#include "app/gui/kit/InputEditors.h"
#include "platform/Datatbl5.h"
#include "settlement/core/SettlementMessages.h"
#include "support/GridTyping.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include <optional>
#include <string>

namespace {

// Each test starts from three layers where only layers 1 and 3 consolidate (index 1 is set to 0),
// each with a ratio of 0.05, and t2/t1 of 10; the tests compare against these values to show what
// OK stored or left alone.
class CreepInputDataDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nFoundLayers = 3;
        for (int j = 0; j < 3; ++j) {
            theApp.m_bLayerConsolidates[j] = j == 1 ? 0 : 1;
            theApp.m_dCalphaOverCc[j] = 0.05;
        }
        theApp.m_dCreepT2T1 = 10.0;
    }
    // The ratio table, looked up by control ID; each layer is a row counted from 0, and its ratio
    // is in column 1.
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1244); }
    // The edit is focused and its whole text selected first, so the typed keys replace the stored
    // 10 rather than being added to it.
    static void TypeT2T1(QDialog& dialog, const QString& sText) {
        auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1246);
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClicks(pEdit, sText);
    }
};

// Layer 2 does not consolidate, so its row is not edited and its ratio must stay at SetUp's 0.05,
// while layers 1 and 3 take the typed 0.04 and 0.06 and t2/t1 becomes 20.
TEST_F(CreepInputDataDlg, StoresCheckedRatiosOfConsolidatingLayersOnOk) {
    CModalRunner::Expect("IDD_CREEP_INPUT_DATA", [](QDialog& dialog) {
        // With m_bE0NotGiven as SetUp leaves it, the label reads "is given" and control 1502 stays
        // hidden; the last test sets it to 1 and sees the opposite.
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1120)->text(), "is given");
        EXPECT_FALSE(GetDlgItem(dialog, 1502)->isVisible());
        Grid(dialog).GetCells().GetCell(0, 1).SetValue(0.04);
        Grid(dialog).GetCells().GetCell(2, 1).SetValue(0.06);
        TypeT2T1(dialog, "20");
        Click(dialog, IDOK);
    });
    CCreepInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_dCalphaOverCc[0], 0.04);
    EXPECT_EQ(theApp.m_dCalphaOverCc[1], 0.05);
    EXPECT_EQ(theApp.m_dCalphaOverCc[2], 0.06);
    EXPECT_EQ(theApp.m_dCreepT2T1, 20.0);
}

// Each case expects one box before the dialog closes: a policing box answered with OK when the
// case names a message, or else the framework's message box dismissed with Escape. The script then
// cancels, so DoModal returns IDCANCEL, and layer 3's ratio and t2/t1 must still hold 0.05 and 10.
TEST_F(CreepInputDataDlg, RefusesBadInputAndKeepsTheProject) {
    struct CCase {
        const char* name;
        std::optional<double> dRatioOfLayer3; // typed into layer 3's cell
        QString sT2T1;
        std::optional<std::string> sMessage; // none: the framework's refusal of a non-number
    };
    const CCase cases[] = {
        {"a ratio of 0", 0.0, "10",
         ShownLine(NumberedMessage(CSettlementMessage::CreepRatio, {3}))},
        {"t2/t1 below 1", std::nullopt, "0.5",
         ShownLine(NumberedMessage(CSettlementMessage::CreepTimeRatio))},
        {"t2/t1 not a number", std::nullopt, "ten", std::nullopt},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CModalRunner::Reset();
        if (c.sMessage)
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        else
            CModalRunner::Expect("MessageBox",
                                 KeyScript(Qt::Key_Escape)); // "Please enter a number."
        CModalRunner::Expect("IDD_CREEP_INPUT_DATA", [&c](QDialog& dialog) {
            if (c.dRatioOfLayer3)
                Grid(dialog).GetCells().GetCell(2, 1).SetValue(*c.dRatioOfLayer3);
            TypeT2T1(dialog, c.sT2T1);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible()); // still open after the refusal
            Click(dialog, IDCANCEL);
        });
        CCreepInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The framework's box is not a numbered message, so the non-number case checks no list.
        if (c.sMessage) {
            EXPECT_EQ(ShownNumberedMessages(), std::vector<std::string>{*c.sMessage});
        }
        EXPECT_EQ(theApp.m_dCalphaOverCc[2], 0.05);
        EXPECT_EQ(theApp.m_dCreepT2T1, 10.0);
    }
}

// A ratio that is no number, letters or blanked out, is refused as such before any ratio is
// checked, though layer 3's ratio of 0 would give Error No.1331: "Please enter a number.", its
// cell current with the focus, the dialog open and nothing stored.
TEST_F(CreepInputDataDlg, ARatioThatIsNoNumberIsRefusedAtItsCell) {
    // Two kinds of non-number: a digit followed by a letter, and an emptied cell.
    for (const char* sTyped : {"7q", ""}) {
        SCOPED_TRACE(sTyped);
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", [](QDialog& box) {
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
            AnswerBox(QMessageBox::Ok)(box);
        });
        CModalRunner::Expect("IDD_CREEP_INPUT_DATA", [sTyped](QDialog& dialog) {
            // Layer 3's ratio of 0 would be refused with its own numbered message, so the empty
            // numbered-message list at the end shows layer 1's non-number was caught first.
            Grid(dialog).GetCells().GetCell(2, 1).SetValue(0.0);
            TypeIntoCell(Grid(dialog), 0, 1, sTyped);
            // The current cell is moved away to layer 3, so finding layer 1's cell current
            // afterwards shows the refusal moved it there.
            Grid(dialog).TableWidget()->setCurrentCell(2, 1);
            TypeT2T1(dialog, "10");
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            ExpectCurrentCell(Grid(dialog), 0, 1);
            Click(dialog, IDCANCEL);
        });
        CCreepInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(ShownNumberedMessages().empty());
        EXPECT_EQ(theApp.m_dCalphaOverCc[0], 0.05);
        EXPECT_EQ(theApp.m_dCalphaOverCc[2], 0.05);
    }
}

// Opened through the input-editor entry rather than by DoModal, with m_bE0NotGiven set to 1: the
// label and control 1502 flip, and the grid has a row for each of the three layers, the
// non-consolidating one included.
TEST_F(CreepInputDataDlg, OpensFromTheComputationsManagerEntry) {
    theApp.m_bE0NotGiven = 1;
    CModalRunner::Expect("IDD_CREEP_INPUT_DATA", [](QDialog& dialog) {
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1120)->text(), "is NOT given");
        EXPECT_TRUE(GetDlgItem(dialog, 1502)->isVisible());
        EXPECT_EQ(Grid(dialog).GetRows().GetCount(), 3);
        Click(dialog, IDCANCEL);
    });
    OpenInputEditor(CInputEditor::Creep);
}

} // namespace
