/*
 * Shows the computed secondary compression (creep) of each foundation layer at one vertical in a
 * read-only grid, with its formula above and the total below. The constructor copies the layer
 * tops and builds the widgets. OnInitDialog computes m_table from theApp, fills the headings and
 * rows, then sets the total text before the base initialisation moves it into its static.
 * ExportLines writes the same m_table. OpenCreepResults checks the run first and opens the dialog
 * only when no fault is found.
 */
#include "results/gui/CCreepResultsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/SettlementResultTables.h"
#include "settlement/core/SettlementPreflight.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
constexpr int kTotal = 1120;
constexpr int kGrid = 1243;
constexpr int kNotGivenFormula = 1503;

// The grid's columns: those of the creep table after its layer numbers.
enum Column { Picture, Ratio, Cc, Calpha, E0, H, T2T1, Ss, Columns };
} // namespace

CCreepResultsDlg::CCreepResultsDlg(std::span<const double> layerTop, bool bStored, QWidget* pParent)
    : CResultTableDlg("IDD_CREEP_RESULTS", "::/Results_Creep.htm", 'J', pParent),
      m_bStored(bStored) {
    // Tops beyond the array's room are dropped; entries the span does not reach stay zero.
    std::copy_n(layerTop.begin(), std::min(layerTop.size(), m_dLayerTop.size()),
                m_dLayerTop.begin());
    setWindowTitle("Results of Calculated Secondary Compression (Creep)");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pFormula = new QHBoxLayout;
    auto* pSs = new QLabel("<b>S<sub>s</sub> = C<sub>&alpha;</sub> / (1 + e<sub>0</sub>) &times; "
                           "H &times; log(t<sub>2</sub>/t<sub>1</sub>)</b>",
                           this);
    // The barred form of the formula, used when e0 is not given; it is hidden or shown in
    // OnInitDialog.
    auto* pNotGiven = AddControl<QLabel>(
        kNotGivenFormula,
        "<b>= C&#772;<sub>&alpha;</sub> &times; H &times; log(t<sub>2</sub>/t<sub>1</sub>)</b>");
    for (QLabel* pLabel : {pSs, pNotGiven}) {
        pLabel->setTextFormat(Qt::RichText);
        pFormula->addWidget(pLabel);
    }
    pFormula->addStretch(1);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(Columns);
    const std::vector<std::string> formats = ScreenFormats(CreepColumns());
    for (int c = 0; c < Columns; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        // The picture column shows whether the layer consolidates; every other column is a
        // read-only number in its screen format.
        column.SetKind(c == Picture ? CDatatblColumn::Kind::Picture : CDatatblColumn::Kind::Number);
        column.SetFormat(c == Picture ? "" : formats[c].c_str());
        column.SetReadOnly(true);
    }
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pGrid->setMinimumSize(760, 240);

    auto* pLeft = new QHBoxLayout;
    pLeft->addWidget(AddDialogIdLabel(), 0, Qt::AlignBottom);
    pLeft->addStretch(1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pFormula);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addWidget(AddControl<QLabel>(kTotal));
    pLayout->addLayout(ExportAndReturnRow(pLeft));
}

void CCreepResultsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kTotal, m_sTotal);
}

bool CCreepResultsDlg::OnInitDialog() {
    CUnitFactors f;
    SetUnitFactors(f, theApp.m_nUnits);
    const bool bE0NotGiven = theApp.m_bE0NotGiven == 1;
    // m_bStored picks between the two computations; per the header, only the stored one becomes
    // the project's creep, which the report prints.
    m_table = m_bStored ? ComputeSecondaryCompression(theApp, m_dLayerTop, f.m_dLengthFactor)
                        : SecondaryCompressionAt(theApp, m_dLayerTop, f.m_dLengthFactor);

    // The column headings carry the units and, when e0 is not given, the ratios to 1 + e0.
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    // Heading columns count the creep table's layer-number column, which the grid leaves out, so
    // table column n lands on grid column n - 1.
    for (const CBandHeading& heading :
         ScreenHeadings(CreepColumns(), theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        m_pGrid->GetColumns()
            .GetColumn(heading.nColumn - 1)
            .SetHeading(QString::fromStdString(heading.sText));
    }
    // Without e0 the ratio, Cc and Cα columns show the values divided by 1 + e0, so their headings
    // are replaced after the standard ones.
    if (bE0NotGiven) {
        m_pGrid->GetColumns().GetColumn(Ratio).SetHeading("C\u0304\u03b1 / C\u0304c");
        m_pGrid->GetColumns().GetColumn(Cc).SetHeading("C\u0304c =\rCc / (1 + e\u2080)");
        m_pGrid->GetColumns().GetColumn(Calpha).SetHeading(
            "C\u0304\u03b1 =\rC\u03b1 / (1 + e\u2080)");
    }
    for (int j = 0; j < m_table.nLayers; ++j) {
        const CCreepRow& row = m_table.rows[j];
        rows.AddRow({ConsolidatingPicture(row.bConsolidates), row.dCalphaOverCc, row.dCc,
                     row.dCalpha, row.dE0, row.dH, row.dT2T1, row.dSs});
    }
    CDatatblCells cells = m_pGrid->GetCells();
    for (int j = 0; j < m_table.nLayers; ++j) {
        const CCreepRow& row = m_table.rows[j];
        // A layer that does not consolidate has every number marked N/A. A consolidating layer
        // that is not applicable, such as the lowest one with no bottom, loses only its thickness
        // and creep.
        for (int c = Ratio; c < Columns; ++c) {
            const bool bThickness = c == H || c == Ss;
            if (!row.bConsolidates || (bThickness && !row.bApplicable))
                cells.GetCell(j, c).SetNotApplicable(true);
        }
        if (bE0NotGiven) {
            cells.GetCell(j, E0).SetNotApplicable(true);
            cells.GetCell(j, E0).SetColor(kDialogGrey);
        }
    }
    m_pGrid->SetRedraw(true);

    // Set before CDialog::OnInitDialog, whose data exchange copies m_sTotal into static 1120.
    m_sTotal = "Total Secondary Compression (Creep) = " + FixedText(m_table.dTotal, 3) +
               LengthSentenceEnd(theApp.m_nUnits);
    CDialog::OnInitDialog();
    // Placed after the base initialisation so the label exists with its final state when the
    // dialog shows.
    GetDlgItem(kNotGivenFormula)->setVisible(bE0NotGiven);
    return true;
}

void CCreepResultsDlg::showEvent(QShowEvent* pEvent) {
    CResultTableDlg::showEvent(pEvent);
    // Only shows the program asks for widen the dialog, not ones the window system brings on its
    // own, such as a restore.
    if (!pEvent->spontaneous())
        WidenForColumns(*this, *m_pGrid);
}

std::vector<std::string> CCreepResultsDlg::ExportLines(CExportKind eKind) const {
    return CreepExport(theApp, m_table, eKind);
}

bool OpenCreepResults(double dSectionX, std::span<const double> layerTop, bool bStored,
                      QWidget* pParent) {
    // The dialog computes as it opens and reports no errors itself, so a refused run stops here
    // and returns false.
    if (const std::optional<CCheckMessage> fault = CreepRunFault(theApp, dSectionX)) {
        ShowPolicingMessage(*fault, pParent);
        return false;
    }
    CCreepResultsDlg dlg(layerTop, bStored, pParent);
    dlg.DoModal();
    return true;
}
