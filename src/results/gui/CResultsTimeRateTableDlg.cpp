#include "results/gui/CResultsTimeRateTableDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CShowEquation3Dlg.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/TimeRateResultTable.h"
#include "results/gui/CTotalSettlementsDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kDepthUnit = 1021;
constexpr int kUeUnit = 1022;
constexpr int kScUnit = 1025;
constexpr int kScUltimate = 1056;
constexpr int kPreviousLayer = 1160;
constexpr int kNextLayer = 1161;
constexpr int kLayerTitle = 1162;
constexpr int kTimesGrid = 1163;
constexpr int kIsochronesGrid = 1164;
constexpr int kAlphaHalf = 1166;
constexpr int kAlphaSixth = 1167;
constexpr int kSettlementsGrid = 1171;
constexpr int kNotApplicable = 1384;
constexpr int kEquation = 1389;
constexpr int kSummation = 1426;
// The t0 to t10 columns of the three tables line up: the labels left of the two small tables
// are as wide as the row numbers and the Z column of the isochrones, which is at least
// kZWidth, and the time columns are one width in all three.
constexpr int kNumberWidth = 40;
constexpr int kZWidth = 180;
constexpr int kLabelGap = 6; // between a label and the table it names
constexpr int kRowHeight = 24;

QString TimeHeading(int k) {
    return QString::fromStdString("t" + IntText(k));
}

// A table of fixed rows, without a column of row numbers unless bNumbered.
CDatatbl5* PlainTable(CDatatbl5* pGrid, bool bTimeHeadings, bool bNumbered) {
    QTableWidget* pTable = pGrid->TableWidget();
    pTable->verticalHeader()->setVisible(bNumbered);
    pTable->verticalHeader()->setFixedWidth(kNumberWidth);
    pTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    pTable->horizontalHeader()->setVisible(bTimeHeadings);
    pTable->horizontalHeader()->setFixedHeight(kRowHeight);
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pTable->setVerticalScrollBarPolicy(bNumbered ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Only the isochrones offer a scroll bar for numbers wider than the screen; the small tables
    // follow it pixel by pixel.
    pTable->setHorizontalScrollBarPolicy(bNumbered ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    pTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return pGrid;
}

// Makes a table exactly as high as its headings and nRows rows.
void FitRows(CDatatbl5* pGrid, int nRows) {
    QTableWidget* pTable = pGrid->TableWidget();
    const int nHeading = pTable->horizontalHeader()->isHidden() ? 0 : kRowHeight;
    pGrid->setFixedHeight(nHeading + nRows * kRowHeight + 2 * pTable->frameWidth());
}
} // namespace

CResultsTimeRateTableDlg::CResultsTimeRateTableDlg(QWidget* pParent)
    : CResultTableDlg("IDD_RESULTS_TIMERATE_TABLE", "::/Results_Time_Rate_Tabulated.htm", 'I',
                      pParent) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    // The time-step rule of the finite differences and its parameter.
    auto* pRule = new QHBoxLayout;
    pRule->addWidget(new QLabel("Parameters controlling the numerical analysis :", this));
    auto* pStep = new QLabel("&Delta;t = &alpha; (&Delta;Z)<sup>2</sup> / C<sub>v</sub>", this);
    pStep->setTextFormat(Qt::RichText);
    pRule->addWidget(pStep);
    pRule->addWidget(AddControl<QLabel>(kAlphaHalf, "where  \u03b1 = 1/2"));
    pRule->addWidget(AddControl<QLabel>(kAlphaSixth, "where  \u03b1 = 1/6"));
    pRule->addStretch(1);
    pRule->addWidget(AddControl<QPushButton>(kEquation, "Time Rate Equation"));
    pRule->addWidget(AddControl<QPushButton>(kSummation, "Summation of Settlements"));

    SetNumberColumns(*PlainTable(AddControl<CDatatbl5>(kTimesGrid), true, false),
                     {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"});
    m_pTimes = GetDlgItem<CDatatbl5>(kTimesGrid);
    SetNumberColumns(*PlainTable(AddControl<CDatatbl5>(kSettlementsGrid), false, false),
                     {"0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000", "0.000",
                      "0.000", "0.000", "0.000"});
    m_pSettlements = GetDlgItem<CDatatbl5>(kSettlementsGrid);
    SetNumberColumns(
        *PlainTable(AddControl<CDatatbl5>(kIsochronesGrid), true, true),
        {"0.00", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"});
    m_pIsochrones = GetDlgItem<CDatatbl5>(kIsochronesGrid);
    for (int k = 0; k < kTimes; ++k) {
        m_pTimes->GetColumns().GetColumn(k).SetHeading(TimeHeading(k));
        m_pIsochrones->GetColumns().GetColumn(k + 1).SetHeading(TimeHeading(k));
    }
    m_pIsochrones->GetColumns().GetColumn(0).SetHeading("Z");
    FitRows(m_pTimes, 2);
    FitRows(m_pSettlements, 1);

    auto* pTimeLabels = new QVBoxLayout;
    pTimeLabels->setSpacing(0);
    pTimeLabels->addSpacing(kRowHeight);
    int nLabelWidth = 0;
    for (const char* sLabel :
         {"Total number of days :", "Average degree of consolidation, U [%]"}) {
        auto* pLabel = new QLabel(sLabel, this);
        pLabel->setFixedHeight(kRowHeight);
        pTimeLabels->addWidget(pLabel);
        nLabelWidth = std::max(nLabelWidth, pLabel->sizeHint().width() + kLabelGap);
    }
    // The labels' column and the row numbers with the Z column are one width, so that the time
    // columns of the three tables stand under each other (LineUpColumns).
    m_nZWidth = std::max(kZWidth, nLabelWidth - kNumberWidth);
    m_pIsochrones->TableWidget()->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    auto* pTables = new QGridLayout;
    m_pTableColumns = pTables;
    pTables->setSpacing(0);
    pTables->setColumnStretch(1, 1);
    pTables->setColumnMinimumWidth(2, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    pTables->addLayout(pTimeLabels, 0, 0);
    pTables->addWidget(m_pTimes, 0, 1);
    pTables->setRowMinimumHeight(1, 6);
    auto* pScLabel = new QHBoxLayout;
    pScLabel->addWidget(new QLabel("Settlement,  Sc ( t )  ", this));
    pScLabel->addWidget(AddControl<QLabel>(kScUnit));
    pScLabel->addStretch(1);
    pTables->addLayout(pScLabel, 2, 0);
    pTables->addWidget(m_pSettlements, 2, 1);
    // Scrolled sideways, the three tables move together.
    for (CDatatbl5* pFrom : {m_pTimes, m_pSettlements, m_pIsochrones}) {
        for (CDatatbl5* pTo : {m_pTimes, m_pSettlements, m_pIsochrones}) {
            if (pTo != pFrom)
                connect(pFrom->TableWidget()->horizontalScrollBar(), &QScrollBar::valueChanged,
                        pTo->TableWidget()->horizontalScrollBar(), &QScrollBar::setValue);
        }
    }

    auto* pUeHeading = new QHBoxLayout;
    pUeHeading->addWidget(new QLabel("Excess Pore Water Pressure,  Ue", this));
    pUeHeading->addWidget(AddControl<QLabel>(kUeUnit));
    pUeHeading->addSpacing(24);
    pUeHeading->addWidget(new QLabel("#  Z", this));
    pUeHeading->addWidget(AddControl<QLabel>(kDepthUnit));
    pUeHeading->addSpacing(24);
    pUeHeading->addWidget(
        new QLabel("a t   t h e   f o l l o w i n g   t i m e   i n t e r v a l s :", this), 1);

    // The red "N/A" lies over the middle of the isochrones of a layer that does not consolidate.
    auto* pIsochrones = new QGridLayout;
    pIsochrones->addWidget(m_pIsochrones, 0, 0);
    auto* pNotApplicable = AddControl<QLabel>(
        kNotApplicable, "<span style='color:#ff0000; font-size:40pt; font-weight:bold'>N/A</span>");
    pNotApplicable->setTextFormat(Qt::RichText);
    pIsochrones->addWidget(pNotApplicable, 0, 0, Qt::AlignCenter);

    auto* pStepping = new QHBoxLayout;
    for (int nId : {kPreviousLayer, kNextLayer}) {
        AddControl<QPushButton>(nId, nId == kPreviousLayer ? "<" : ">")->setFixedWidth(32);
    }
    pStepping->addWidget(GetDlgItem(kPreviousLayer));
    pStepping->addWidget(AddControl<QLabel>(kLayerTitle));
    pStepping->addWidget(GetDlgItem(kNextLayer));
    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pStepping);
    pLeft->addWidget(AddControl<QLabel>(kScUltimate));
    pLeft->addWidget(AddDialogIdLabel());

    pLeft->addStretch(1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pRule);
    pLayout->addLayout(pTables);
    pLayout->addSpacing(8);
    pLayout->addLayout(pUeHeading);
    pLayout->addLayout(pIsochrones, 1);
    pLayout->addLayout(ExportAndReturnRow(pLeft));
    resize(900, 560);

    OnClicked(kPreviousLayer, &CResultsTimeRateTableDlg::OnPreviousLayer);
    OnClicked(kNextLayer, &CResultsTimeRateTableDlg::OnNextLayer);
    OnClicked(kEquation, &CResultsTimeRateTableDlg::OnTimeRateEquation);
    OnClicked(kSummation, &CResultsTimeRateTableDlg::OnSummationOfSettlements);
}

void CResultsTimeRateTableDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLayerTitle, m_sLayerTitle);
    DDX_Text(dx, kScUltimate, m_sScUltimate);
    DDX_Text(dx, kDepthUnit, m_sDepthUnit);
    DDX_Text(dx, kUeUnit, m_sUeUnit);
    DDX_Text(dx, kScUnit, m_sScUnit);
}

CConsolidationShown CResultsTimeRateTableDlg::Source() const {
    return {m_nTableMode, std::clamp(m_nStage, 1, kStagedResults), m_bUserUe0};
}

bool CResultsTimeRateTableDlg::OnInitDialog() {
    setWindowTitle(QString::fromStdString(TimeRateTableTitle(Source())));
    m_sDepthUnit = ScreenLengthLabel(theApp.m_nUnits);
    m_sScUnit = m_sDepthUnit;
    m_sUeUnit = SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_nLayer = 1;
    ShowLayer();
    CDialog::OnInitDialog();
    GetDlgItem(kAlphaSixth)->setVisible(theApp.m_nFdScheme != 0);
    GetDlgItem(kAlphaHalf)->setVisible(theApp.m_nFdScheme != 1);
    return true;
}

void CResultsTimeRateTableDlg::ShowLayer() {
    const int nLast = LastTimeRateTableLayer(theApp);
    m_sLayerTitle = TimeRateLayerTitle(m_nLayer);
    FillTablesForLayer(m_nLayer - 1);
    LineUpColumns();
    GetDlgItem(kNotApplicable)->setVisible(theApp.m_bLayerConsolidates[m_nLayer - 1] == 0);
    // One rule for opening and stepping: a button is offered only while it leads to a layer
    // that has results, so with one or two foundation layers both stay off.
    GetDlgItem(kPreviousLayer)->setEnabled(m_nLayer > 1);
    GetDlgItem(kNextLayer)->setEnabled(m_nLayer < nLast);
}

void CResultsTimeRateTableDlg::FillTablesForLayer(int L) {
    const CTimeRateLayerTable table = TimeRateLayerTable(theApp, Source(), L);
    auto values = [](const auto& array) {
        return std::vector<CDatatblVariant>(array.begin(), array.end());
    };
    for (CDatatbl5* pGrid : {m_pTimes, m_pSettlements, m_pIsochrones}) {
        pGrid->SetRedraw(false);
        pGrid->GetRows().ClearRows();
    }
    m_pTimes->GetRows().AddRow(values(table.dDays));
    m_pTimes->GetRows().AddRow(values(table.dU));
    m_pSettlements->GetRows().AddRow(values(table.dSc));
    for (const auto& row : table.depthRows) {
        m_pIsochrones->GetRows().AddRow(values(row));
    }
    for (CDatatbl5* pGrid : {m_pTimes, m_pSettlements, m_pIsochrones}) {
        pGrid->SetRedraw(true);
    }
    m_sScUltimate =
        "Sc-ultimate = " + FixedText(table.dScUltimate, 3) + LengthSentenceEnd(theApp.m_nUnits);
}

void CResultsTimeRateTableDlg::LineUpColumns() {
    int nTimeWidth = 0;
    for (int k = 0; k < kTimes; ++k) {
        nTimeWidth =
            std::max({nTimeWidth, m_pTimes->CellTextWidth(k), m_pSettlements->CellTextWidth(k),
                      m_pIsochrones->CellTextWidth(k + 1)});
    }
    // The time columns stretch alike, none below the widest number; where the dialog cannot give
    // them that much, the tables scroll.
    for (CDatatbl5* pGrid : {m_pTimes, m_pSettlements, m_pIsochrones})
        pGrid->TableWidget()->horizontalHeader()->setMinimumSectionSize(nTimeWidth);
    // The header holds the Z column at that minimum too.
    const int nZWidth = std::max({m_nZWidth, m_pIsochrones->CellTextWidth(0), nTimeWidth});
    m_pIsochrones->TableWidget()->horizontalHeader()->resizeSection(0, nZWidth);
    m_pTableColumns->setColumnMinimumWidth(0, kNumberWidth + nZWidth);
}

void CResultsTimeRateTableDlg::showEvent(QShowEvent* pEvent) {
    CResultTableDlg::showEvent(pEvent);
    if (pEvent->spontaneous())
        return;
    // The time columns share the small tables' width evenly; the dialog widens until each share
    // holds the widest number.
    const QTableWidget* pTimes = m_pTimes->TableWidget();
    const int nShare = pTimes->viewport()->width() / kTimes;
    WidenForColumns(
        *this, kTimes * std::max(0, pTimes->horizontalHeader()->minimumSectionSize() - nShare));
}

void CResultsTimeRateTableDlg::OnPreviousLayer() {
    m_nLayer = std::max(m_nLayer - 1, 1);
    ShowLayer();
    UpdateData(false);
}

void CResultsTimeRateTableDlg::OnNextLayer() {
    m_nLayer = std::min(m_nLayer + 1, LastTimeRateTableLayer(theApp));
    ShowLayer();
    UpdateData(false);
}

void CResultsTimeRateTableDlg::OnSummationOfSettlements() {
    CTotalSettlementsDlg dlg(this);
    dlg.m_shown = {m_nTableMode, m_nStage, m_bUserUe0};
    dlg.DoModal();
}

void CResultsTimeRateTableDlg::OnTimeRateEquation() {
    CShowEquation3Dlg dlg(this);
    dlg.DoModal();
}

std::vector<std::string> CResultsTimeRateTableDlg::ExportLines(CExportKind eKind) const {
    return TimeRateExport(theApp, Source(), m_nLayer, eKind);
}
