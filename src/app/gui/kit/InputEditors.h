#pragma once
// The one door through which the input-data menu, the chooser of the foundation soil sheets and
// the computations manager open the input editors of the other subsystems. Each entry of the
// table opens one editor modally and returns what it reports (CEditorResult, InputDataMenu.h).
// The program puts its editors in the entries at start-up (ConnectInputEditors,
// app/gui/InputEditorTable.h), so that a dialog opens an editor of another subsystem without
// knowing it. Tests put doubles in place of the entries.

#include "app/core/InputDataMenu.h"

#include <functional>

enum class CInputEditor {
    Soils01To20,         // foundation soils 1 to 20 (CSoils01To20Dlg)
    Soils21To40,         // CSoils21To40Dlg
    Soils41To50,         // CSoils41To50Dlg
    Embanks01To20,       // embankment soils (CEmbanks01To20Dlg)
    FoundationSimple,    // CModifyGeometryFoundSimpleDlg
    EmbankmentSimple,    // CModifyGeometryEmbankSimpleDlg; argument: its layer rows (N-es)
    MultiFooting,        // CModifyMultiFootingDlg
    WaterTable,          // CModifyWaterComplexDlg
    WaterPressure,       // CModifyWaterPressureDlg
    ConsolidationSingle, // CConDataSingleDlg
    Consolidation,       // CConsolidationDataDlg; argument: the highlighted layer, -1 none
    Pvd,                 // CPvdInputDataDlg
    ShearStrength,       // CShearInputDataDlg
    Creep,               // CCreepInputDataDlg
    Elastic,             // CElasticInputDataDlg
};

// Opens an editor; editors that take no argument ignore nArgument.
using CEditorLaunch = std::function<CEditorResult(int nArgument)>;
CEditorResult OpenInputEditor(CInputEditor eEditor, int nArgument = 0);

// Puts launch in place of the editor's entry and returns the entry it replaced.
CEditorLaunch SetInputEditor(CInputEditor eEditor, CEditorLaunch launch);
