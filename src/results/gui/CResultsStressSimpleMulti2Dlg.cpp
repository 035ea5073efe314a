/*
 * Supplies the rows and cell marks of the overburden table in a stress line dialog. The base
 * dialog gets the columns, the export and the letter G through the constructor, and asks RowValues
 * for each node's row, which OverburdenRow builds. MarkCells then greys out cells and colours them
 * per node.
 */
#include "results/gui/CResultsStressSimpleMulti2Dlg.h"

#include "app/core/VeldoApp.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/StressResultTables.h"

namespace {

// Cell colour of a negative effective stress.
constexpr COLORREF kNegativeEffectiveStress = RGB(255, 100, 100);

} // namespace

CResultsStressSimpleMulti2Dlg::CResultsStressSimpleMulti2Dlg(QWidget* pParent)
    : CStressLineResultsDlg("IDD_RESULTS_STRESS_SIMPLE_MULTI2",
                            "::/Results_Stress_Simple_Multi2.htm",
                            "View Computed Overburden Stresses + Water", 'G', OverburdenExport,
                            OverburdenColumns(), pParent) {
    resize(740, 420);
}

std::vector<double> CResultsStressSimpleMulti2Dlg::RowValues(int nLine, int nNode) const {
    const auto row = OverburdenRow(*this, nLine, nNode, theApp);
    // Copies the row's range into a vector, whatever container OverburdenRow returns.
    return {row.begin(), row.end()};
}

// Without water, both the pore-pressure and the effective-stress cells of each node read "N/A".
// With or without water, any negative effective stress is coloured.
void CResultsStressSimpleMulti2Dlg::MarkCells(int nLine) {
    CDatatblCells cells = m_pGrid->GetCells();
    cells.SetNotApplicableText("N/A");
    const bool bWater = ProjectHasWater(theApp);
    for (int i = 0; i < NodesPerLine(*this); ++i) {
        if (!bWater) {
            cells.GetCell(i, kOverburdenWater).SetNotApplicable(true);
            cells.GetCell(i, kOverburdenEffective).SetNotApplicable(true);
        }
        // Recomputes the node's row from the stored results rather than reading the grid's text,
        // so the test sees the unformatted value.
        if (OverburdenRow(*this, nLine, i, theApp)[kOverburdenEffective] < 0.0) {
            cells.GetCell(i, kOverburdenEffective).SetColor(kNegativeEffectiveStress);
        }
    }
}
