// The single inhomogeneous layer and its sub-layers as the user edits them: the layer table's
// refusals, the sub-layer dialog it opens and what each stores.
#include "settlement/gui/CConDataSingleDlg.h"
#include "settlement/core/SettlementMessages.h"

#include "app/gui/kit/InputEditors.h"
#include "support/EditorDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

namespace {

using CMessages = std::vector<std::pair<std::string, std::string>>;

class ConDataSingleDlg : public CEditorDialogTest {
protected:
    // Four layers; only layer 2 consolidates, in 3 sub-layers of 30, 30 and 40 %.
    void SetUp() override {
        CEditorDialogTest::SetUp();
        theApp.m_nUnits = 0;
        theApp.m_nFoundLayers = 4;
        theApp.m_bLayerConsolidates.fill(0);
        theApp.m_bLayerConsolidates[1] = 1;
        theApp.m_nSubLayerCount[1] = 3;
        for (int k = 0; k < 3; ++k)
            theApp.m_nSubLayerPercent[1][k] = k == 2 ? 40 : 30;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1108); }
    void Run(std::function<void(QDialog&)> script) {
        CModalRunner::Expect("IDD_CON_DATA_SINGLE", [script](QDialog& dialog) {
            script(dialog);
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        OpenInputEditor(CInputEditor::ConsolidationSingle);
    }
};

TEST_F(ConDataSingleDlg, RefusesAnythingButOneLayerInOneToTenSubLayers) {
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    Run([](QDialog& dialog) {
        PressCell(Grid(dialog), 0, 0); // layer 1 too
        Click(dialog, IDOK);
        PressCell(Grid(dialog), 0, 0);
        TypeIntoCell(Grid(dialog), 1, 1, "11");
        Click(dialog, IDOK);
        PressCell(Grid(dialog), 1, 2); // the sub-layer dialog cannot show 11 rows
        EXPECT_TRUE(dialog.isVisible());
    });
    const auto k2084 = NumberAndText(NumberedMessage(CSettlementMessage::SubLayerCount));
    EXPECT_EQ(NumberedMessages(),
              (CMessages{NumberAndText(NumberedMessage(CSettlementMessage::SingleLayerCount, {2})),
                         k2084, k2084}));
    EXPECT_EQ(theApp.m_nSubLayerCount[1], 3);
    EXPECT_EQ(theApp.m_bLayerConsolidates[0], 0);
}

// A count blanked out, or letters, is no count: refused as such before the layers are counted,
// though layer 1 consolidating too would give Error No.2083: "Please enter a number.", its cell
// current, still holding what was typed after a click on a drainage choice refilled the table.
TEST_F(ConDataSingleDlg, ACountThatIsNoNumberIsRefusedAtItsCell) {
    for (const char* sTyped : {"", "three"}) {
        SCOPED_TRACE(sTyped);
        CModalRunner::Reset();
        theApp.m_bLayerConsolidates[0] = 1;
        CModalRunner::Expect("MessageBox", [](QDialog& box) {
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
            AnswerBox(QMessageBox::Ok)(box);
        });
        Run([sTyped](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 1, 1, sTyped);
            PressCell(Grid(dialog), 1, 4); // drained at the top
            Grid(dialog).TableWidget()->setCurrentCell(0, 1);
            GetDlgItem(dialog, IDOK)->setFocus();
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            ExpectCurrentCell(Grid(dialog), 1, 1);
            EXPECT_EQ(Grid(dialog).GetCells().GetCell(1, 1).GetValue().ToString(), sTyped);
        });
        EXPECT_TRUE(NumberedMessages().empty());
        EXPECT_EQ(theApp.m_nSubLayerCount[1], 3);
        EXPECT_FALSE(m_pDoc->IsModified());
    }
}

// A click on "Modify sub-layers" with a count that is no number refuses it as OK does, not as a
// count out of range: "Please enter a number.", its cell current and still holding what was
// typed, and no sub-layers open.
TEST_F(ConDataSingleDlg, ModifySubLayersRefusesACountThatIsNoNumberAtItsCell) {
    for (const char* sTyped : {"", "three"}) {
        SCOPED_TRACE(sTyped);
        CModalRunner::Reset();
        CModalRunner::Expect("MessageBox", [](QDialog& box) {
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
            AnswerBox(QMessageBox::Ok)(box);
        });
        Run([sTyped](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 1, 1, sTyped);
            PressCell(Grid(dialog), 1, 2);
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible());
            ExpectCurrentCell(Grid(dialog), 1, 1);
            EXPECT_EQ(Grid(dialog).GetCells().GetCell(1, 1).GetValue().ToString(), sTyped);
        });
        EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
        EXPECT_TRUE(NumberedMessages().empty());
    }
}

TEST_F(ConDataSingleDlg, OpensTheSubLayersWithTheTypedCountAndStoresThemOnOk) {
    CModalRunner::Expect("IDD_SUB_LAYERS_CV", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sub-Layers Cv  (for foundation layer # 2)");
        EXPECT_TRUE(GetDlgItem(dialog, 1469)->isVisible()); // row 4 of 4
        EXPECT_FALSE(GetDlgItem(dialog, 1470)->isVisible());
        TypeInto(dialog, 1459, "10"); // % of sub-layer 4: 30 + 30 + 40 + 10
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1476)->text(),
                  "Accumulated value for thickness = 110 %  (should be 100)");
        EXPECT_TRUE(GetDlgItem(dialog, 1477)->isVisible());
        TypeInto(dialog, 1458, "30"); // % of sub-layer 3
        EXPECT_FALSE(GetDlgItem(dialog, 1477)->isVisible());
        TypeInto(dialog, 1399, "1.0"); // OCR of sub-layer 1, OK straight after
        Click(dialog, 1481);           // O.C. of sub-layer 2 makes it current
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1080)->text(), "Data for Sub-Layer # 2");
        TypeInto(dialog, 1399, "1.8");
        Click(dialog, IDOK);
    });
    Run([](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 1, 1, "4");
        PressCell(Grid(dialog), 1, 2);
        Click(dialog, IDCANCEL);
    });
    // The sub-layers are stored by their own OK, the count not (the layer table was cancelled).
    EXPECT_EQ(theApp.m_nSubLayerPercent[1][3], 10);
    EXPECT_EQ(theApp.m_nSubLayerOverConsolidated[1][1], 1);
    EXPECT_EQ(theApp.m_dSubLayerOcr[1][1], 1.8);
    EXPECT_EQ(theApp.m_nSubLayerCount[1], 3);
}

// From the keyboard alone: Space on a drainage choice ticks it, Space on "Modify sub-layers"
// opens the sub-layers of the row, as clicks do.
TEST_F(ConDataSingleDlg, SpaceActsOnTheTableAsAClickDoes) {
    theApp.m_nDrainage[1] = 0;
    CModalRunner::Expect("IDD_SUB_LAYERS_CV", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Sub-Layers Cv  (for foundation layer # 2)");
        Click(dialog, IDCANCEL);
    });
    Run([](QDialog& dialog) {
        QTableWidget* pTable = Grid(dialog).TableWidget();
        pTable->setFocus();
        pTable->setCurrentCell(1, 4); // drained at the top
        QTest::keyClick(pTable, Qt::Key_Space);
        pTable->setCurrentCell(1, 2);
        QTest::keyClick(pTable, Qt::Key_Space);
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(CModalRunner::UnusedScripts().empty());
    EXPECT_EQ(theApp.m_nDrainage[1], 1);
}

// From the keyboard: Tab from the last edit of sub-layer 1 lands on the state of sub-layer 2,
// and the panel shows sub-layer 2 there; the OCR typed for sub-layer 1 stays its own.
TEST_F(ConDataSingleDlg, TheSubLayerPanelFollowsTabToTheNextSubLayer) {
    theApp.m_nSubLayerOverConsolidated[1][0] = 1;
    theApp.m_nSubLayerOverConsolidated[1][1] = 1;
    theApp.m_dSubLayerOcr[1][1] = 2.5;
    CModalRunner::Expect("IDD_SUB_LAYERS_CV", [](QDialog& dialog) {
        TypeInto(dialog, 1399, "1.5");        // OCR of sub-layer 1
        GetDlgItem(dialog, 1456)->setFocus(); // % of sub-layer 1
        Press(dialog, Qt::Key_Tab);
        EXPECT_EQ(GetFocus()->parentWidget(), GetDlgItem(dialog, 1481)->parentWidget());
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1080)->text(), "Data for Sub-Layer # 2");
        EXPECT_EQ(Text(dialog, 1399), "2.5");
        Click(dialog, IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    Run([](QDialog& dialog) { PressCell(Grid(dialog), 1, 2); });
    EXPECT_EQ(theApp.m_dSubLayerOcr[1][0], 1.5);
    EXPECT_EQ(theApp.m_dSubLayerOcr[1][1], 2.5);
}

TEST_F(ConDataSingleDlg, TheSubLayersRefuseACvOfZeroAndMoveOnWithEnter) {
    theApp.m_dSubLayerCv[1][1] = 0.0;
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_SUB_LAYERS_CV", [](QDialog& dialog) {
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        TypeInto(dialog, 1447, "0.01");       // Cv of sub-layer 2
        GetDlgItem(dialog, 1458)->setFocus(); // % of the last sub-layer shown
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1498)); // Cc of sub-layer 1
        Click(dialog, IDOK);
    });
    Run([](QDialog& dialog) {
        PressCell(Grid(dialog), 1, 2);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(NumberedMessages(),
              (CMessages{NumberAndText(NumberedMessage(CSettlementMessage::SubLayerCv, {2}))}));
    EXPECT_EQ(theApp.m_dSubLayerCv[1][1], 0.01);
    EXPECT_TRUE(m_pDoc->IsModified());
}

} // namespace
