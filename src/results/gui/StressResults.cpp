/*
 * Picks and runs a modal stress-result dialog from the menu item and the run's node mode. Both
 * line-of-nodes tables get the run's nodes first; the single-point table gets nothing.
 */
#include "results/gui/StressResults.h"

#include "app/core/VeldoApp.h"
#include "results/gui/CResultsStressSimpleMulti2Dlg.h"
#include "results/gui/CResultsStressSimpleMultiDlg.h"
#include "results/gui/CResultsStressSimpleSingleDlg.h"

void ShowStressResults(CStressResultsItem eItem, const CStressRunInput& run) {
    if (eItem == CStressResultsItem::Overburden) {
        CResultsStressSimpleMulti2Dlg dlg;
        FillStressResultNodes(dlg, run, theApp.m_nGeometryType);
        dlg.DoModal();
    } else if (run.nNodeMode == kNodesSinglePoint) {
        CResultsStressSimpleSingleDlg dlg;
        dlg.DoModal();
    } else {
        CResultsStressSimpleMultiDlg dlg;
        FillStressResultNodes(dlg, run, theApp.m_nGeometryType);
        dlg.DoModal();
    }
}
