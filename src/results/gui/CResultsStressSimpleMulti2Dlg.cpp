#include "results/gui/CResultsStressSimpleMulti2Dlg.h"

#include "app/core/VeldoApp.h"
#include "platform/Datatbl5.h"
#include "results/core/StressResultTables.h"

namespace {

const std::vector<CStressLineResultsDlg::CHeadingText> kHeadings = {
    {0, 1, 3, "Elevation"},
    {0, 4, 1, "Overburden Total Stress,"},
    {0, 5, 1, "Water Pressure"},
    {0, 6, 1, "Overburden Effective Stress,"},
    {0, 7, 1, "Normal Stress Increment,"},
    {0, 8, 1, "Superimposed Vertical Stress ="},
    {1, 0, 1, "#"},
    {1, 1, 1, "Z"},
    {1, 2, 1, "X"},
    {1, 3, 1, "Y"},
    {1, 4, 1, "&sigma;<sub>o,z</sub>"},
    {1, 5, 1, "u"},
    {1, 6, 1, "&sigma;'<sub>o</sub> = &sigma;<sub>o,z</sub> &minus; u"},
    {1, 7, 1, "d&sigma;<sub>z</sub>"},
    {1, 8, 1, "= &sigma;'<sub>o</sub> + d&sigma;<sub>z</sub>"},
};

// Cell colour of a negative effective stress.
constexpr COLORREF kNegativeEffectiveStress = RGB(255, 100, 100);

} // namespace

CResultsStressSimpleMulti2Dlg::CResultsStressSimpleMulti2Dlg(QWidget* pParent)
    : CStressLineResultsDlg("IDD_RESULTS_STRESS_SIMPLE_MULTI2",
                            "::/Results_Stress_Simple_Multi2.htm",
                            "View Computed Overburden Stresses + Water", 'G', OverburdenExport,
                            kHeadings, 5, pParent) {
    resize(740, 420);
}

std::vector<double> CResultsStressSimpleMulti2Dlg::RowValues(int nLine, int nNode) const {
    const auto row = OverburdenRow(*this, nLine, nNode, theApp);
    return {row.begin(), row.end()};
}

void CResultsStressSimpleMulti2Dlg::MarkCells(int nLine) {
    CDatatblCells cells = m_pGrid->GetCells();
    cells.SetNotApplicableText("N/A");
    const bool bWater = ProjectHasWater(theApp);
    for (int i = 0; i < NodesPerLine(*this); ++i) {
        if (!bWater) {
            cells.GetCell(i, kOverburdenWater).SetNotApplicable(true);
            cells.GetCell(i, kOverburdenEffective).SetNotApplicable(true);
        }
        if (OverburdenRow(*this, nLine, i, theApp)[kOverburdenEffective] < 0.0) {
            cells.GetCell(i, kOverburdenEffective).SetColor(kNegativeEffectiveStress);
        }
    }
}
