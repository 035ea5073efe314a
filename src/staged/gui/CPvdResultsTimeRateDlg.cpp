/*
 * Fills a read-only eight-column grid with one row per foundation layer for a run or stage with
 * drains. The constructor takes the column headings and value formats from PvdResultColumns.
 * OnInitDialog then derives the vertical degrees and their minimum, builds the rows from the
 * opener's m_results and the project, and greys out the values of layers that do not consolidate.
 * The shear-strength button passes these figures on to CShearResultsDlg, and export reads the same
 * m_results.
 */
#include "staged/gui/CPvdResultsTimeRateDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "staged/gui/CShearResultsDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kScUltUnit = 1021;
constexpr int kScAtTimeUnit = 1022;
constexpr int kHeading = 1120;
constexpr int kGrid = 1243;
constexpr int kShearResults = 1266;
// Grid columns 0 to 2 hold pictures: the consolidating mark, then the "No" and "Yes" drain radios.
// Columns 3 to 7 are numbers.
constexpr int kFirstValueColumn = 3;
constexpr int kColumns = 8;
} // namespace

CPvdResultsTimeRateDlg::CPvdResultsTimeRateDlg(QWidget* pParent)
    : CResultTableDlg("IDD_PVD_RESULTS_TIME_RATE", "::/Results_Time_Rate_with_PVD.htm", 'A',
                      pParent) {
    setWindowTitle("Results:  PVD drains are included");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pRelations = new QLabel(
        "U<sub>ave.</sub> = 1-(1 - U<sub>h</sub>)&times;(1 - U<sub>v</sub>) &nbsp;&nbsp;&nbsp; "
        "S<sub>c</sub>(t) = U<sub>ave.</sub> &times; S<sub>c-ult</sub>",
        this);
    pRelations->setTextFormat(Qt::RichText);

    const CResultTable& table = PvdResultColumns();
    auto* pHeadings = new QGridLayout;
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        pHeadings->addWidget(ColumnHeading(heading.sText, this), 0, heading.nColumn);
        pHeadings->setColumnStretch(heading.nColumn, 1);
    }
    // Row 1 of the headings carries the unit under grid columns 6 and 7, the two settlements. Both
    // labels show m_sLengthUnit.
    pHeadings->addWidget(AddControl<QLabel>(kScUltUnit), 1, 6, Qt::AlignCenter);
    pHeadings->addWidget(AddControl<QLabel>(kScAtTimeUnit), 1, 7, Qt::AlignCenter);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        column.SetKind(c < kFirstValueColumn ? CDatatblColumn::Kind::Picture
                                             : CDatatblColumn::Kind::Number);
        // The grid's value columns are the table's columns of the same number.
        if (c >= kFirstValueColumn) {
            column.SetFormat(
                QString::fromStdString(DecimalsFormat(table.columns[c].nScreenDecimals)));
        }
        column.SetReadOnly(true);
    }
    m_pGrid->TableWidget()->horizontalHeader()->hide();
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* pLeft = new QHBoxLayout;
    pLeft->addWidget(AddDialogIdLabel(), 0, Qt::AlignBottom);
    pLeft->addWidget(
        AddControl<QPushButton>(kShearResults, "Undrained Shear Strength\nas if Uave.= 100%"));
    pLeft->addStretch(1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(AddControl<QLabel>(kHeading));
    pLayout->addWidget(pRelations);
    pLayout->addLayout(pHeadings);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(ExportAndReturnRow(pLeft));
    resize(820, 440);

    OnClicked(kShearResults, &CPvdResultsTimeRateDlg::OnShearResults);
}

bool CPvdResultsTimeRateDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    // The unit text comes from table column 6, which DoDataExchange puts under both settlement
    // columns.
    m_sLengthUnit = ScreenUnit(PvdResultColumns(), 6, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    const CConsolidationShown& shown = m_results.m_shown;
    m_sHeading = "Results of consolidation after " + FixedText(m_results.m_dDays, 1) + " days.";
    // For example, stage 2 after 30 days gives the heading "Results of consolidation after " +
    // FixedText(30, 1) + " days.  For loading stage # 2". A run that is not staged stops after
    // "days.".
    if (shown.m_bStaged == 1) {
        m_sHeading += "  For loading stage # " + IntText(shown.m_nStage);
    }
    const auto uv = PvdVerticalDegrees(theApp, shown);
    // m_dUMin is computed here and not by the opener, so OnShearResults only has a value once the
    // dialog is initialised.
    m_dUMin = LowestVerticalDegree(theApp, shown);

    // Clamping keeps j inside the fixed-size per-layer arrays, even when the layer count is
    // negative or too large.
    const int nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    constexpr CCellGround kResult = CCellGround::Result;
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int j = 0; j < nLayers; ++j) {
        const bool bConsolidates = theApp.m_bLayerConsolidates[j] == 1;
        const bool bDrains = theApp.m_bPvdInstalled[j] == 1;
        // The ultimate settlement is scaled by the display length factor here. Sc(t), Uh and Uave
        // are shown as the opener stored them in m_results.
        rows.AddRow(
            {ConsolidatingPicture(bConsolidates),
             bConsolidates ? RadioPicture(!bDrains, kResult) : NotApplicablePicture(kResult),
             bConsolidates ? RadioPicture(bDrains, kResult) : NotApplicablePicture(kResult), uv[j],
             m_results.m_dUh[j], m_results.m_dUCombined[j],
             LayerUltimateSettlement(theApp, shown, j) * factors.m_dLengthFactor,
             m_results.m_dScAtTime[j]});
    }
    m_pGrid->SetRedraw(true);
    for (int j = 0; j < nLayers; ++j) {
        // For a consolidating layer the condition is false at once, so only rows of layers that do
        // not consolidate have cells 3 to 7 marked not applicable. This runs after the fill has
        // finished.
        for (int c = kFirstValueColumn; c < kColumns && theApp.m_bLayerConsolidates[j] != 1; ++c) {
            m_pGrid->GetCells().GetCell(j, c).SetNotApplicable(true);
        }
    }
    CDialog::OnInitDialog();
    // The button appears only when all three flags equal 1: the result is staged, drains are
    // calculated and shear strength is calculated.
    GetDlgItem(kShearResults)
        ->setVisible(shown.m_bStaged == 1 && theApp.m_bCalcPvd == 1 &&
                     theApp.m_bCalcShearStrength == 1);
    return true;
}

void CPvdResultsTimeRateDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kHeading, m_sHeading);
    DDX_Text(dx, kScUltUnit, m_sLengthUnit);
    DDX_Text(dx, kScAtTimeUnit, m_sLengthUnit);
}

void CPvdResultsTimeRateDlg::OnShearResults() {
    CShearResultsDlg dlg(this);
    dlg.m_dResultX = m_dResultX;
    dlg.m_nResultStage = m_results.m_shown.m_nStage;
    dlg.m_dSuMax = m_dSuMax;
    dlg.m_dUMin = m_dUMin;
    // The degrees go on to the strength table, whose note needs them.
    dlg.m_dUCombined = m_results.m_dUCombined;
    dlg.DoModal();
}

// Export is built from m_results and the project, not from the grid cells, so it does not depend
// on the grid's formatting.
std::vector<std::string> CPvdResultsTimeRateDlg::ExportLines(CExportKind eKind) const {
    return PvdResultsExport(theApp, m_results, eKind);
}
