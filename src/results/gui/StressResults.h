#pragma once
// The stress dialog's "&Results" menu, items 32793 "Stress &Increase Only" and 32796
// "Vertical Stresses Including &Overburden": which table each opens for the node mode of the
// last run, filled with that run's nodes.
//
//   node mode            Stress Increase Only             Vertical Stresses Including Overburden
//   horizontal line (0)  CResultsStressSimpleMultiDlg     CResultsStressSimpleMulti2Dlg
//   vertical line (1)    CResultsStressSimpleMultiDlg     CResultsStressSimpleMulti2Dlg
//   single point (2)     CResultsStressSimpleSingleDlg    CResultsStressSimpleMulti2Dlg, one node
//   grid (3)             CResultsStressSimpleMultiDlg     CResultsStressSimpleMulti2Dlg
//
// The table is shown modally without a parent window; nothing is read back.

#include "stress/core/StressRun.h"

enum class CStressResultsItem {
    StressIncrease, // 32793
    Overburden,     // 32796
};

// Opens the item's table for the run made with `run` (the stress dialog's node mode, node
// counts, From, To and section fields and view, display units) on the project's results.
void ShowStressResults(CStressResultsItem eItem, const CStressRunInput& run);
