/*
 * Builds and fills the per-layer settlement table for one node. The constructor lays out a heading
 * band over the grid, with one unit static under each of the nine value columns. OnInitDialog
 * clamps the opener's node and layer count, works out the unit texts, rows and total from theApp,
 * and marks the stress cells of non-consolidating layers "N/A". DoDataExchange moves the total and
 * unit strings into their statics. Export reads the same node and layer count, so it matches the
 * screen.
 */
#include "results/gui/CSettlSubLayersDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/SettlementResultTables.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The unit statics of band columns 1 to 3, looked up as kLengthStatics[c - 1].
constexpr int kLengthStatics[] = {1021, 1022, 1025};
// The unit statics of band columns 4 to 9, in column order, looked up as kStressStatics[c - 4];
// for example c = 5 gives 1026.
constexpr int kStressStatics[] = {1024, 1026, 1029, 1027, 1028, 1030};
constexpr int kTotal = 1120;
constexpr int kGrid = 1195;
constexpr int kNumberColumnWidth = 48;
// Sizes both the unit-string exchange and the loop that marks stress cells "N/A", so the two stay
// in step.
constexpr int kStressColumns = 6; // grid columns 3 to 8: σ'o, σ'p, dσz near top, near bottom
} // namespace

CSettlSubLayersDlg::CSettlSubLayersDlg(QWidget* pParent)
    : CResultTableDlg("IDD_SETTL_SUB_LAYERS", "", 'E', pParent) {
    SetDialogColors(kDialogGrey);

    const CResultTable& table = LayerSettlementColumns();
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    SetNumberColumns(*m_pGrid, ScreenFormats(table));
    // The heading band: the layer column, the three length columns, then the two groups of
    // three stress symbols under their group's heading, each column with its unit static below.
    QGridLayout* pBandGrid = nullptr;
    // HeadingBand hands back the band's grid layout through pBandGrid; its first column is as wide
    // as the grid's layer-number column, so the headings line up over the columns below.
    QFrame* pBand = HeadingBand(*m_pGrid, kNumberColumnWidth, &pBandGrid);
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        QLabel* pText = ColumnHeading(heading.sText, pBand, true);
        // A heading without a group above it takes both heading rows.
        const int nRows = heading.nRow == 0 && heading.nSpan == 1 ? 2 : 1;
        // For example, a row-0 heading with span 1 gets two rows (0 and 1), which leaves row 2 for
        // the unit statics.
        pBandGrid->addWidget(pText, heading.nRow, heading.nColumn, nRows, heading.nSpan);
    }
    // Band column 0 stands over the layer numbers, so the value columns are 1 to 9: 1 to 3 take
    // length units and 4 to 9 take stress units.
    for (int c = 1; c <= 9; ++c) {
        auto* pUnit = AddControl<QLabel>(c <= 3 ? kLengthStatics[c - 1] : kStressStatics[c - 4]);
        pUnit->setAlignment(Qt::AlignCenter);
        pBandGrid->addWidget(pUnit, 2, c);
    }

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(AddDialogIdLabel(), 0, Qt::AlignBottom);

    auto* pLayout = new QVBoxLayout(this);
    auto* pTableLayout = new QVBoxLayout;
    pTableLayout->setSpacing(0);
    pTableLayout->addWidget(pBand);
    pTableLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pTableLayout, 1);
    pLayout->addWidget(AddControl<QLabel>(kTotal));
    pLayout->addLayout(ExportAndReturnRow(pLeft));
    resize(1040, 460);
}

void CSettlSubLayersDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kTotal, m_sTotalSettlement);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(dx, kLengthStatics[k], m_sLengthUnits[k]);
    }
    for (int k = 0; k < kStressColumns; ++k) {
        DDX_Text(dx, kStressStatics[k], m_sStressUnits[k]);
    }
}

bool CSettlSubLayersDlg::OnInitDialog() {
    // Clamping keeps the node and every layer index inside the ranges that LayerSettlementRow and
    // m_bLayerConsolidates are read with; a negative count gives an empty table.
    m_nNodeIndex = std::clamp(m_nNodeIndex, 0, kSettleNodes - 1);
    m_nLayerCount = std::clamp(m_nLayerCount, 0, kMaxFoundLayers);
    setWindowTitle(QString::fromStdString(LayerSettlementsTitle(m_nNodeIndex)));
    const CResultTable& table = LayerSettlementColumns();
    // Uses the same column-to-static mapping as the constructor, so each unit string lands under
    // its own column.
    for (int c = 1; c < 1 + 3 + kStressColumns; ++c) {
        std::string& sUnit = c <= 3 ? m_sLengthUnits[c - 1] : m_sStressUnits[c - 4];
        sUnit = ScreenUnit(table, c, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    }

    // Redraw stays off while the rows are cleared and added, so the table is repainted once.
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    rows.ClearRows();
    // The text is set before any cell is marked, so marked cells show "N/A".
    m_pGrid->GetCells().SetNotApplicableText("N/A");
    for (int j = 0; j < m_nLayerCount; ++j) {
        const std::array<double, 9> v = LayerSettlementRow(theApp, m_nNodeIndex, j);
        rows.AddRow({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
    }
    m_pGrid->SetRedraw(true);
    // Marks cells only after the rows exist; in a layer whose flag is 0, cell columns 3 to 8 (the
    // six stress values) become "N/A".
    for (int j = 0; j < m_nLayerCount; ++j) {
        if (theApp.m_bLayerConsolidates[j] == 0) {
            for (int c = 3; c < 3 + kStressColumns; ++c) {
                m_pGrid->GetCells().GetCell(j, c).SetNotApplicable(true);
            }
        }
    }
    // The total is set before the base initialisation, like every other bound member.
    m_sTotalSettlement = "Cumulative (total) ultimate consolidation settlement :   " +
                         LayerSettlementsTotal(theApp, m_nNodeIndex);
    CDialog::OnInitDialog();
    return true;
}

std::vector<std::string> CSettlSubLayersDlg::ExportLines(CExportKind eKind) const {
    // Rebuilds the lines from theApp with the clamped node and count, not from the grid's cells.
    return LayerSettlementsExport(theApp, m_nNodeIndex, m_nLayerCount, eKind);
}
