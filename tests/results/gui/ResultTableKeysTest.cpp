// The keys of the result dialogs with a table of results: Tab and Shift+Tab leave the table at
// once, wherever its current cell stands, since none of its cells can be typed into; Alt+E and
// Alt+P export it, as "Export to Excel" and "Print / Save as Text" do, and Alt+R closes the
// dialog, as a click on RETURN does.
#include "results/core/StressResultNodes.h"
#include "results/gui/CCreepResultsDlg.h"
#include "results/gui/CResultsSettlement1DDlg.h"
#include "results/gui/CResultsStressSimpleMultiDlg.h"
#include "results/gui/CResultsTimeRateTableDlg.h"
#include "support/ResultDialogTest.h"

#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const double kTops[] = {100.0, 97.0, 93.0};

class ResultTableKeys : public CResultDialogTest {
protected:
    // Results enough for each dialog to show a table of several rows and columns: three
    // consolidating layers with three depth points each, three nodes of settlement, a line of
    // three stress nodes.
    void SetUp() override {
        CResultDialogTest::SetUp();
        theApp.m_nFoundLayers = 3;
        for (int j = 0; j < 3; ++j) {
            theApp.m_bLayerConsolidates[j] = 1;
            theApp.m_dCc[j] = 0.6;
            theApp.m_dE0[j] = 0.7;
            theApp.m_dCalphaOverCc[j] = 0.05;
            theApp.m_dLayerSc[j][0] = 0.1;
            theApp.m_nDepthPoints[j] = 3;
            for (int k = 0; k < kTimes; ++k) {
                theApp.m_nTimeIterations[j][k] = 1 << k;
                theApp.m_dDeltaT[j][k] = 1.0;
                theApp.m_dUeArea[j][k] = 10.0 - k;
            }
        }
        theApp.m_dCreepT2T1 = 10.0;
        for (int i = 0; i < 3; ++i) {
            theApp.m_dNodeX[i] = 90.0 + 10.0 * i;
            theApp.m_dNodeZ[i] = 100.0;
            theApp.m_dNodeSc[i] = 0.05 * i;
        }
        m_stressRun.nNodeCount = {3, 1, 1, 1}; // the default mode, a horizontal line
        m_stressRun.dNodeFromX = 95.0;
        m_stressRun.dNodeToX = 105.0;
    }

    CStressRunInput m_stressRun;
};

TEST_F(ResultTableKeys, TabLeavesATableOfResultsAtOnceAndAltKeysExportAndCloseIt) {
    const struct {
        const char* pszTemplate;
        int nGrid;
        char cLetter;
        std::function<int(const CStressRunInput&)> open; // the dialog's result
    } cases[] = {
        {"IDD_RESULTS_SETTLEMENT_1D", 1126, 'B',
         [](const CStressRunInput&) {
             CResultsSettlement1DDlg dlg;
             dlg.m_nNodes = 3;
             return dlg.DoModal();
         }},
        {"IDD_CREEP_RESULTS", 1243, 'J',
         [](const CStressRunInput&) {
             CCreepResultsDlg dlg(kTops, true);
             return dlg.DoModal();
         }},
        {"IDD_RESULTS_STRESS_SIMPLE_MULTI", 1062, 'F',
         [](const CStressRunInput& run) {
             CResultsStressSimpleMultiDlg dlg;
             FillStressResultNodes(dlg, run, 1);
             return dlg.DoModal();
         }},
        {"IDD_RESULTS_TIMERATE_TABLE", 1164, 'I',
         [](const CStressRunInput&) {
             CResultsTimeRateTableDlg dlg;
             return dlg.DoModal();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTemplate);
        m_services.m_shell.m_paths.clear();
        CModalRunner::Expect(c.pszTemplate, [&c](QDialog& dialog) {
            QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, c.nGrid)->TableWidget();
            ASSERT_GE(pTable->rowCount(), 2);
            ASSERT_GE(pTable->columnCount(), 2);
            // From the first cell forward and from the last one back: one key, out of the table.
            for (const bool bForward : {true, false}) {
                pTable->setFocus(Qt::MouseFocusReason);
                pTable->setCurrentCell(bForward ? 0 : pTable->rowCount() - 1,
                                       bForward ? 0 : pTable->columnCount() - 1);
                QTest::keyClick(pTable, bForward ? Qt::Key_Tab : Qt::Key_Backtab,
                                bForward ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_NE(GetFocusedDlgCtrlID(dialog), c.nGrid) << bForward;
                EXPECT_TRUE(dialog.isVisible());
            }
            pTable->setFocus(Qt::MouseFocusReason);
            for (const Qt::Key key : {Qt::Key_E, Qt::Key_P, Qt::Key_R}) {
                QTest::keyClick(GetFocus(), key, Qt::AltModifier);
                // The button clicks once it has been shown pressed.
                const auto buttons = dialog.findChildren<QPushButton*>();
                EXPECT_TRUE(QTest::qWaitFor([&buttons] {
                    return std::none_of(buttons.begin(), buttons.end(),
                                        [](const QPushButton* p) { return p->isDown(); });
                }));
            }
            EXPECT_FALSE(dialog.isVisible()) << "Alt+R left the dialog open";
            if (dialog.isVisible())
                Click(dialog, IDOK);
        });
        EXPECT_EQ(c.open(m_stressRun), IDOK);
        const std::string sLetter(1, c.cLetter);
        EXPECT_EQ(m_services.m_shell.m_paths,
                  (std::vector<std::string>{m_folder.File("TemporaryExcel" + sLetter + ".xls"),
                                            m_folder.File("TemporaryText" + sLetter + ".txt")}));
    }
}

} // namespace
