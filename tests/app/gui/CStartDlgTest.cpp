// The main menu: its enabling rules, the analysis type, the dialogs that are not there yet,
// and the dialog-label toggle.
#include "app/gui/CStartDlg.h"
#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/gui/CVeldoDoc.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QAbstractButton>

namespace {

// The results of a one-dimensional run of one node as the run leaves them, for the project as it
// stands.
void KeepOneDimensionalRun() {
    theApp.m_nSettleRunNodes = 1;
    KeepResults(theApp, CResultKind::Ultimate);
}

class StartDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_sShowHowToHelp = "NOSHOW";
    }
    // The main menu as an open project has it.
    void Open() {
        m_pDoc = std::make_unique<CVeldoDoc>(&m_mainWindow);
        m_pDoc->OnNewDocument();
        ASSERT_NE(MainMenu(), nullptr);
    }
    void TearDown() override {
        if (m_pDoc) {
            m_pDoc->OnCloseDocument();
        }
        m_pDoc.reset();
        CProjectDialogTest::TearDown();
    }
    CStartDlg& Menu() { return *MainMenu(); }
    std::vector<bool> Buttons() {
        std::vector<bool> enabled;
        for (int nId : {1003, 1000, 1001, 1184}) {
            enabled.push_back(GetDlgItem(Menu(), nId)->isEnabled());
        }
        return enabled;
    }

    QWidget m_mainWindow;
    std::unique_ptr<CVeldoDoc> m_pDoc;
};

TEST_F(StartDlg, NewProjectOffersNothingUntilATypeIsChosen) {
    Open();
    EXPECT_EQ(Menu().windowTitle(), "MAIN MENU");
    EXPECT_TRUE(Menu().isVisible());
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false, false}));
    Click(Menu(), 1016);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(theApp.m_nGeometryType, 1);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_TRUE(GetDlgItem<QAbstractButton>(Menu(), 1016)->isChecked());
}

TEST_F(StartDlg, RadioGroupRunsFootings2DAnd3D) {
    const std::pair<int, int> radios[] = {{1015, 0}, {1016, 1}, {1017, 2}};
    for (int nType : {0, 1, 2}) {
        theApp.m_nGeometryType = nType;
        Open();
        for (const auto& [nOther, nOtherType] : radios) {
            EXPECT_EQ(GetDlgItem<QAbstractButton>(Menu(), nOther)->isChecked(), nOtherType == nType)
                << nOther;
        }
        EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
        m_pDoc->OnCloseDocument();
        m_pDoc.reset();
    }
}

// The results of a 2D section are not those of its approximate 3D twin, and are again once the
// section is 2D again.
TEST_F(StartDlg, AnotherAnalysisTypeTakesTheResultsAwayUntilChosenBack) {
    theApp.m_nGeometryType = 1;
    Open();
    KeepOneDimensionalRun();
    const std::pair<int, bool> clicks[] = {{1017, false}, {1016, true}};
    for (const auto& [nRadio, bPrintable] : clicks) {
        Click(Menu(), nRadio);
        EXPECT_EQ(ReportCanBePrinted(theApp), bPrintable) << nRadio;
    }
}

TEST_F(StartDlg, ShowsTheHowToNoticeFirstWhileItsFlagIsShow) {
    theApp.m_sShowHowToHelp = "SHOW";
    CModalRunner::Expect("IDD_HELP_HOWTO", [](QDialog& dialog) {
        EXPECT_FALSE(MainMenu() && MainMenu()->isVisible());
        Click(dialog, IDOK);
    });
    Open();
    EXPECT_TRUE(Menu().isVisible());
}

TEST_F(StartDlg, InputDataMenuOffersTheAnalysesOnlyWhenConfirmed) {
    theApp.m_nGeometryType = 2;
    Open();
    CModalRunner::Expect("IDD_MODIFY_INPUT", KeyScript(Qt::Key_Escape));
    Click(Menu(), 1003);
    EXPECT_EQ(CModalRunner::Shown().back().sCaption, "Input Data Menu -- Approximate 3D Geometry");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(m_pDoc->IsModified());

    CModalRunner::Expect("IDD_MODIFY_INPUT", ClickScript(IDOK));
    Click(Menu(), 1003);
    // Default choices: consolidation of independent layers, so staged construction too.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true}));
}

// The input-data menu looked into, or left with the units switched, changes no input a run read:
// the report stays printable.
TEST_F(StartDlg, InputDataMenuLeavesTheResultsOfTheInputItShows) {
    theApp.m_nGeometryType = 1;
    Open();
    CModalRunner::Expect("IDD_MODIFY_INPUT", ClickScript(IDOK));
    Click(Menu(), 1003);
    KeepOneDimensionalRun();
    CModalRunner::Expect("IDD_MODIFY_INPUT", KeyScript(Qt::Key_Escape));
    Click(Menu(), 1003);
    EXPECT_TRUE(ReportCanBePrinted(theApp)) << "looked into";

    CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) {
        Click(dialog, 1017);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_MODIFY_UNITS", [](QDialog& dialog) {
        Click(dialog, 1010); // SI
        Click(dialog, IDOK);
    });
    Click(Menu(), 1003);
    EXPECT_EQ(theApp.m_nUnits, 0);
    EXPECT_TRUE(ReportCanBePrinted(theApp)) << "units switched";
}

TEST_F(StartDlg, IddTogglesTheLabelsAndShowsTheUpdateTag) {
    theApp.m_sFileUpdateLabel = "Update #17.0";
    Open();
    ASSERT_EQ(theApp.m_bHideDialogIds, 1);
    EXPECT_FALSE(GetDlgItem(Menu(), 1154)->isVisible());
    CModalRunner::Expect("ColorDialog", KeyScript(Qt::Key_Escape));
    Click(Menu(), 1185);
    EXPECT_EQ(theApp.m_bHideDialogIds, 0);
    EXPECT_TRUE(GetDlgItem(Menu(), 1154)->isVisible());
    EXPECT_TRUE(GetDlgItem(Menu(), 1122)->isVisible());
    EXPECT_EQ(GetControlText(GetDlgItem(Menu(), 1122)), "Update #17.0");
    CModalRunner::Expect("ColorDialog", KeyScript(Qt::Key_Escape));
    Click(Menu(), 1185);
    EXPECT_EQ(theApp.m_bHideDialogIds, 1);
    EXPECT_FALSE(GetDlgItem(Menu(), 1154)->isVisible());
    EXPECT_FALSE(GetDlgItem(Menu(), 1122)->isVisible());
}

TEST_F(StartDlg, EscapeAndEnterNeverCloseTheMainMenu) {
    Open();
    Menu().activateWindow();
    QTest::keyClick(&Menu(), Qt::Key_Escape);
    QTest::keyClick(&Menu(), Qt::Key_Return);
    EXPECT_TRUE(Menu().isVisible());
}

TEST_F(StartDlg, SettlementDialogClosedOffersStagedForIndependentLayers) {
    theApp.m_nGeometryType = 0;
    theApp.m_nConsolLayerModel = 0;
    Open();
    CModalRunner::Expect("IDD_DEFINE_SETTLEMENT_COMPLEX", ClickScript(IDCANCEL));
    // The button is disabled until input is confirmed; its handler is what the table governs.
    QMetaObject::invokeMethod(GetDlgItem<QAbstractButton>(Menu(), 1001), "clicked");
    EXPECT_TRUE(GetDlgItem(Menu(), 1184)->isEnabled());
    EXPECT_FALSE(ReportCanBePrinted(theApp)) << "no run was made";
}

} // namespace
