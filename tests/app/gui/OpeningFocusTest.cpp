// Where the focus stands as a window opens: on the control the user types into or presses first,
// an edit with its whole text selected, and drawn, so that the keyboard works at once.
#include "app/gui/CModifyUnitsDlg.h"
#include "app/gui/CStartDlg.h"
#include "app/gui/CVeldoDoc.h"
#include "app/gui/kit/CModifyFoundSoilsDlg.h"
#include "editors/gui/CModifyGeometryEmbankSimpleDlg.h"
#include "editors/gui/CModifyGeometryFoundSimpleDlg.h"
#include "editors/gui/CModifyWaterComplexDlg.h"
#include "settlement/gui/CConsolidationDataDlg.h"
#include "settlement/gui/CDefineSettlementComplexDlg.h"
#include "settlement/gui/CSubLayersCvDlg.h"
#include "staged/gui/CDefineStagedConstrDlg.h"
#include "stress/gui/CDefineStressComplexDlg.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"
#include "support/StressTestModels.h"

#include <QLineEdit>

#include <functional>

namespace {

// The focus as the window showed: the control's id, the text selected in it, and whether the
// window draws it.
struct COpenedFocus {
    int nId = 0;
    QString sSelected;
    bool bDrawn = false;
};

COpenedFocus FocusIn(const QWidget& window) {
    COpenedFocus focus;
    QWidget* pFocus = window.focusWidget();
    focus.nId = GetDlgCtrlID(pFocus);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pFocus))
        focus.sSelected = pEdit->selectedText();
    focus.bDrawn = window.testAttribute(Qt::WA_KeyboardFocusChange);
    return focus;
}

// Opens a modal dialog and takes the focus as it shows.
template <class D> COpenedFocus OpenModal(const char* sTemplate) {
    COpenedFocus focus;
    CModalRunner::Expect(sTemplate, [&focus](QDialog& dialog) {
        focus = FocusIn(dialog);
        Press(dialog, Qt::Key_Escape);
    });
    D dlg;
    dlg.DoModal();
    return focus;
}

COpenedFocus OpenMainMenu() {
    theApp.m_sShowHowToHelp = "NOSHOW";
    QWidget mainWindow;
    CVeldoDoc doc(&mainWindow);
    doc.OnNewDocument();
    EXPECT_TRUE(QTest::qWaitForWindowActive(MainMenu()));
    const COpenedFocus focus = FocusIn(*MainMenu());
    doc.OnCloseDocument();
    return focus;
}

class OpeningFocus : public CProjectDialogTest {};

TEST_F(OpeningFocus, StandsOnTheFirstControlTheUserActsOn) {
    const struct {
        const char* sWindow;
        std::function<void()> prepare;
        std::function<COpenedFocus()> open;
        int nFocus;
        const char* sSelected;
    } cases[] = {
        {"stress",
         [] {
             SetFlatModel(theApp);
             theApp.m_nUnits = 0;
             theApp.m_nGeometryType = 1;
             theApp.m_dStressDomain = {95.0, 105.0, 98.0, 92.0, 90.0, 110.0};
         },
         [] { return OpenModal<CDefineStressComplexDlg>("IDD_DEFINE_STRESS_COMPLEX"); }, 1046,
         "95.000"},
        // From, not TRUNCATE beside the greyed section of a 2D embankment.
        {"settlement",
         [] {
             SetFlatModel(theApp);
             theApp.m_nUnits = 0;
             theApp.m_nGeometryType = 1;
             theApp.m_dSettleFromX = 95.0;
         },
         [] { return OpenModal<CDefineSettlementComplexDlg>("IDD_DEFINE_SETTLEMENT_COMPLEX"); },
         1046, "95.000"},
        {"computations manager, consolidation", [] { theApp.m_bCalcConsolidation = 1; },
         [] { return OpenModal<CModifyFoundSoilsDlg>("IDD_MODIFY_FOUND_SOILS"); }, 1210, ""},
        {"computations manager, no consolidation", [] { theApp.m_bCalcConsolidation = 0; },
         [] { return OpenModal<CModifyFoundSoilsDlg>("IDD_MODIFY_FOUND_SOILS"); }, 1209, ""},
        // The first of its choices as they read, e0 before Cv and above the sub-layers.
        {"consolidation data", [] { SetFlatModel(theApp); },
         [] { return OpenModal<CConsolidationDataDlg>("IDD_CONSOLIDATION_DATA"); }, 1441, ""},
        {"sub-layers", [] { SetFlatModel(theApp); },
         [] { return OpenModal<CSubLayersCvDlg>("IDD_SUB_LAYERS_CV"); }, 1441, ""},
        // The choice when there is no water, the unit weight of water when there is.
        {"phreatic surface, none",
         [] {
             theApp.m_nUnits = 0;
             theApp.m_bWaterPresent = 0;
         },
         [] { return OpenModal<CModifyWaterComplexDlg>("IDD_MODIFY_WATER_COMPLEX"); }, 1062, ""},
        {"phreatic surface, present",
         [] {
             theApp.m_nUnits = 0;
             theApp.m_bWaterPresent = 1;
         },
         [] { return OpenModal<CModifyWaterComplexDlg>("IDD_MODIFY_WATER_COMPLEX"); }, 1250,
         "9.81"},
        {"main menu, no analysis type", [] { theApp.m_nGeometryType = -1; }, OpenMainMenu, 1016,
         ""},
        {"main menu, approximate 3D", [] { theApp.m_nGeometryType = 2; }, OpenMainMenu, 1003, ""},
        // The units chosen, not the first of the two.
        {"units, English", [] { theApp.m_nUnits = 1; },
         [] { return OpenModal<CModifyUnitsDlg>("IDD_MODIFY_UNITS"); }, 1011, ""},
        // The default section's centre line and embankment footprint.
        {"simple foundation editor", [] { theApp.m_nUnits = 0; },
         [] {
             return OpenModal<CModifyGeometryFoundSimpleDlg>("IDD_MODIFY_GEOMETRY_FOUND_SIMPLE");
         },
         1086, "100"},
        {"simple embankment editor", [] { theApp.m_nUnits = 0; },
         [] {
             return OpenModal<CModifyGeometryEmbankSimpleDlg>("IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE");
         },
         1020, "10"},
        // The section's position, not "+1", the first button it walks.
        {"staged construction",
         [] {
             SetEmbankment(theApp, 20.0, 90.0, 110.0, {{95.0, 102.0}, {105.0, 102.0}});
             theApp.m_nUnits = 0;
             theApp.m_dSettleFromX = 100.0;
         },
         [] { return OpenModal<CDefineStagedConstrDlg>("IDD_DEFINE_STAGED_CONSTR"); }, 1046,
         "100.000"},
    };
    for (const auto& c : cases) {
        theApp.ResetProjectData();
        c.prepare();
        const COpenedFocus focus = c.open();
        EXPECT_EQ(focus.nId, c.nFocus) << c.sWindow;
        EXPECT_EQ(focus.sSelected, c.sSelected) << c.sWindow;
        EXPECT_TRUE(focus.bDrawn) << c.sWindow;
    }
}

} // namespace
