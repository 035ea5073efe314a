/*
 * Supplies the rows of the stress-increment table in a stress line dialog. The base dialog gets
 * the columns, the export and the letter F through the constructor, and asks RowValues for each
 * node's row, which StressIncreaseRow builds.
 */
#include "results/gui/CResultsStressSimpleMultiDlg.h"

#include "app/core/VeldoApp.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/StressResultTables.h"

CResultsStressSimpleMultiDlg::CResultsStressSimpleMultiDlg(QWidget* pParent)
    : CStressLineResultsDlg("IDD_RESULTS_STRESS_SIMPLE_MULTI", "::/Results_Stress_Simple_Multi.htm",
                            "View Computed Stresses", 'F', StressIncreaseExport,
                            StressIncreaseColumns(), pParent) {
    resize(800, 420);
}

std::vector<double> CResultsStressSimpleMultiDlg::RowValues(int nLine, int nNode) const {
    const auto row = StressIncreaseRow(*this, nLine, nNode, theApp);
    // Copies the row's range into a vector, whatever container StressIncreaseRow returns.
    return {row.begin(), row.end()};
}
