// A cell still being typed into when the user acts on its dialog: the text counts as if Enter had
// closed the cell first, whether the action is OK's Alt key (served while the focus stays in the
// cell), a click on OK, Enter in the cell (which only stores the text) and then OK, or Tab from
// cell to cell and on to OK, which Enter then presses. A number is stored by OK, the cell's own
// value is kept and no letter of the key is ever added to it; letters are refused with "Please
// enter a number.", the dialog open on that cell, still showing them, the project unchanged after
// Cancel. Each input table of the program, opened as the program opens it.
#include "app/core/VeldoApp.h"
#include "app/gui/kit/InputEditors.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CSoilPropFoundDlg.h"
#include "settlement/gui/CCvVaryDlg.h"
#include "staged/gui/CUserUe0Dlg.h"
#include "support/EditorDialogTest.h"
#include "support/GridTyping.h"
#include "support/ProjectBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using OpenCellEditorKeys = CEditorDialogTest;

// How the user acts while the cell's editor is open and has the focus.
enum class CWay { AltKey, ClickOk, Enter, TabToOk };

const char* WayName(CWay way) {
    switch (way) {
    case CWay::AltKey:
        return "Alt+O";
    case CWay::ClickOk:
        return "click on OK";
    case CWay::Enter:
        return "Enter";
    case CWay::TabToOk:
        return "Tab to OK";
    }
    return "";
}

// What the open cell holds when the user acts.
enum class CEntry { Number, Letters, Untouched };

// One input table: its project, how the program opens it, the cell typed into, the number typed
// (display units) and where, in SI units, OK stores it.
struct CTableDialog {
    const char* pszTemplate;
    void (*pSetUp)();
    void (*pOpen)();
    struct {
        int nGrid, nRow, nColumn;
    } cell;
    const char* pszNumber;
    double (*pStored)();
    double dStored;
    // What refuses letters in the cell, as ShownLine gives a numbered message; empty: "Please
    // enter a number." in a plain message box.
    std::string sRefusal;
};

void SI() {
    theApp.m_nUnits = 0;
}

void ThreeConsolidatingLayers() {
    CProjectBuilder(theApp)
        .Units(0)
        .FoundationLayers(3)
        .Consolidates(0)
        .Consolidates(1)
        .Consolidates(2);
}

void SetCreep() {
    ThreeConsolidatingLayers();
    theApp.m_dCalphaOverCc.fill(0.05);
    theApp.m_dCreepT2T1 = 10.0;
}

void SetShear() {
    ThreeConsolidatingLayers();
    theApp.m_dShearS.fill(0.25);
    theApp.m_dShearM.fill(0.8);
}

// Three layers at X 0, tops 100, 96 and 90 m, the upper one consolidating with three points.
void SetUserUe0() {
    CProjectBuilder(theApp)
        .Units(0)
        .FoundationLayers(3)
        .MergedX({1000.0})
        .FlatTop(0, 100.0)
        .FlatTop(1, 96.0)
        .FlatTop(2, 90.0)
        .Consolidates(0);
    for (std::size_t i = 0; i < 3; ++i) {
        theApp.m_dUserUe0ZH[0][i] = 0.1 + 0.2 * static_cast<double>(i);
        theApp.m_dUserUe0[0][i] = 10.0;
    }
    theApp.m_nUserUe0Points[0] = 3;
}

// dw as the dw dialog gives it for a 100 x 4 mm drain.
void SetDrains() {
    ThreeConsolidatingLayers();
    theApp.m_dCv.fill(0.01);
    theApp.m_bDwComputed = 1;
    theApp.m_dDw = 0.0662085;
}

// Lines at Z 90, 100 and 110 m, shown in feet.
void SetPressure() {
    theApp.m_nUnits = 1;
    theApp.m_bWaterPresent = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        theApp.m_dPressureZ[i] = 90.0 + 10.0 * static_cast<double>(i);
        theApp.m_dPressureU[i] = 20.0 - 10.0 * static_cast<double>(i);
    }
    theApp.m_nPressurePoints = 3;
}

// Points at X 90, 100 and 110 m, in 1-based slots.
void SetPhreatic() {
    theApp.m_nUnits = 0;
    theApp.m_bWaterPresent = 1;
    for (std::size_t i = 1; i <= 3; ++i) {
        theApp.m_dPhreaticX[i] = 80.0 + 10.0 * static_cast<double>(i);
        theApp.m_dPhreaticZ[i] = 99.0;
    }
    theApp.m_nPhreaticPoints = 3;
}

void SetConsolidation() {
    CProjectBuilder(theApp).Units(0).FoundationLayers(3).Consolidates(0).Consolidates(2);
    theApp.m_bLayerOverConsolidated.fill(0);
}

// Layer 2 alone consolidates, in 3 sub-layers.
void SetSingleLayer() {
    CProjectBuilder(theApp).Units(0).FoundationLayers(3);
    theApp.m_bLayerConsolidates.fill(0);
    theApp.m_bLayerConsolidates[1] = 1;
    theApp.m_nSubLayerCount[1] = 3;
}

void SetCvVariation() {
    theApp.m_nUnits = 0;
    theApp.m_dCvAtTime[1].fill(0.02);
    theApp.m_dCvStageTable[1].fill(0.02);
}

// The Cv of layer 2, as the consolidation data open it.
void OpenCvVariation() {
    CCvVaryDlg dlg;
    dlg.m_nLayer = 2;
    dlg.m_dLayerCv = 0.02;
    dlg.DoModal();
}

// The Ue0 points of the section at X 0.
void OpenUserUe0() {
    CUserUe0Dlg dlg(0.0);
    dlg.DoModal();
}

void OpenSoilProperties() {
    CSoilPropFoundDlg dlg;
    dlg.DoModal();
}

std::vector<CTableDialog> TableDialogs() {
    using E = CInputEditor;
    // clang-format off
    return {
        {"IDD_CREEP_INPUT_DATA", &SetCreep, [] { OpenInputEditor(E::Creep); }, {1244, 0, 1},
         "0.07", [] { return theApp.m_dCalphaOverCc[0]; }, 0.07, {}},
        {"IDD_ELASTIC_INPUT_DATA", [] { CProjectBuilder(theApp).Units(0).FoundationLayers(3); },
         [] { OpenInputEditor(E::Elastic); }, {1244, 1, 0},
         "7500", [] { return theApp.m_dYoungModulus[1]; }, 7500.0, {}},
        {"IDD_SHEAR_INPUT_DATA", &SetShear, [] { OpenInputEditor(E::ShearStrength); }, {1200, 0, 1},
         "0.3", [] { return theApp.m_dShearS[0]; }, 0.3, {}},
        {"IDD_USER_Ue0", &SetUserUe0, &OpenUserUe0, {1180, 1, 1},
         "12.5", [] { return theApp.m_dUserUe0[0][1]; }, 12.5, {}},
        {"IDD_PVD_INPUT_DATA", &SetDrains, [] { OpenInputEditor(E::Pvd); }, {1200, 0, 3},
         "0.03", [] { return theApp.m_dCh[0]; }, 0.03, {}},
        // 318 ft at the program's 3.28084 ft to the metre.
        {"IDD_MODIFY_WATER_PRESSURE", &SetPressure, [] { OpenInputEditor(E::WaterPressure); },
         {1016, 1, 0}, "318", [] { return theApp.m_dPressureZ[1]; }, 318.0 / 3.28084, {}},
        {"IDD_MODIFY_WATER_COMPLEX", &SetPhreatic, [] { OpenInputEditor(E::WaterTable); },
         {1016, 1, 0}, "95", [] { return theApp.m_dPhreaticX[2]; }, 95.0, {}},
        // The default section's crests are 101 and 102 m.
        {"IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE", &SI, [] { OpenInputEditor(E::EmbankmentSimple, 2); },
         {1016, 1, 0}, "102.5", [] { return theApp.m_dEmbankCrest[1]; }, 102.5, {}},
        {"IDD_CONSOLIDATION_DATA", &SetConsolidation, [] { OpenInputEditor(E::Consolidation, -1); },
         {1108, 0, 3}, "0.5", [] { return theApp.m_dCc[0]; }, 0.5, {}},
        {"IDD_CON_DATA_SINGLE", &SetSingleLayer, [] { OpenInputEditor(E::ConsolidationSingle); },
         {1108, 1, 1}, "4", [] { return 1.0 * theApp.m_nSubLayerCount[1]; }, 4.0, {}},
        {"IDD_CV_VARY", &SetCvVariation, &OpenCvVariation, {1016, 3, 0},
         "0.05", [] { return theApp.m_dCvStageTable[1][3]; }, 0.05, {}},
        // The footings table names the footing and the column of a cell that is no number.
        {"IDD_MODIFY_MULTI_FOOTING", &SI, [] { OpenInputEditor(E::MultiFooting); }, {1422, 0, 4},
         "150", [] { return theApp.m_dFootingQ[0]; }, 150.0,
         ShownLine(NumberedMessage(CEditorMessage::FootingLoadNotNumber, {1}))},
        {"IDD_SOIL_PROP_FOUND", &SI, &OpenSoilProperties, {1030, 1, 0},
         "19", [] { return theApp.m_dFoundUnitWeight[1]; }, 19.0, {}},
    };
    // clang-format on
}

// The key of a button's "&" letter.
Qt::Key MnemonicKey(const QAbstractButton& button) {
    const QString sText = button.text();
    const auto n = sText.indexOf('&');
    EXPECT_GE(n, 0) << sText.toStdString() << " has no Alt key";
    return static_cast<Qt::Key>(sText.at(n + 1).toUpper().unicode());
}

void Act(QDialog& dialog, CWay way) {
    switch (way) {
    case CWay::AltKey: {
        auto* pOk = GetDlgItem<QAbstractButton>(dialog, IDOK);
        QTest::keyClick(QApplication::focusWidget(), MnemonicKey(*pOk), Qt::AltModifier);
        // The key presses the button, which clicks once it is let up again.
        EXPECT_TRUE(QTest::qWaitFor([pOk] { return !pOk->isDown(); }));
        break;
    }
    case CWay::ClickOk:
        Click(dialog, IDOK);
        break;
    case CWay::Enter:
        // Enter in the cell only stores what was typed, OK then acts on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the view closes its editor queued
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDOK);
        break;
    case CWay::TabToOk: {
        // Out of the table and on through the dialog's controls, as far as OK.
        QWidget* pOk = GetDlgItem(dialog, IDOK);
        for (int nKeys = 0; QApplication::focusWidget() != pOk && nKeys < 500; ++nKeys) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), pOk) << "OK is out of reach of Tab";
        QTest::keyClick(pOk, Qt::Key_Return);
        break;
    }
    }
}

} // namespace

TEST_F(OpenCellEditorKeys, ActionsOnADialogTakeTheTextOfTheOpenCellAsEnterWould) {
    for (const CTableDialog& d : TableDialogs()) {
        for (const CWay way : {CWay::AltKey, CWay::ClickOk, CWay::Enter, CWay::TabToOk}) {
            for (const CEntry entry : {CEntry::Number, CEntry::Letters, CEntry::Untouched}) {
                CModalRunner::Reset();
                theApp.ResetProjectData();
                d.pSetUp();
                const double dBefore = d.pStored();
                ASSERT_NE(dBefore, d.dStored);
                const bool bLetters = entry == CEntry::Letters;
                if (bLetters)
                    CModalRunner::Expect(d.sRefusal.empty() ? "MessageBox" : "IDD_POLICING",
                                         KeyScript(Qt::Key_Return));
                QString sTyped;
                CModalRunner::Expect(d.pszTemplate, [&](QDialog& dialog) {
                    CDatatbl5& grid = *GetDlgItem<CDatatbl5>(dialog, d.cell.nGrid);
                    QTableWidget* pTable = grid.TableWidget();
                    // Untouched, the editor holds the cell's own value.
                    const QString sOwn =
                        grid.GetCells().GetCell(d.cell.nRow, d.cell.nColumn).GetValue().ToString();
                    sTyped = entry == CEntry::Number    ? QString(d.pszNumber)
                             : entry == CEntry::Letters ? QString("7q")
                                                        : sOwn;
                    SCOPED_TRACE(testing::Message() << d.pszTemplate << ", " << WayName(way) << ", "
                                                    << sTyped.toStdString());
                    QLineEdit* pEditor =
                        TypeIntoOpenCell(grid, d.cell.nRow, d.cell.nColumn, sTyped);
                    ASSERT_NE(pEditor, nullptr);
                    ASSERT_EQ(QApplication::focusWidget(), pEditor);
                    Act(dialog, way);
                    if (bLetters) {
                        EXPECT_TRUE(dialog.isVisible());
                        ExpectCurrentCell(grid, d.cell.nRow, d.cell.nColumn);
                        EXPECT_EQ(pTable->item(d.cell.nRow, d.cell.nColumn)->text(), sTyped);
                        Click(dialog, IDCANCEL);
                    }
                    EXPECT_FALSE(dialog.isVisible());
                    if (dialog.isVisible())
                        Click(dialog, IDCANCEL);
                });
                d.pOpen();
                SCOPED_TRACE(testing::Message() << d.pszTemplate << ", " << WayName(way) << ", "
                                                << sTyped.toStdString());
                EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty());
                if (bLetters) {
                    if (d.sRefusal.empty()) {
                        EXPECT_THAT(CModalRunner::Shown().back().texts,
                                    ::testing::Contains("Please enter a number."));
                        EXPECT_TRUE(NumberedMessages().empty());
                    } else {
                        EXPECT_EQ(ShownNumberedMessages(), std::vector<std::string>{d.sRefusal});
                    }
                    EXPECT_EQ(d.pStored(), dBefore);
                } else {
                    EXPECT_TRUE(NumberedMessages().empty());
                    EXPECT_DOUBLE_EQ(d.pStored(), entry == CEntry::Number ? d.dStored : dBefore);
                }
            }
        }
    }
}
