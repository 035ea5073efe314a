// The immediate settlement inputs as the user edits them: Young's moduli and Poisson's ratios
// of the layers, and the bottom elevation Hi asked before each run.
#include "settlement/gui/CElasticInputDlg.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/gui/CElasticResultsDlg.h"

#include "app/gui/kit/InputEditors.h"
#include "support/EditorDialogTest.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class ElasticInputDlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        theApp.m_nFoundLayers = 4;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1244); }
};

TEST_F(ElasticInputDlg, StoresModuliInKpaAndRatiosUpToTheUndrainedHalf) {
    theApp.m_nUnits = 1;
    CModalRunner::Expect("IDD_ELASTIC_INPUT_DATA", [](QDialog& dialog) {
        EXPECT_EQ(Grid(dialog).TableWidget()->item(0, 0)->text(), "104423"); // 5000 kPa
        TypeIntoCell(Grid(dialog), 1, 0, "104423");
        TypeIntoCell(Grid(dialog), 3, 0, "208846");
        TypeIntoCell(Grid(dialog), 0, 1, "0.5"); // undrained
        TypeIntoCell(Grid(dialog), 2, 1, "-0.5");
        Click(dialog, IDOK);
    });
    OpenInputEditor(CInputEditor::Elastic);
    EXPECT_TRUE(NumberedMessages().empty());
    EXPECT_DOUBLE_EQ(theApp.m_dYoungModulus[1], 104423.0 / 20.8846);
    EXPECT_DOUBLE_EQ(theApp.m_dYoungModulus[3], 10000.0);
    EXPECT_EQ(theApp.m_dFoundPoisson[0], 0.5);
    EXPECT_EQ(theApp.m_dFoundPoisson[2], -0.5);
    EXPECT_TRUE(m_pDoc->IsModified());
}

// What the immediate settlement run refuses, the dialog refuses at OK with the run's message in
// the units shown, and stores nothing.
TEST_F(ElasticInputDlg, RefusesAtOkWhatTheRunRefuses) {
    const CMessageUnits kEnglish(1, 0);
    const struct {
        int nRow, nColumn;
        const char* typed;
        CCheckMessage expected;
    } cases[] = {
        {3, 0, "-5", NumberedMessage(CSettlementMessage::YoungModulus, {4})},
        // 20.8846 lb/ft² = 1 kPa; 0.5 lb/ft² is below it.
        {1, 0, "0.5",
         NumberedMessage(
             CSettlementMessage::YoungModulusRange,
             {2, kEnglish.Stress(0.5 / 20.8846), kEnglish.Stress(1.0), kEnglish.Stress(1e9)})},
        {0, 1, "2", NumberedMessage(CSettlementMessage::ElasticPoisson, {1, 2.0, -0.5, 0.5})},
        {2, 1, "0.501", NumberedMessage(CSettlementMessage::ElasticPoisson, {3, 0.501, -0.5, 0.5})},
        {3, 1, "-0.6", NumberedMessage(CSettlementMessage::ElasticPoisson, {4, -0.6, -0.5, 0.5})},
    };
    theApp.m_nUnits = 1;
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModalRunner::Expect("IDD_ELASTIC_INPUT_DATA", [&c](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), c.nRow, c.nColumn, c.typed);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Grid(dialog).TableWidget()->currentRow(), c.nRow);
            EXPECT_EQ(Grid(dialog).TableWidget()->currentColumn(), c.nColumn);
            Click(dialog, IDCANCEL);
        });
        OpenInputEditor(CInputEditor::Elastic);
        expected.push_back(NumberAndText(c.expected));
        EXPECT_EQ(theApp.m_dFoundPoisson[c.nRow], 0.3); // nothing stored
        EXPECT_EQ(theApp.m_dYoungModulus[c.nRow], 5000.0);
    }
    EXPECT_EQ(NumberedMessages(), expected);
}

TEST_F(ElasticInputDlg, AnHiThatIsNoNumberKeepsTheDialogOpen) {
    theApp.m_nUnits = 1;
    theApp.m_dElasticHi = -20.0;
    CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape)); // "Please enter a number."
    CModalRunner::Expect("IDD_ELASTIC_INPUT", [](QDialog& dialog) {
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1053)->text(),
                  "Defined by:  X = 41.01 and Y = 0.00 (as specified in the previous window.)");
        EXPECT_FALSE(GetDlgItem(dialog, 1252)->isEnabled());
        TypeInto(dialog, 1253, "deep");
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(theApp.m_dElasticHi, -20.0);
        Click(dialog, 1254); // Default: -100 ft
        Click(dialog, IDOK);
    });
    CElasticInputDlg dlg;
    dlg.m_dFromX = 12.5; // m
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NEAR(theApp.m_dElasticHi, -30.48, 1e-6);
}

// The results viewed from the prompt are those of the last run, node for node: a line asked for
// now with more nodes shows no node that run did not compute.
TEST_F(ElasticInputDlg, PreviousResultsShowTheNodesOfTheRunThatComputedThem) {
    theApp.m_nElasticNodes = 2;
    CModalRunner::Expect("IDD_ELASTIC_INPUT", [](QDialog& dialog) {
        CModalRunner::Expect("IDD_ELASTIC_RESULTS", [](QDialog& results) {
            EXPECT_EQ(static_cast<CElasticResultsDlg&>(results).m_nNodes, 2);
            Click(results, IDOK);
        });
        Click(dialog, 1252);
        Click(dialog, IDCANCEL);
    });
    CElasticInputDlg dlg;
    dlg.m_nPoints = 5;
    dlg.m_bElasticResultsReady = 1;
    dlg.DoModal();
}

} // namespace
