// The stress dialog's "&Results" items: which table each opens for the node mode of the run, and
// what the table is given.
#include "results/gui/StressResults.h"

#include "results/gui/CResultsStressSimpleMulti2Dlg.h"
#include "results/gui/CResultsStressSimpleMultiDlg.h"
#include "support/ProjectDialogTest.h"

namespace {

using StressResults = CProjectDialogTest;

CStressRunInput RunWithMode(int nMode) {
    CStressRunInput run;
    run.nNodeMode = nMode;
    run.nNodeCount = {4, 4, 3, 2};
    run.bRotated = true;
    run.dNodeFromX = -10.0; // Y in the Y-Z view
    run.dNodeToX = 10.0;
    run.dNodeFromZ = 98.0;
    run.dNodeToZ = 90.0;
    run.dSectionX = 100.0;
    return run;
}

TEST_F(StressResults, EachItemOpensItsTableForTheNodeMode) {
    const struct {
        CStressResultsItem eItem;
        int nMode;
        const char* sDialog;
    } cases[] = {
        {CStressResultsItem::StressIncrease, 0, "IDD_RESULTS_STRESS_SIMPLE_MULTI"},
        {CStressResultsItem::StressIncrease, 1, "IDD_RESULTS_STRESS_SIMPLE_MULTI"},
        {CStressResultsItem::StressIncrease, 2, "IDD_RESULTS_STRESS_SIMPLE_SINGLE"},
        {CStressResultsItem::StressIncrease, 3, "IDD_RESULTS_STRESS_SIMPLE_MULTI"},
        {CStressResultsItem::Overburden, 0, "IDD_RESULTS_STRESS_SIMPLE_MULTI2"},
        {CStressResultsItem::Overburden, 2, "IDD_RESULTS_STRESS_SIMPLE_MULTI2"},
        {CStressResultsItem::Overburden, 3, "IDD_RESULTS_STRESS_SIMPLE_MULTI2"},
    };
    for (const auto& c : cases) {
        CModalRunner::Expect(c.sDialog, ClickScript(IDOK));
        ShowStressResults(c.eItem, RunWithMode(c.nMode));
        EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty()) << c.sDialog;
    }
}

TEST_F(StressResults, TablesAreGivenTheRunsNodes) {
    // Overburden of a single point in the Y-Z view: one node at From, X the section's.
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI2", [](QDialog& dialog) {
        const auto& table = static_cast<CResultsStressSimpleMulti2Dlg&>(dialog);
        EXPECT_EQ(table.m_nDisplayMode, 2);
        EXPECT_EQ(table.m_nPointsPerLine, 1);
        EXPECT_DOUBLE_EQ(table.m_dPointZ[0][0], 98.0);
        EXPECT_DOUBLE_EQ(table.m_dPointX[0][0], 100.0);
        EXPECT_DOUBLE_EQ(table.m_dPointY[0][0], -10.0);
        Click(dialog, IDOK);
    });
    ShowStressResults(CStressResultsItem::Overburden, RunWithMode(2));
    // A grid of 3 x 2: three nodes per line, lines along Z.
    CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_MULTI", [](QDialog& dialog) {
        const auto& table = static_cast<CResultsStressSimpleMultiDlg&>(dialog);
        EXPECT_EQ(table.m_nDisplayMode, 3);
        EXPECT_EQ(table.m_nPointsPerLine, 3);
        EXPECT_DOUBLE_EQ(table.m_dPointZ[1][2], 90.0);
        EXPECT_DOUBLE_EQ(table.m_dPointY[1][2], 10.0);
        Click(dialog, IDOK);
    });
    ShowStressResults(CStressResultsItem::StressIncrease, RunWithMode(3));
}

} // namespace
