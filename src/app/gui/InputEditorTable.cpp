/*
 * Fills the editor door with launchers. Most are made by the Editor template, which opens a dialog
 * modally and turns its outcome into a CEditorResult. The two editors that use the launcher's
 * argument get their own lambdas. ConnectInputEditors overwrites the default entries, so a launch
 * made before it runs gets the default.
 */
#include "app/gui/InputEditorTable.h"

#include "app/gui/kit/InputEditors.h"
#include "editors/gui/CModifyGeometryEmbankSimpleDlg.h"
#include "editors/gui/CModifyGeometryFoundSimpleDlg.h"
#include "editors/gui/CModifyMultiFootingDlg.h"
#include "editors/gui/CModifyWaterComplexDlg.h"
#include "editors/gui/CModifyWaterPressureDlg.h"
#include "embankment/gui/CEmbanks01To20Dlg.h"
#include "foundation/gui/CSoils01To20Dlg.h"
#include "foundation/gui/CSoils21To40Dlg.h"
#include "foundation/gui/CSoils41To50Dlg.h"
#include "settlement/gui/CConDataSingleDlg.h"
#include "settlement/gui/CConsolidationDataDlg.h"
#include "settlement/gui/CCreepInputDataDlg.h"
#include "settlement/gui/CElasticInputDataDlg.h"
#include "staged/gui/CPvdInputDataDlg.h"
#include "staged/gui/CShearInputDataDlg.h"

#include <utility>

namespace {

// Every editor reports whether it was cancelled; one that runs its own pass also reports its
// code and merge count, which the section editors do not have.
template <class TEditor> CEditorLaunch Editor() {
    // The int argument is ignored by template-made launchers.
    return [](int) {
        TEditor editor;
        const bool bCancelled = editor.DoModal() != IDOK;
        // The requires-expression tests at compile time whether the dialog has m_nErrorCode. A
        // dialog that has it must also have m_nMergedCount, or this branch does not compile.
        if constexpr (requires { editor.m_nErrorCode; })
            return CEditorResult{editor.m_nErrorCode, editor.m_nMergedCount, bCancelled};
        else
            return CEditorResult{.m_bCancelled = bCancelled};
    };
}

} // namespace

// The previous launcher that SetInputEditor returns is dropped here.
void ConnectInputEditors() {
    using enum CInputEditor;
    auto set = [](CInputEditor eEditor, CEditorLaunch launch) {
        SetInputEditor(eEditor, std::move(launch));
    };
    set(Soils01To20, Editor<CSoils01To20Dlg>());
    set(Soils21To40, Editor<CSoils21To40Dlg>());
    set(Soils41To50, Editor<CSoils41To50Dlg>());
    set(Embanks01To20, Editor<CEmbanks01To20Dlg>());
    set(FoundationSimple, Editor<CModifyGeometryFoundSimpleDlg>());
    set(EmbankmentSimple, [](int nLayers) {
        CModifyGeometryEmbankSimpleDlg dlg;
        // The argument becomes the layer count given to the simple embankment dialog before it
        // opens. Only cancellation is reported back.
        dlg.m_nLayerCount = nLayers;
        return CEditorResult{.m_bCancelled = dlg.DoModal() != IDOK};
    });
    set(MultiFooting, Editor<CModifyMultiFootingDlg>());
    set(WaterTable, Editor<CModifyWaterComplexDlg>());
    set(WaterPressure, Editor<CModifyWaterPressureDlg>());
    set(ConsolidationSingle, Editor<CConDataSingleDlg>());
    set(Consolidation, [](int nHighlightRow) {
        CConsolidationDataDlg dlg;
        // Here the argument picks the row the consolidation dialog highlights.
        dlg.m_nHighlightRow = nHighlightRow;
        return CEditorResult{.m_bCancelled = dlg.DoModal() != IDOK};
    });
    set(Pvd, Editor<CPvdInputDataDlg>());
    set(ShearStrength, Editor<CShearInputDataDlg>());
    set(Creep, Editor<CCreepInputDataDlg>());
    set(Elastic, Editor<CElasticInputDataDlg>());
}
