// The loading history as the staged-construction dialog hands it over: the label and days of
// each stage, the rows past the history, and the delete button.
#include "staged/gui/CViewStagesDlg.h"

#include "platform/Datatbl5.h"
#include "staged/gui/DrainDialogTest.h"

#include <QTableWidget>

#include <array>

namespace {

class ViewStagesDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        for (int i = 0; i < kHistoryStages; ++i)
            m_days[i] = 30.0 * (i + 1);
    }
    // The texts the grid shows in column nColumn of rows 0 to nRows - 1.
    static std::vector<std::string> Shown(QDialog& dialog, int nColumn, int nRows) {
        QTableWidget* pTable = GetDlgItem<CDatatbl5>(dialog, 1195)->TableWidget();
        std::vector<std::string> texts;
        for (int i = 0; i < nRows; ++i)
            texts.push_back(pTable->item(i, nColumn)->text().toStdString());
        return texts;
    }
    std::array<int, kHistoryStages> m_layers{};
    std::array<double, kHistoryStages> m_days{};
};

TEST_F(ViewStagesDlg, LabelsTheLayersEachStageAdded) {
    using ::testing::ElementsAre;
    m_layers[1] = 1;
    m_layers[2] = 3;
    m_layers[3] = 3;
    theApp.m_nStages = 4;
    CModalRunner::Expect("IDD_VIEW_STAGES", [](QDialog& dialog) {
        EXPECT_THAT(Shown(dialog, 0, 6),
                    ElementsAre("Layer # 1", "Layer # 2", "Layers # 3 thru # 4", "Layer # 4",
                                "N / A", "N / A"));
        EXPECT_THAT(Shown(dialog, 1, 6),
                    ElementsAre("30.00", "60.00", "90.00", "120.00", "N/A", "N/A"));
        EXPECT_EQ(Shown(dialog, 1, 100).back(), "N/A");
        Click(dialog, IDOK);
    });
    CViewStagesDlg dlg(m_layers, m_days);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bHistoryDeleted, 0);
    EXPECT_EQ(theApp.m_nStages, 4);
}

// A history that nothing ends: the rows from the recorded stages on show "N/A".
TEST_F(ViewStagesDlg, MarksTheRowsPastTheRecordedStages) {
    m_layers[0] = 2;
    for (int i = 1; i < kHistoryStages; ++i)
        m_layers[i] = 2;
    theApp.m_nStages = 2;
    CModalRunner::Expect("IDD_VIEW_STAGES", [](QDialog& dialog) {
        EXPECT_THAT(Shown(dialog, 0, 3),
                    ::testing::ElementsAre("Layers #1 thru # 3", "Layer # 3", "N/A"));
        auto& grid = *GetDlgItem<CDatatbl5>(dialog, 1195);
        EXPECT_EQ(grid.GetCells().GetCell(2, 0).GetValue().ToString(), "Layer # 3");
        EXPECT_EQ(grid.GetRows().GetCount(), kHistoryStages);
        Click(dialog, IDOK);
    });
    CViewStagesDlg dlg(m_layers, m_days);
    dlg.DoModal();
}

TEST_F(ViewStagesDlg, DeleteEmptiesTheProjectsHistoryAndCloses) {
    m_layers[1] = 1;
    theApp.m_nStages = 2;
    theApp.m_nStageLayers[1] = 1;
    theApp.m_dStageDays[1] = 60.0;
    CModalRunner::Expect("IDD_VIEW_STAGES", ClickScript(1260));
    CViewStagesDlg dlg(m_layers, m_days);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bHistoryDeleted, 1);
    EXPECT_EQ(theApp.m_nStages, 0);
    EXPECT_EQ(theApp.m_nStageLayers[1], 0);
    EXPECT_EQ(theApp.m_dStageDays[1], 365.0);
    EXPECT_EQ(dlg.m_nStageTopLayerList[1], 1); // the staged dialog's lists are its own
}

} // namespace
