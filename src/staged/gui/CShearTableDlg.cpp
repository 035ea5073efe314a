/*
 * Base of the two strength table dialogs. The constructor builds either a days grid plus one Su
 * column per tabulated time (without drains) or Z/Start/End columns (with drains), lays a large
 * "N/A" label over the strength grid and adds a "<"/">" layer stepper. OnInitDialog shows layer 1.
 * The stepper moves m_nShownLayer between 1 and LastTimeRateTableLayer, and ShowSelectedLayer
 * refills the grids, relabels the stepper, toggles "N/A" and repaints so paintEvent redraws the
 * note for the new layer. Rows and days are fetched by 0-based layer index, while exports take the
 * 1-based shown layer.
 */
#include "staged/gui/CShearTableDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "results/core/StagedResultTables.h"
#include "results/core/TimeRateResultTable.h"
#include "staged/core/StrengthGain.h"
#include "staged/gui/PlotDrawing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
constexpr int kLengthUnit = 1021;
constexpr int kStressUnit = 1022;
constexpr int kPreviousLayer = 1160;
constexpr int kNextLayer = 1161;
constexpr int kLayerLine = 1162;
constexpr int kDays = 1163;
constexpr int kStrengths = 1164;
constexpr int kNotApplicable = 1384;

// Sets the column count and number format, stretches the columns across the grid's width, and
// returns the same pointer so the call can wrap AddControl inline.
CDatatbl5* ReadOnlyGrid(CDatatbl5* pGrid, int nColumns, const char* sFormat) {
    SetNumberColumns(*pGrid, nColumns, sFormat);
    pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return pGrid;
}

// Every inner vector becomes one grid row, in order; redraw is switched back on only after all
// rows are added.
void FillGrid(CDatatbl5& grid, const std::vector<std::vector<CDatatblVariant>>& rows) {
    CDatatblRows gridRows = BeginGridFill(grid);
    for (const auto& row : rows) {
        gridRows.AddRow(row);
    }
    grid.SetRedraw(true);
}

// One heading per tabulated time: the prefix "@ " gives "@ t0", "@ t1", …, and an empty prefix
// gives "t0", "t1", ….
QStringList TimeHeadings(const char* sPrefix) {
    QStringList headings;
    for (int k = 0; k < kTimes; ++k) {
        headings << QString("%1t%2").arg(sPrefix).arg(k);
    }
    return headings;
}
} // namespace

// With drains the export letter is 'C', without them 'H'; m_bWithDrains keeps the mode for
// filling, the note and the exports.
CShearTableDlg::CShearTableDlg(std::string sTemplateName, std::string sHelpTopic, bool bWithDrains,
                               QWidget* pParent)
    : CResultTableDlg(std::move(sTemplateName), std::move(sHelpTopic), bWithDrains ? 'C' : 'H',
                      pParent),
      m_bWithDrains(bWithDrains) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pLayout = new QVBoxLayout(this);
    auto* pRelation = new QLabel(
        "S<sub>u</sub> = &sigma;'<sub>vc</sub> &middot; S &middot; (OCR)<sup>m</sup>, &nbsp; "
        "OCR = &sigma;'<sub>p</sub>/&sigma;'<sub>vc</sub>, &nbsp; &sigma;'<sub>p</sub> = "
        "(OCR)<sub>input</sub> &middot; &sigma;'<sub>o</sub>, &nbsp; &sigma;'<sub>vc</sub> = "
        "&sigma;'<sub>o</sub> + &Delta;&sigma; - U<sub>e</sub>(t), &nbsp; &sigma;'<sub>o</sub> = "
        "&sigma;<sub>o</sub> - U<sub>hydrostatic</sub>",
        this);
    pRelation->setTextFormat(Qt::RichText);
    pRelation->setWordWrap(true);
    pLayout->addWidget(pRelation);

    if (bWithDrains) {
        // Room for the note painted while consolidation is incomplete.
        pLayout->addSpacing(95);
    } else {
        auto* pDaysRow = new QHBoxLayout;
        pDaysRow->addWidget(new QLabel("Total number of days :", this));
        // Without drains the days sit in a one-row grid of kTimes columns with one decimal, 60 px
        // high and with no row header.
        m_pDays = ReadOnlyGrid(AddControl<CDatatbl5>(kDays), kTimes, "0.0");
        m_pDays->TableWidget()->setHorizontalHeaderLabels(TimeHeadings(""));
        m_pDays->TableWidget()->verticalHeader()->hide();
        m_pDays->setFixedHeight(60);
        pDaysRow->addWidget(m_pDays, 1);
        pLayout->addLayout(pDaysRow);
    }

    auto* pHeading = new QHBoxLayout;
    pHeading->addWidget(new QLabel("Undrained Shear Strength,   Su", this));
    pHeading->addWidget(AddControl<QLabel>(kStressUnit));
    pHeading->addStretch(1);
    pHeading->addWidget(new QLabel("Z", this));
    pHeading->addWidget(AddControl<QLabel>(kLengthUnit));
    pLayout->addLayout(pHeading);
    if (!bWithDrains) {
        pLayout->addWidget(new QLabel("............................ a t   t h e   f o l l o w i "
                                      "n g   t i m e   i n t e r v a l s : "
                                      "............................",
                                      this),
                           0, Qt::AlignRight);
    }

    // With drains there are 3 columns (Z, Start, End); otherwise there are 1 + kTimes columns, the
    // elevation followed by one column per time. Values show two decimals.
    m_pStrengths =
        ReadOnlyGrid(AddControl<CDatatbl5>(kStrengths), bWithDrains ? 3 : 1 + kTimes, "0.00");
    m_pStrengths->TableWidget()->setHorizontalHeaderLabels(
        bWithDrains ? QStringList{"Z", "Start", "End"} : QStringList{"Z"} + TimeHeadings("@ "));
    auto* pNotApplicable = AddControl<QLabel>(kNotApplicable, "N/A");
    pNotApplicable->setStyleSheet("color: red; font-size: 48pt; font-weight: bold;");
    pNotApplicable->setAlignment(Qt::AlignCenter);
    auto* pTable = new QGridLayout;
    pTable->addWidget(m_pStrengths, 0, 0);
    // The "N/A" label shares the grid's layout cell, so when it is visible it is drawn centred
    // over the table.
    pTable->addWidget(pNotApplicable, 0, 0, Qt::AlignCenter);
    pLayout->addLayout(pTable, 1);

    auto* pSelector = new QHBoxLayout;
    pSelector->addWidget(AddControl<QPushButton>(kPreviousLayer, "<"));
    pSelector->addWidget(AddControl<QLabel>(kLayerLine));
    pSelector->addWidget(AddControl<QPushButton>(kNextLayer, ">"));
    auto* pLeft = new QHBoxLayout;
    pLeft->addLayout(pSelector);
    pLeft->addWidget(AddDialogIdLabel(), 1, Qt::AlignBottom);
    pLayout->addLayout(ExportAndReturnRow(pLeft));
    // The drain layout is smaller (560 x 470) because it has three columns and no days row; the
    // other is 900 x 500.
    resize(bWithDrains ? 560 : 900, bWithDrains ? 470 : 500);

    OnClicked(kPreviousLayer, &CShearTableDlg::OnPreviousLayer);
    OnClicked(kNextLayer, &CShearTableDlg::OnNextLayer);
}

bool CShearTableDlg::OnInitDialog() {
    // The title depends on the stage, and the unit labels follow the application's units and its
    // caret-label setting.
    setWindowTitle(QString::fromStdString(ShearTableTitle(m_nResultStage)));
    m_sLengthUnit = ScreenLengthLabel(theApp.m_nUnits);
    m_sStressUnit = SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    // The dialog always opens on layer 1, which is index 0 for ShowLayer; the stepper text and
    // units are set before the base initialisation runs.
    m_nShownLayer = 1;
    m_sLayerLine = "Didplay data for layer # 1";
    ShowLayer(0);
    CDialog::OnInitDialog();
    GetDlgItem(kPreviousLayer)->setEnabled(false);
    // With a single layer to show there is none to step to.
    GetDlgItem(kNextLayer)->setEnabled(m_nShownLayer < LastTimeRateTableLayer(theApp));
    // "N/A" shows when the first layer's consolidation flag is anything but 1.
    GetDlgItem(kNotApplicable)->setVisible(theApp.m_bLayerConsolidates[0] != 1);
    return true;
}

void CShearTableDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLayerLine, m_sLayerLine);
    DDX_Text(dx, kLengthUnit, m_sLengthUnit);
    DDX_Text(dx, kStressUnit, m_sStressUnit);
}

void CShearTableDlg::ShowLayer(int j) {
    // m_pDays exists only without drains; with drains this step is skipped.
    if (m_pDays != nullptr) {
        std::vector<CDatatblVariant> days;
        // The days of layer j for the current stage (-1 for a time-rate run) fill a single row.
        for (const double dDay : TabulatedDays(theApp, j, m_nResultStage)) {
            days.emplace_back(dDay);
        }
        FillGrid(*m_pDays, {days});
    }
    std::vector<std::vector<CDatatblVariant>> rows;
    // Each row of doubles is converted element by element into grid variants.
    for (const std::vector<double>& row : ShearTableRows(theApp, j, m_bWithDrains)) {
        rows.emplace_back(row.begin(), row.end());
    }
    FillGrid(*m_pStrengths, rows);
}

void CShearTableDlg::ShowSelectedLayer() {
    // m_nShownLayer is 1-based and ShowLayer is 0-based: layer 3 fills from index 2 and tests
    // m_bLayerConsolidates[2].
    ShowLayer(m_nShownLayer - 1);
    m_sLayerLine = "Display data for layer # " + IntText(m_nShownLayer);
    GetDlgItem(kNotApplicable)->setVisible(theApp.m_bLayerConsolidates[m_nShownLayer - 1] != 1);
    // Pushes the new stepper text into its label.
    UpdateData(false);
    // The note belongs to the layer shown.
    update();
}

void CShearTableDlg::OnPreviousLayer() {
    // Layer 1 is the floor. After a step back there is always a later layer, so ">" is enabled;
    // "<" is disabled once layer 1 is reached, e.g. going from 2 to 1.
    m_nShownLayer = std::max(m_nShownLayer - 1, 1);
    GetDlgItem(kNextLayer)->setEnabled(true);
    GetDlgItem(kPreviousLayer)->setEnabled(m_nShownLayer != 1);
    ShowSelectedLayer();
}

void CShearTableDlg::OnNextLayer() {
    // LastTimeRateTableLayer is the ceiling; with a last layer of 4, stepping from 3 to 4 disables
    // ">".
    m_nShownLayer = std::min(m_nShownLayer + 1, LastTimeRateTableLayer(theApp));
    GetDlgItem(kPreviousLayer)->setEnabled(true);
    GetDlgItem(kNextLayer)->setEnabled(m_nShownLayer < LastTimeRateTableLayer(theApp));
    ShowSelectedLayer();
}

std::vector<std::string> CShearTableDlg::ExportLines(CExportKind eKind) const {
    // The export covers only the layer currently shown, passed 1-based, together with the stage,
    // the mode and the requested kind.
    return ShearTableExport(theApp, m_nShownLayer, m_nResultStage, m_bWithDrains, eKind);
}

void CShearTableDlg::paintEvent(QPaintEvent* /*pEvent*/) {
    CDC dc(this);
    // Painting only adds the note; the grids and labels draw themselves.
    DrawNote(dc, width(), height());
}

void CShearTableDlg::DrawNote(CDC& dc, int nWidth, int nHeight) {
    // The note quotes the shown layer's own degree; another layer still consolidating does not
    // make this one's strength any less gained. A degree that reads 100.00 is complete here, as
    // everywhere it is shown.
    const double dU = m_dUCombined[static_cast<std::size_t>(m_nShownLayer - 1)];
    // No note without drains, for a degree of 1e-7 or less (e.g. 0), or for a degree that reads
    // 100.00. A degree of 63.456 draws the note and quotes it as "63.46%".
    if (!m_bWithDrains || !(dU > 1e-7) || !DegreeReadsShortOfComplete(dU)) {
        return;
    }
    const double W = nWidth;
    const double H = nHeight;
    // For a 560 x 470 client the box spans x 32–432 and y 56–122, and the three lines start near y
    // 61, 79 and 97 (step 0.038·H ≈ 17.9 px). They fall in the space the constructor reserves
    // above the table.
    dc.FillSolidRect(CRect{static_cast<int>(0.075 * W - 10), static_cast<int>(0.142 * H - 10),
                           static_cast<int>(0.075 * W + 390), static_cast<int>(0.218 * H + 20)},
                     RGB(255, 255, 255));
    const CFont font = PlotFont(dc, 10);
    dc.SelectObject(font);
    // A transparent background lets the red text sit on the white box without painting a fill of
    // its own.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 0, 0));
    const std::string lines[] = {"Undrained shear strength is for Uave.=100%  (consolidation is ",
                                 "complete); however, the actual Uave.= " + FixedText(dU, 2) +
                                     "% and therefore, ",
                                 "this strength has not been gained yet."};
    for (int i = 0; i < 3; ++i) {
        dc.TextOut(static_cast<int>(0.075 * W), static_cast<int>(0.142 * H - 5 + i * 0.038 * H),
                   QString::fromStdString(lines[i]));
    }
}
