/*
 * Shows each layer's settlement at the kTimes tabulated times for the run in m_shown. The
 * constructor builds a heading line holding the unit static, a row of total statics over the grid
 * columns, and the grid, whose headings come from TotalSettlementColumns. OnInitDialog computes
 * TotalSettlements once, to fill both the rows and the totals. Export computes them again from
 * m_shown.
 */
#include "results/gui/CTotalSettlementsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace {
constexpr int kUnit = 1021;
constexpr int kGrid = 1164;
// The total statics have consecutive IDs, so total k is control kFirstTotal + k.
constexpr int kFirstTotal = 1427; // to 1437, t0 to t10
} // namespace

CTotalSettlementsDlg::CTotalSettlementsDlg(QWidget* pParent)
    : CResultTableDlg("IDD_TOTAL_SETTLEMENTS", "", 'K', pParent) {
    // Unlike the other result dialogs it keeps the system's colours and has no help topic.
    setWindowTitle("Total Settlements");
    EnableContextHelp();

    auto* pHeading = new QHBoxLayout;
    pHeading->addWidget(new QLabel(
        "Cumulative settlement of all consolidating layers.  Units of values in ", this));
    pHeading->addWidget(AddControl<QLabel>(kUnit));
    pHeading->addStretch(1);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    const CResultTable& table = TotalSettlementColumns();
    SetNumberColumns(*m_pGrid, ScreenFormats(table));
    // Unlike the band dialogs, the headings go into the table's own horizontal header.
    QStringList headings;
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        headings << QString::fromStdString(heading.sText);
    }
    auto* pTotals = new QHBoxLayout;
    for (int k = 0; k < kTimes; ++k) {
        auto* pTotal = AddControl<QLabel>(kFirstTotal + k);
        pTotal->setAlignment(Qt::AlignCenter);
        pTotals->addWidget(pTotal, 1);
    }
    m_pGrid->TableWidget()->setHorizontalHeaderLabels(headings);
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The totals stand over the columns, past the row headers.
    pTotals->setContentsMargins(m_pGrid->TableWidget()->verticalHeader()->sizeHint().width(), 0, 0,
                                0);

    auto* pLeft = new QHBoxLayout;
    pLeft->addWidget(AddDialogIdLabel(), 1, Qt::AlignBottom);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pHeading);
    pLayout->addLayout(pTotals);
    pLayout->addWidget(m_pGrid, 1);
    // The return button is labelled "&OK" here.
    pLayout->addLayout(ExportAndReturnRow(pLeft, "", "&OK"));
    resize(860, 420);
}

bool CTotalSettlementsDlg::OnInitDialog() {
    const CResultTable& columns = TotalSettlementColumns();
    // A single unit, that of column 1, labels every value.
    m_sUnit = ScreenUnit(columns, 1, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    const CTotalSettlements table = TotalSettlements(theApp, m_shown);
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int j = 0; j < table.m_nLayers; ++j) {
        rows.AddRow(
            std::vector<CDatatblVariant>(table.m_dLayer[j].begin(), table.m_dLayer[j].end()));
    }
    // Turns repainting back on once every layer row is in.
    m_pGrid->SetRedraw(true);
    for (std::size_t k = 0; k < m_sTotal.size(); ++k) {
        // Total k takes the screen decimals of column k + 1; for example, the t0 total uses
        // columns[1].
        m_sTotal[k] = FixedText(table.m_dTotal[k], columns.columns[k + 1].nScreenDecimals);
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

std::vector<std::string> CTotalSettlementsDlg::ExportLines(CExportKind eKind) const {
    // Recomputes the totals for the same m_shown, so the file matches what the dialog shows.
    return TotalSettlementsExport(TotalSettlements(theApp, m_shown), m_shown, eKind);
}
