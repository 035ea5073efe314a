#include "results/gui/CResultsStressSimpleMultiDlg.h"

#include "app/core/VeldoApp.h"
#include "results/core/StressResultTables.h"

namespace {

const std::vector<CStressLineResultsDlg::CHeadingText> kHeadings = {
    {0, 4, 8, "S T R E S S &nbsp; D U E &nbsp; T O &nbsp;&nbsp; S U R C H A R G E :"},
    {1, 1, 1, "Elevation,"},
    {1, 2, 2, "----------"},
    {1, 4, 3, "----------&nbsp; Normal Stress &nbsp;----------"},
    {1, 7, 3, "----------&nbsp; Shear Stress &nbsp;----------"},
    {2, 0, 1, "#"},
    {2, 1, 1, "Z"},
    {2, 2, 1, "X"},
    {2, 3, 1, "Y"},
    {2, 4, 1, "d&sigma;<sub>z</sub>"},
    {2, 5, 1, "d&sigma;<sub>x</sub>"},
    {2, 6, 1, "d&sigma;<sub>y</sub>"},
    {2, 7, 1, "&tau;<sub>xy</sub>"},
    {2, 8, 1, "&tau;<sub>yz</sub>"},
    {2, 9, 1, "&tau;<sub>zx</sub>"},
    {2, 10, 1, "&tau;<sub>max</sub><br>(X--Z)"},
    {2, 11, 1, "&tau;<sub>max</sub><br>(Y--Z)"},
};

} // namespace

CResultsStressSimpleMultiDlg::CResultsStressSimpleMultiDlg(QWidget* pParent)
    : CStressLineResultsDlg("IDD_RESULTS_STRESS_SIMPLE_MULTI", "::/Results_Stress_Simple_Multi.htm",
                            "View Computed Stresses", 'F', StressIncreaseExport, kHeadings, 8,
                            pParent) {
    resize(800, 420);
}

std::vector<double> CResultsStressSimpleMultiDlg::RowValues(int nLine, int nNode) const {
    const auto row = StressIncreaseRow(*this, nLine, nNode, theApp);
    return {row.begin(), row.end()};
}
