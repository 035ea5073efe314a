/*
 * Shows the ultimate consolidation settlement at each node of the last run's section, one grid row
 * per node. The constructor builds a heading band above the grid, with a unit label under each
 * number column, and wires the row-number clicks and the equation button. OnInitDialog bounds
 * m_nNodes, fills the unit labels and rows from theApp, then lets data exchange move the labels
 * into their statics. Clicking a node number opens that node's per-layer settlements. The export
 * covers the same m_nNodes rows.
 */
#include "results/gui/CResultsSettlement1DDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowEquation2Dlg.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/SettlementResultTables.h"
#include "results/gui/CSettlSubLayersDlg.h"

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
// The order matches band columns 1 to 5; entry k feeds m_sUnitLabels[k].
constexpr int kUnitStatics[] = {1021, 1022, 1025, 1024, 1026}; // under X, Y, Z, Sc, final Z
constexpr int kGrid = 1126;
constexpr int kEquation = 1389;
constexpr int kNumberColumnWidth = 48;
} // namespace

CResultsSettlement1DDlg::CResultsSettlement1DDlg(QWidget* pParent)
    : CResultTableDlg("IDD_RESULTS_SETTLEMENT_1D", "::/Results_Settlement.htm", 'B', pParent) {
    setWindowTitle("Results of Ultimate Consolidation Settlements -- 1D");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pTitle = new QLabel("<span style='font-size:13pt; font-weight:bold'><u>Cumulative</u> "
                              "Ultimate Consolidation Settlement</span>",
                              this);
    pTitle->setTextFormat(Qt::RichText);
    pTitle->setAlignment(Qt::AlignCenter);

    const CResultTable& table = UltimateSettlementColumns();
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    SetNumberColumns(*m_pGrid, ScreenFormats(table));
    // The band names the columns; a click on a node's number down the side of the table opens
    // the layers of that node.
    QGridLayout* pBandGrid = nullptr;
    // The band's first column is as wide as the grid's row-number column, so the headings line up
    // over the number columns.
    QFrame* pBand = HeadingBand(*m_pGrid, kNumberColumnWidth, &pBandGrid);
    // The pointing-hand cursor on the row numbers marks them as clickable; the click reaches
    // OnNodeNumber.
    m_pGrid->TableWidget()->verticalHeader()->setCursor(Qt::PointingHandCursor);
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        pBandGrid->addWidget(ColumnHeading(heading.sText, pBand, false, false), heading.nRow,
                             heading.nColumn, 1, heading.nSpan);
    }
    // One unit label goes under each of the five number columns, on band row 1, below the
    // headings' first row.
    for (int c = 1; c < 6; ++c) {
        auto* pUnit = AddControl<QLabel>(kUnitStatics[c - 1]);
        pUnit->setAlignment(Qt::AlignCenter);
        pBandGrid->addWidget(pUnit, 1, c);
    }

    auto* pNote = new QLabel("<span style='font-size:16pt'>&#8679;</span>&nbsp; Click on numeral "
                             "to see the ultimate consolidation settlement of each layer along "
                             "vertical section defined by (x, y) of the respective node",
                             this);
    pNote->setTextFormat(Qt::RichText);
    pNote->setWordWrap(true);

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(AddControl<QPushButton>(kEquation, "Ultimate Settlement Equation"), 0,
                     Qt::AlignLeft);
    pLeft->addWidget(AddDialogIdLabel());

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    auto* pTableLayout = new QVBoxLayout;
    pTableLayout->setSpacing(0);
    pTableLayout->addWidget(pBand);
    pTableLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pTableLayout, 1);
    pLayout->addWidget(pNote);
    pLayout->addLayout(ExportAndReturnRow(pLeft));
    resize(640, 520);

    connect(m_pGrid, &CDatatbl5::RowHeaderClicked, this, &CResultsSettlement1DDlg::OnNodeNumber);
    OnClicked(kEquation, &CResultsSettlement1DDlg::OnUltimateSettlementEquation);
}

void CResultsSettlement1DDlg::DoDataExchange(CDataExchange& dx) {
    for (int k = 0; k < 5; ++k) {
        DDX_Text(dx, kUnitStatics[k], m_sUnitLabels[k]);
    }
}

bool CResultsSettlement1DDlg::OnInitDialog() {
    // An opener's count outside the table's range is clamped: a negative count gives no rows, and
    // one above kSettleNodes shows kSettleNodes rows. The export then uses the same bounded count.
    m_nNodes = std::clamp(m_nNodes, 0, kSettleNodes);
    for (int k = 0; k < 5; ++k) {
        // ScreenUnit counts columns from 1, so label k describes table column k + 1.
        m_sUnitLabels[k] = ScreenUnit(UltimateSettlementColumns(), k + 1, theApp.m_nUnits,
                                      theApp.m_bCaretUnitLabels);
    }
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    // Clearing first keeps a second initialisation from appending a duplicate set of rows.
    rows.ClearRows();
    for (int i = 0; i < m_nNodes; ++i) {
        const std::array<double, 5> row = Settlement1DRow(theApp, i);
        rows.AddRow({row[0], row[1], row[2], row[3], row[4]});
    }
    m_pGrid->SetRedraw(true);
    // Runs after the labels are filled, because its data exchange copies m_sUnitLabels into the
    // five statics.
    CDialog::OnInitDialog();
    return true;
}

void CResultsSettlement1DDlg::OnNodeNumber(long nRow) {
    CSettlSubLayersDlg dlg(this);
    // The clicked row's 0-based index is the node's index, since row i was filled from node i.
    dlg.m_nNodeIndex = static_cast<int>(nRow);
    // The layer count comes from the project, not from this dialog.
    dlg.m_nLayerCount = theApp.m_nFoundLayers;
    dlg.DoModal();
}

void CResultsSettlement1DDlg::OnUltimateSettlementEquation() {
    CShowEquation2Dlg dlg(this);
    dlg.DoModal();
}

std::vector<std::string> CResultsSettlement1DDlg::ExportLines(CExportKind eKind) const {
    return Settlement1DExport(theApp, m_nNodes, eKind);
}
