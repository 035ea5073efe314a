// An input editor closed by OK with nothing changed, as a user who only looks does, leaves every
// result current: an editor that wrote back what it showed, rounded to the digits it shows or
// rebuilt otherwise, would take the results away although the input is the one they were
// computed from. The input-data menu itself likewise.
//
// The foundation soil sheets of a new project are closed once before: their first OK puts the
// working polylines of its defaults, which begin a point before the committed ones, in step with
// them, a change of what the runs read.
#include "app/core/InfoFlags.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CModifyInputDlg.h"
#include "app/gui/kit/InputEditors.h"
#include "support/ProjectDialogTest.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using EditorsKeepResults = CProjectDialogTest;

constexpr CResultKind kAllKinds[] = {CResultKind::Stress,    CResultKind::Ultimate,
                                     CResultKind::Immediate, CResultKind::Creep,
                                     CResultKind::TimeRate,  CResultKind::Staged};

// The input as a user leaves it before any run: confirmed in the input-data menu, which derives
// what the runs read from what the editors hold.
void ConfirmInput() {
    CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) { Click(dialog, IDOK); });
    CModifyInputDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
}

std::vector<int> StaleKinds() {
    std::vector<int> stale;
    for (CResultKind eKind : kAllKinds) {
        if (!ResultsCurrent(theApp, eKind))
            stale.push_back(static_cast<int>(eKind));
    }
    return stale;
}

TEST_F(EditorsKeepResults, AnEditorClosedWithNothingChangedKeepsEveryResult) {
    struct CCase {
        const char* sWhat;
        int nGeometry;
        std::function<void(CVeldoApp&)> setUp;
        CInputEditor eEditor;
        const char* pszTemplate;
        bool bClosedBefore = false;
    };
    const auto none = [](CVeldoApp&) {};
    const auto english = [](CVeldoApp& a) { a.m_nUnits = 1; };
    const auto si = [](CVeldoApp& a) { a.m_nUnits = 0; };
    const CCase cases[] = {
        {"simple foundation, English", kGeometry2D, english, CInputEditor::FoundationSimple,
         "IDD_MODIFY_GEOMETRY_FOUND_SIMPLE"},
        {"simple embankment, SI", kGeometry2D, si, CInputEditor::EmbankmentSimple,
         "IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE"},
        {"footings, English", kGeometryFootings, english, CInputEditor::MultiFooting,
         "IDD_MODIFY_MULTI_FOOTING"},
        {"water table", kGeometry2D, none, CInputEditor::WaterTable, "IDD_MODIFY_WATER_COMPLEX"},
        {"water pressures", kGeometry2D, [](CVeldoApp& a) { a.m_nWaterMode = kWaterPressures; },
         CInputEditor::WaterPressure, "IDD_MODIFY_WATER_PRESSURE"},
        {"foundation soils, English", kGeometry2D, english, CInputEditor::Soils01To20,
         "PropertySheet", true},
        {"foundation soils, 3D", kGeometry3D, si, CInputEditor::Soils01To20, "PropertySheet", true},
        {"embankment soils", kGeometry3D, english, CInputEditor::Embanks01To20, "PropertySheet"},
        {"consolidation, English", kGeometry2D, english, CInputEditor::Consolidation,
         "IDD_CONSOLIDATION_DATA"},
        {"consolidation, SI", kGeometry2D, si, CInputEditor::Consolidation,
         "IDD_CONSOLIDATION_DATA"},
        {"sub-layers", kGeometry2D,
         [](CVeldoApp& a) {
             a.m_nConsolLayerModel = 1;
             a.m_nInhomogeneousLayer = 1;
         },
         CInputEditor::ConsolidationSingle, "IDD_CON_DATA_SINGLE"},
        {"drains", kGeometry2D,
         [](CVeldoApp& a) {
             // Drains of the 2 m square pattern, with the values their OK derives from it.
             a.m_bCalcPvd = a.m_bPvdInstalled[0] = a.m_bDwComputed = 1;
             a.m_dPvdInfluenceDiameter = 2.26;
             a.m_dDw = 0.066;
             a.m_dFn = std::log(2.26 / 0.066) - 0.75;
             a.m_dFs = 1.5;
         },
         CInputEditor::Pvd, "IDD_PVD_INPUT_DATA"},
        {"strength", kGeometry2D, [](CVeldoApp& a) { a.m_bCalcShearStrength = 1; },
         CInputEditor::ShearStrength, "IDD_SHEAR_INPUT_DATA"},
        {"creep", kGeometry2D, [](CVeldoApp& a) { a.m_bCalcCreep = 1; }, CInputEditor::Creep,
         "IDD_CREEP_INPUT_DATA"},
        {"moduli, English", kGeometry2D, english, CInputEditor::Elastic, "IDD_ELASTIC_INPUT_DATA"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sWhat);
        theApp.ResetProjectData();
        TurnOffAllInfoBoxes(theApp);
        theApp.m_nGeometryType = c.nGeometry;
        c.setUp(theApp);
        ConfirmInput();
        const auto closeByOk = [](QDialog& dialog) { Click(dialog, IDOK); };
        if (c.bClosedBefore) {
            CModalRunner::Expect(c.pszTemplate, closeByOk);
            OpenInputEditor(c.eEditor, theApp.m_nEmbankLayers);
        }
        for (CResultKind eKind : kAllKinds)
            KeepResults(theApp, eKind);
        CModalRunner::Expect(c.pszTemplate, closeByOk);
        const CEditorResult result = OpenInputEditor(c.eEditor, theApp.m_nEmbankLayers);
        EXPECT_FALSE(result.m_bCancelled);
        EXPECT_EQ(StaleKinds(), std::vector<int>{});
    }
}

TEST_F(EditorsKeepResults, TheInputDataMenuClosedWithNothingChangedKeepsEveryResult) {
    for (const int nGeometry : {kGeometryFootings, kGeometry2D, kGeometry3D}) {
        theApp.ResetProjectData();
        TurnOffAllInfoBoxes(theApp);
        theApp.m_nGeometryType = nGeometry;
        ConfirmInput();
        for (CResultKind eKind : kAllKinds)
            KeepResults(theApp, eKind);
        CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) { Click(dialog, IDOK); });
        CModifyInputDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK) << nGeometry;
        EXPECT_EQ(StaleKinds(), std::vector<int>{}) << nGeometry;
    }
}

} // namespace
