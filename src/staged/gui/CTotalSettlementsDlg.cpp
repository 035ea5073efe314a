/*
 * Builds the total-settlements window: a heading with the length unit, a row of total labels above
 * a read-only grid of kTimes number columns t(0) onward, and the export buttons. OnInitDialog
 * reads the table for the run that Shown describes, puts one row per layer into the grid and turns
 * each column's total into text for the labels. Both exports ignore the grid and rebuild the table
 * from the project at the moment of the click. They then hand the export text to
 * SaveAndOpenTemporaryFile under the letter K.
 */
#include "staged/gui/CTotalSettlementsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "platform/Datatbl5.h"
#include "results/core/StressResultTables.h"
#include "results/gui/SaveAndOpenTemporaryFile.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {
constexpr int kSaveAsText = 1004;
constexpr int kExportToExcel = 1005;
constexpr int kUnit = 1021;
constexpr int kGrid = 1164;
// The label ids run kFirstTotal + k for k from 0 to kTimes - 1, one per grid column and in the
// grid's order.
constexpr int kFirstTotal = 1427; // to 1437, t0 to t10
constexpr char kLetter = 'K';
} // namespace

CTotalSettlementsDlg::CTotalSettlementsDlg(QWidget* pParent)
    : CDialog("IDD_TOTAL_SETTLEMENTS", "", pParent) {
    // Unlike the other result dialogs it keeps the system's colours and has no help topic.
    setWindowTitle("Total Settlements");
    EnableContextHelp();

    auto* pHeading = new QHBoxLayout;
    pHeading->addWidget(new QLabel(
        "Cumulative settlement of all consolidating layers.  Units of values in ", this));
    pHeading->addWidget(AddControl<QLabel>(kUnit));
    pHeading->addStretch(1);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(kTimes);
    QStringList headings;
    auto* pTotals = new QHBoxLayout;
    for (int k = 0; k < kTimes; ++k) {
        // Each column shows numbers to four decimals and refuses edits. The total label for the
        // same k is laid into pTotals in the same loop, so label k stands over column k.
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(k);
        column.SetKind(CDatatblColumn::Kind::Number);
        column.SetFormat("0.0000");
        column.SetReadOnly(true);
        headings << QString("t(%1)").arg(k);
        auto* pTotal = AddControl<QLabel>(kFirstTotal + k);
        pTotal->setAlignment(Qt::AlignCenter);
        // Equal stretch factors keep the labels as wide as the columns, which the header stretches
        // equally.
        pTotals->addWidget(pTotal, 1);
    }
    m_pGrid->TableWidget()->setHorizontalHeaderLabels(headings);
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The totals stand over the columns, past the row headers.
    pTotals->setContentsMargins(m_pGrid->TableWidget()->verticalHeader()->sizeHint().width(), 0, 0,
                                0);

    auto* pExports = new QGroupBox(this);
    auto* pExportButtons = new QHBoxLayout(pExports);
    pExportButtons->addWidget(AddControl<QPushButton>(kExportToExcel, "Export to Excel"));
    pExportButtons->addWidget(AddControl<QPushButton>(kSaveAsText, "Print / Save  as Text"));
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(AddDialogIdLabel(), 1, Qt::AlignBottom);
    pBottom->addWidget(pExports);
    pBottom->addWidget(AddControl<QPushButton>(IDOK, "OK"), 0, Qt::AlignBottom);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pHeading);
    pLayout->addLayout(pTotals);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pBottom);
    resize(860, 420);

    OnClicked(kSaveAsText, &CTotalSettlementsDlg::OnSaveAsText);
    OnClicked(kExportToExcel, &CTotalSettlementsDlg::OnExportToExcel);
}

// The three fields the opener sets select which run, stage and source of initial pressures the
// tables describe.
CConsolidationShown CTotalSettlementsDlg::Shown() const {
    return {m_bStaged, m_nStage, m_nUe0Radio};
}

bool CTotalSettlementsDlg::OnInitDialog() {
    // The unit and total texts are set before the base OnInitDialog is called.
    m_sUnit = ScreenLengthLabel(theApp.m_nUnits);
    const CTotalSettlements table = TotalSettlements(theApp, Shown());
    // Redraw stays off while the rows are cleared and added again, so the grid repaints once.
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    rows.ClearRows();
    m_pGrid->GetOptions().SetFillOption(true);
    m_pGrid->GetCells().SetNotApplicableText("N/A");
    // Makes one row per layer, m_nLayers of them, each holding that layer's values in time order.
    for (int j = 0; j < table.m_nLayers; ++j) {
        rows.AddRow(
            std::vector<CDatatblVariant>(table.m_dLayer[j].begin(), table.m_dLayer[j].end()));
    }
    m_pGrid->SetRedraw(true);
    for (std::size_t k = 0; k < m_sTotal.size(); ++k) {
        // Each total is written to four decimals, like the grid's column format.
        m_sTotal[k] = FixedText(table.m_dTotal[k], 4);
    }
    CDialog::OnInitDialog();
    return true;
}

void CTotalSettlementsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUnit, m_sUnit);
    for (int k = 0; k < kTimes; ++k) {
        DDX_Text(dx, kFirstTotal + k, m_sTotal[static_cast<std::size_t>(k)]);
    }
}

void CTotalSettlementsDlg::OnSaveAsText() {
    // The table is recomputed rather than read from the grid, so the export reflects the project
    // as it stands now.
    SaveAndOpenTemporaryFile(
        kLetter, CExportKind::Text,
        TotalSettlementsExport(TotalSettlements(theApp, Shown()), Shown(), CExportKind::Text));
}

void CTotalSettlementsDlg::OnExportToExcel() {
    SaveAndOpenTemporaryFile(kLetter, CExportKind::Spreadsheet,
                             TotalSettlementsExport(TotalSettlements(theApp, Shown()), Shown(),
                                                    CExportKind::Spreadsheet));
}
