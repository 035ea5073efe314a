// An input editor closed by OK with nothing changed, as a user who only looks does, leaves every
// result current: an editor that wrote back what it showed, rounded to the digits it shows or
// rebuilt otherwise, would take the results away although the input is the one they were
// computed from. The input-data menu itself likewise, and a new project's first OK of an editor:
// the project's defaults are what the editors write back.
#include "app/core/InfoFlags.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "app/gui/CModifyInputDlg.h"
#include "app/gui/kit/InputEditors.h"
#include "platform/CPropertySheet.h"
#include "support/ProjectDialogTest.h"
#include "support/StaleResults.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using EditorsKeepResults = CProjectDialogTest;

// The input as a user leaves it before any run: confirmed in the input-data menu, which derives
// what the runs read from what the editors hold.
void ConfirmInput() {
    CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) { Click(dialog, IDOK); });
    CModifyInputDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(EditorsKeepResults, AnEditorClosedWithNothingChangedKeepsEveryResult) {
    struct CCase {
        const char* sWhat;
        int nGeometry;
        std::function<void(CVeldoApp&)> setUp;
        CInputEditor eEditor;
        const char* pszTemplate;
        int nPagesShown = 1; // of a sheet, each shown in turn before OK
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
        {"a water table through the clay, English", kGeometry2D,
         [](CVeldoApp& a) {
             a.m_nUnits = 1;
             a.m_bWaterPresent = 1;
             const double x[] = {90.0, 95.3, 100.7, 104.9, 110.0};
             const double z[] = {99.3, 99.7, 99.1, 98.65, 98.65};
             for (int j = 0; j < 5; ++j) {
                 a.m_dPhreaticX[j + 1] = x[j];
                 a.m_dPhreaticZ[j + 1] = z[j];
             }
         },
         CInputEditor::WaterTable, "IDD_MODIFY_WATER_COMPLEX"},
        {"water pressures", kGeometry2D, [](CVeldoApp& a) { a.m_nWaterMode = kWaterPressures; },
         CInputEditor::WaterPressure, "IDD_MODIFY_WATER_PRESSURE"},
        {"foundation soils, English", kGeometry2D,
         [](CVeldoApp& a) {
             a.m_nUnits = 1;
             // Elevations that a value in feet divided again does not give back to the last bit
             // (97 m shows as 318.24148 ft, which gives 97.00000000000001 m).
             const double x[] = {88.0, 97.0, 102.0, 107.0, 111.0};
             const double z[] = {99.3, 97.5};
             for (int i = 0; i < 2; ++i) {
                 for (int j = 0; j < 5; ++j) {
                     a.m_dFoundXSaved[i][j + 1] = a.m_dFoundXWork[i][j] = x[j];
                     a.m_dFoundZSaved[i][j + 1] = a.m_dFoundZWork[i][j] = z[i];
                 }
                 a.m_dFoundZAtMergedX[i].fill(z[i]); // as the sheets commit them
             }
             a.m_dRefX = x[a.m_nRefNode]; // the reference point, a point of the ground
             a.m_dRefZ = z[0];
         },
         CInputEditor::Soils01To20, "PropertySheet"},
        {"foundation soils, 3D", kGeometry3D, si, CInputEditor::Soils01To20, "PropertySheet"},
        {"embankment soils, English", kGeometry3D,
         [](CVeldoApp& a) {
             a.m_nUnits = 1;
             // Layer 3 ends at X 107 m, which feet divided again do not give back.
             a.m_nEmbankLayers = a.m_nGeomEmbankLayers = 3;
         },
         CInputEditor::Embanks01To20, "PropertySheet", 3},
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
        KeepEveryResult(theApp);
        CModalRunner::Expect(c.pszTemplate, [&c](QDialog& dialog) {
            if (auto* pSheet = dynamic_cast<CPropertySheet*>(&dialog)) {
                for (int nPage = 0; nPage < c.nPagesShown; ++nPage)
                    ASSERT_TRUE(pSheet->SetActivePage(nPage));
            }
            Click(dialog, IDOK);
        });
        const CEditorResult result = OpenInputEditor(c.eEditor, theApp.m_nEmbankLayers);
        EXPECT_FALSE(result.m_bCancelled);
        EXPECT_EQ(StaleKinds(theApp), std::set<CResultKind>{});
    }
}

TEST_F(EditorsKeepResults, TheInputDataMenuClosedWithNothingChangedKeepsEveryResult) {
    for (const int nGeometry : {kGeometryFootings, kGeometry2D, kGeometry3D}) {
        theApp.ResetProjectData();
        TurnOffAllInfoBoxes(theApp);
        theApp.m_nGeometryType = nGeometry;
        ConfirmInput();
        KeepEveryResult(theApp);
        CModalRunner::Expect("IDD_MODIFY_INPUT", [](QDialog& dialog) { Click(dialog, IDOK); });
        CModifyInputDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK) << nGeometry;
        EXPECT_EQ(StaleKinds(theApp), std::set<CResultKind>{}) << nGeometry;
    }
}

} // namespace
