// The undrained strength input as the user edits it: what OK stores, the refusal that names the
// last bad layer and stores nothing, the layers that do not consolidate, and Cancel.
#include "staged/gui/CShearInputDataDlg.h"
#include "staged/core/StagedMessages.h"

#include "app/gui/kit/InputEditors.h"
#include "platform/Datatbl5.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QMessageBox>
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kGrid = 1200;

class ShearInputDataDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nFoundLayers = 5;
        for (int j = 0; j < 5; ++j) {
            theApp.m_bLayerConsolidates[j] = j == 2 ? 0 : 1;
            theApp.m_dShearS[j] = 0.25;
            theApp.m_dShearM[j] = 0.8;
        }
        theApp.m_dShearS[2] = 0.3; // kept while the layer does not consolidate
    }
    static CDatatblCell Cell(QDialog& dialog, int nRow, int nColumn) {
        return GetDlgItem<CDatatbl5>(dialog, kGrid)->GetCells().GetCell(nRow, nColumn);
    }
};

TEST_F(ShearInputDataDlg, StoresZeroAndKeepsLayersThatDoNotConsolidate) {
    CModalRunner::Expect("IDD_SHEAR_INPUT_DATA", [](QDialog& dialog) {
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, kGrid)->TableWidget();
        EXPECT_EQ(pTable->rowCount(), 5);
        EXPECT_EQ(pTable->item(2, 1)->text(), "N/A");
        EXPECT_EQ(pTable->item(2, 2)->text(), "N/A");
        EXPECT_EQ(pTable->item(3, 1)->text(), "0.250");
        Cell(dialog, 0, 1).SetValue(0.0);
        Cell(dialog, 0, 2).SetValue(0.0);
        Cell(dialog, 4, 1).SetValue(0.31);
        Click(dialog, IDOK);
    });
    // Opened as the computations manager opens it.
    OpenInputEditor(CInputEditor::ShearStrength);
    EXPECT_EQ(theApp.m_dShearS[0], 0.0);
    EXPECT_EQ(theApp.m_dShearM[0], 0.0);
    EXPECT_EQ(theApp.m_dShearS[2], 0.3);
    EXPECT_EQ(theApp.m_dShearS[4], 0.31);
    EXPECT_EQ(theApp.m_dShearM[4], 0.8);
}

TEST_F(ShearInputDataDlg, RefusesNegativeValuesNamingTheLastLayerAndStoresNothing) {
    CModalRunner::Expect("IDD_SHEAR_INPUT_DATA", [](QDialog& dialog) {
        Cell(dialog, 0, 1).SetValue(0.5); // good, but not stored while another is bad
        Cell(dialog, 1, 1).SetValue(-0.1);
        Cell(dialog, 3, 2).SetValue(-0.5);
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        // A cell that holds no number is refused before any check.
        Cell(dialog, 1, 1).SetValue(0.2);
        Cell(dialog, 3, 2).SetValue(QString("abc"));
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("MessageBox", [](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
        AnswerBox(QMessageBox::Ok)(box);
    });
    CShearInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::string sText = ShownLine(NumberedMessage(CStagedMessage::ShearInput, {4}));
    EXPECT_EQ(ShownNumberedMessages(), (std::vector<std::string>{sText}));
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(theApp.m_dShearS[j], j == 2 ? 0.3 : 0.25) << j;
        EXPECT_EQ(theApp.m_dShearM[j], 0.8) << j;
    }
}

// Tab and Shift+Tab walk the S and m cells of the layers that consolidate, passing over the
// ticks and the "N/A" of layer 3, which does not; Shift+Tab from layer 1's S and Tab from layer
// 5's m leave the table for the buttons.
TEST_F(ShearInputDataDlg, TabWalksTheCellsToTypeIntoAndLeavesAtTheirEnds) {
    const struct {
        const char* pszKeys;
        std::pair<int, int> from; // the current cell
        Qt::Key key;
        int nFocus;             // the control that has the focus then
        std::pair<int, int> to; // the table's current cell then
    } cases[] = {
        {"Shift+Tab from layer 1's S", {0, 1}, Qt::Key_Backtab, IDCANCEL, {0, 1}},
        {"Tab from layer 1's m", {0, 2}, Qt::Key_Tab, kGrid, {1, 1}},
        {"Shift+Tab from layer 2's S", {1, 1}, Qt::Key_Backtab, kGrid, {0, 2}},
        {"Tab from layer 2's m", {1, 2}, Qt::Key_Tab, kGrid, {3, 1}},
        {"Shift+Tab from layer 4's S", {3, 1}, Qt::Key_Backtab, kGrid, {1, 2}},
        {"Tab from layer 5's m", {4, 2}, Qt::Key_Tab, IDOK, {4, 2}},
    };
    CModalRunner::Expect("IDD_SHEAR_INPUT_DATA", [&cases](QDialog& dialog) {
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, kGrid)->TableWidget();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pszKeys);
            pTable->setFocus();
            pTable->setCurrentCell(c.from.first, c.from.second);
            QTest::keyClick(pTable, c.key,
                            c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(GetFocusedDlgCtrlID(dialog), c.nFocus);
            EXPECT_EQ(std::pair(pTable->currentRow(), pTable->currentColumn()), c.to);
        }
        Click(dialog, IDCANCEL);
    });
    CShearInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
