/*
 * A read-only table of the loading history, one row per stage with its added layers and days of
 * consolidation, and a button that wipes that history. The constructor copies the opener's two
 * stage lists and lays out the table, the delete button and RETURN. OnInitDialog builds the rows
 * from those copies and the project's stage count, then greys out the rows the row builder flags
 * as not applicable. The delete button records that it ran in m_bHistoryDeleted, clears the
 * history in the application, marks the document changed and closes with OK.
 */
#include "staged/gui/CViewStagesDlg.h"

#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "staged/core/StagedLabels.h"
#include "staged/core/StagedSession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kGrid = 1195;
constexpr int kDeleteHistory = 1260;
} // namespace

CViewStagesDlg::CViewStagesDlg(std::span<const int, kHistoryStages> topLayers,
                               std::span<const double, kHistoryStages> days, QWidget* pParent)
    : CDialog("IDD_VIEW_STAGES", "::/View_Stages.htm", pParent) {
    // Both spans have the fixed extent kHistoryStages, the size of the member arrays, so each copy
    // fills its array exactly.
    std::copy(topLayers.begin(), topLayers.end(), m_nStageTopLayerList.begin());
    std::copy(days.begin(), days.end(), m_dStageDaysList.begin());
    setWindowTitle("History of Loading");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(2);
    // Both columns are text and read-only, because the table only shows the history and nothing
    // typed into it is read back.
    for (int c = 0; c < 2; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        column.SetKind(CDatatblColumn::Kind::Text);
        column.SetReadOnly(true);
    }
    m_pGrid->GetColumns().GetColumn(0).SetHeading("Layer(s)   Added");
    m_pGrid->GetColumns().GetColumn(1).SetHeading("Days of\rConsolidation");
    m_pGrid->setMinimumSize(320, 300);

    auto* pDelete = AddControl<QPushButton>(
        kDeleteHistory, "Delete History of Staged Loading\nAND Exit to Main Menu");
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&RETURN"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel("Stage #", this));
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addWidget(pDelete);
    pLayout->addLayout(pButtons);

    OnClicked(kDeleteHistory, &CViewStagesDlg::OnDeleteHistory);
}

bool CViewStagesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    const auto history =
        LoadingHistoryRows(m_nStageTopLayerList, m_dStageDaysList, theApp.m_nStages);
    for (const CStageHistoryRow& row : history)
        rows.InsertRow(-2,
                       {QString::fromStdString(row.sLayers), QString::fromStdString(row.sDays)});
    m_pGrid->SetRedraw(true);
    for (int i = 0; i < kHistoryStages; ++i) {
        // Both cells of a flagged stage's row are marked, so the whole row shows as not
        // applicable.
        if (history[i].bNotApplicable) {
            m_pGrid->GetCells().GetCell(i, 0).SetNotApplicable(true);
            m_pGrid->GetCells().GetCell(i, 1).SetNotApplicable(true);
        }
    }
    return true;
}

void CViewStagesDlg::OnDeleteHistory() {
    // The flag is set before the history is deleted and the dialog ends, so the opener, seeing OK,
    // can tell a deletion from a plain RETURN.
    m_bHistoryDeleted = 1;
    DeleteLoadingHistory(theApp);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
