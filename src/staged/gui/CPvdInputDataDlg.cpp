/*
 * Edits the PVD input: the drain pattern and its spacing, and for each layer whether drains are
 * installed and its ch and Cv. It also opens the F(n), Fs and Fr dialogs from the equation's
 * "Modify Input" buttons. The constructor reads the pattern and spacings from the project and
 * builds the layout, and OnInitDialog converts the stored values to display units with the length
 * and area factors and fills the grid. The layer state lives in member arrays: FillLayerGrid
 * rebuilds the grid from them, and OnGridCellEdited and OnGridMouseDown keep them current. OnOK
 * checks everything, converts the values back and writes them to the project.
 */
#include "staged/gui/CPvdInputDataDlg.h"

#include "app/core/InputChecks.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/DrainInputChecks.h"
#include "staged/core/StagedMessages.h"
#include "staged/gui/CFyi3Dlg.h"
#include "staged/gui/CModifyPvdFnDlg.h"
#include "staged/gui/CModifyPvdFrDlg.h"
#include "staged/gui/CModifyPvdFsDlg.h"
#include "staged/gui/DrainDialogParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The radio group's index is 0 for square and 1 for triangular, the same pattern number that
// InfluenceDiameter takes.
constexpr int kSquare = 1203; // the radio group: square, triangular
constexpr int kTriangular = 1204;
constexpr int kSpacingSquare = 1206;
constexpr int kDiameterSquare = 1207;
constexpr int kSpacingTriangle = 1205;
constexpr int kDiameterTriangle = 1208;
constexpr int kGrid = 1200;
constexpr int kModifyFn = 1217;
constexpr int kModifyFs = 1218;
constexpr int kModifyFr = 1219;
constexpr int kTruncate = 1058;
constexpr int kQuestion = 1403;
constexpr int kSpacingSquareLabel = 1120;
constexpr int kSpacingSquareUnit = 1021;
constexpr int kDiameterSquareLabel = 1053;
constexpr int kDiameterSquareUnit = 1022;
constexpr int kSpacingTriangleLabel = 1055;
constexpr int kSpacingTriangleUnit = 1025;
constexpr int kDiameterTriangleLabel = 1079;
constexpr int kDiameterTriangleUnit = 1024;
constexpr int kChUnit = 1026;
constexpr int kCvUnit = 1027;
// All four length labels share m_sLengthUnit and both area labels share m_sAreaUnit, so the order
// here does not matter.
constexpr int kLengthUnits[] = {kSpacingSquareUnit, kDiameterSquareUnit, kDiameterTriangleUnit,
                                kSpacingTriangleUnit};
constexpr int kAreaUnits[] = {kChUnit, kCvUnit};
// The controls of each pattern: spacing label, spacing, its unit, D label, D's unit.
constexpr int kSquareControls[] = {kSpacingSquareLabel, kSpacingSquare, kSpacingSquareUnit,
                                   kDiameterSquareLabel, kDiameterSquareUnit};
// The D edits are left out of these lists: they stay disabled whatever the pattern, so
// EnablePatternControls never turns them on.
constexpr int kTriangleControls[] = {kSpacingTriangleLabel, kSpacingTriangle, kSpacingTriangleUnit,
                                     kDiameterTriangleLabel, kDiameterTriangleUnit};

// Grid columns: 0 shows whether the layer consolidates, 1 and 2 are the No/Yes pictures clicked to
// set installation, and 3 and 4 are the editable ch and Cv.
constexpr int kNoColumn = 1;
constexpr int kYesColumn = 2;
constexpr int kChColumn = 3;
constexpr int kCvColumn = 4;
// The headings and the grid columns share this width, so each label stands over its column.
constexpr int kColumnWidth = 112; // pixels
// D, computed from the spacing, shows (and is truncated) to this many decimals.
constexpr int kDiameterDecimals = 3;

// A plan of drains in the square or the triangular pattern, spacing S, with the circle of
// influence of the middle drain.
class CPatternPicture : public QWidget {
public:
    CPatternPicture(bool bTriangular, QWidget* pParent)
        : QWidget(pParent), m_bTriangular(bTriangular) {
        setFixedSize(150, 130);
    }

protected:
    // Drains are 40 px apart. In the triangular pattern the rows are s·√3/2 ≈ 34.6 px apart and
    // the outer rows shift by s/2. Example at 150 × 130: the middle row's drains at x = -5 and 155
    // fall outside and are skipped, while the shifted rows keep x = 15, 55, 95 and 135.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const double s = 40.0;
        const double dRowStep = m_bTriangular ? s * std::sqrt(3.0) / 2.0 : s;
        const QPointF centre(width() / 2.0, height() / 2.0);
        painter.setBrush(Qt::black);
        for (int r = -1; r <= 1; ++r) {
            const double dShift = m_bTriangular && r != 0 ? s / 2.0 : 0.0;
            for (int c = -2; c <= 2; ++c) {
                const QPointF drain = centre + QPointF(c * s + dShift, r * dRowStep);
                if (rect().contains(drain.toPoint()))
                    painter.drawRect(QRectF(drain - QPointF(4, 1.5), QSizeF(8, 3)));
            }
        }
        // The circle's radius is half of D for the shown relations, D = 1.13 S or 1.05 S: 22.6 px
        // for square and 21 px for triangular.
        const double dRadius = (m_bTriangular ? 1.05 : 1.13) * s / 2.0;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawEllipse(centre, dRadius, dRadius);
        painter.setPen(Qt::black);
        // The S dimension line sits half a row step below the centre, from the middle drain to its
        // right neighbour.
        const double y = centre.y() + dRowStep / 2.0;
        painter.drawLine(QPointF(centre.x(), y), QPointF(centre.x() + s, y));
        painter.drawText(QPointF(centre.x() + s / 2.0 - 3, y + 12), "S");
        painter.drawText(QPointF(centre.x() - 5, centre.y() - dRadius - 3), "D");
    }

private:
    bool m_bTriangular;
};

QVBoxLayout* PatternBox(QWidget* pPicture, const char* sRelation, QRadioButton* pRadio) {
    auto* pBox = new QVBoxLayout;
    pBox->addWidget(pPicture, 0, Qt::AlignHCenter);
    // The relation label is parented to the dialog, as the picture is.
    pBox->addWidget(new QLabel(sRelation, pPicture->parentWidget()), 0, Qt::AlignHCenter);
    pBox->addWidget(pRadio, 0, Qt::AlignHCenter);
    return pBox;
}
} // namespace

CPvdInputDataDlg::CPvdInputDataDlg(QWidget* pParent)
    : CDialog("IDD_PVD_INPUT_DATA", "::/PVD_Input_Data.htm", pParent),
      m_nPvdPattern(theApp.m_nPvdPattern), m_dSpacingSquare(theApp.m_dPvdSpacingSquare),
      m_dSpacingTriangle(theApp.m_dPvdSpacingTriangle) {
    setWindowTitle("Required data for PVD calculations");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    // ---- Pattern and spacing
    auto* pPatterns = new QGridLayout;
    auto* pTitle = new QLabel("P A T T E R N :", this);
    pPatterns->addWidget(pTitle, 0, 0, 1, 2);
    pPatterns->addLayout(PatternBox(new CPatternPicture(false, this), "D = 1.13\u00d7S",
                                    AddControl<QRadioButton>(kSquare, "Square Pattern")),
                         1, 0);
    pPatterns->addLayout(PatternBox(new CPatternPicture(true, this), "D = 1.05\u00d7S",
                                    AddControl<QRadioButton>(kTriangular, "Triangular Pattern")),
                         1, 1);
    // Builds the spacing and D rows under one pattern's picture; ids gives that pattern's labels
    // and edits in the order of kSquareControls.
    auto addSizes = [this, pPatterns](int nColumn, const int(&ids)[5], const char* sDiameter,
                                      int nDiameter, int nDiameterUnit) {
        auto* pSizes = new QGridLayout;
        pSizes->addWidget(AddControl<QLabel>(ids[0], "S = Spacing ="), 0, 0, Qt::AlignRight);
        auto* pSpacing = AddControl<QLineEdit>(ids[1]);
        pSpacing->setFixedWidth(80);
        pSizes->addWidget(pSpacing, 0, 1);
        pSizes->addWidget(AddControl<QLabel>(ids[2]), 0, 2);
        pSizes->addWidget(AddControl<QLabel>(ids[3], sDiameter), 1, 0, Qt::AlignRight);
        auto* pDiameter = AddControl<QLineEdit>(nDiameter);
        pDiameter->setFixedWidth(80);
        // D is only shown: it is computed from the spacing when the spacing edit loses focus.
        pDiameter->setEnabled(false);
        pSizes->addWidget(pDiameter, 1, 1);
        pSizes->addWidget(AddControl<QLabel>(nDiameterUnit), 1, 2);
        pPatterns->addLayout(pSizes, 2, nColumn);
    };
    addSizes(0, kSquareControls, "D = 1.13 S =", kDiameterSquare, kSquareControls[4]);
    addSizes(1, kTriangleControls, "D = 1.05 S =", kDiameterTriangle, kTriangleControls[4]);

    // ---- The time factor equation and its factors
    auto* pEquation = new QGridLayout;
    pEquation->addWidget(FormulaLabel("<b>t = D<sup>2</sup> / (8 c<sub>h</sub>) &times; (F(n) + "
                                      "F<sub>s</sub> + F<sub>r</sub>) &times; ln[1 / (1 &minus; "
                                      "U<sub>h</sub>)]</b>",
                                      this),
                         0, 0, 1, 4);
    // Rows of the equation's legend. A non-zero nButton adds the "Modify Input" button that opens
    // that factor's dialog.
    const struct {
        const char* sSymbol;
        const char* sMeaning;
        const char* sFormula;
        int nButton;
    } factors[] = {
        {"t", "= time required to achieve U<sub>h</sub>", "", 0},
        {"U<sub>h</sub>", "= average degree of consolidation due to horizontal drainage", "", 0},
        {"D", "= diameter of the cylinder of influence of the drain", "", 0},
        {"F(n)", "= drain spacing factor =", "ln(D/d<sub>w</sub>) &minus; 3/4", kModifyFn},
        {"F<sub>s</sub>", "= factor for soil disturbance =",
         "(k<sub>h</sub>/k<sub>s</sub> &minus; 1) &times; ln(d<sub>s</sub>/d<sub>w</sub>)",
         kModifyFs},
        {"F<sub>r</sub>", "= factor for drain resistance =",
         "&pi; z (L &minus; z) k<sub>h</sub>/q<sub>w</sub>", kModifyFr},
    };
    int nRow = 1;
    for (const auto& factor : factors) {
        pEquation->addWidget(FormulaLabel(factor.sSymbol, this), nRow, 0, Qt::AlignRight);
        pEquation->addWidget(FormulaLabel(factor.sMeaning, this), nRow, 1);
        pEquation->addWidget(FormulaLabel(factor.sFormula, this), nRow, 2);
        if (factor.nButton != 0)
            pEquation->addWidget(AddControl<QPushButton>(factor.nButton, "Modify Input"), nRow, 3);
        ++nRow;
    }
    pEquation->setColumnStretch(2, 1);

    // ---- The layers: the statics over the grid's columns, which share its width equally.
    auto* pHeadings = m_pGridHeadings = new QGridLayout;
    // Each heading is fixed to its span of grid columns, and the heading columns have no spacing
    // between them, so the headings line up with the grid. The left offset for the layer numbers
    // is set in OnInitDialog.
    auto heading = [this, pHeadings](QWidget* pText, int nRow, int nColumn, int nRows,
                                     int nColumns) {
        pText->setFixedWidth(kColumnWidth * nColumns);
        pHeadings->addWidget(pText, nRow, nColumn, nRows, nColumns, Qt::AlignBottom);
    };
    heading(new QLabel("Layer Undergoing\nConsolidation\n(selected in\n\"Calculate\n"
                       "consolidation\")",
                       this),
            0, 0, 3, 1);
    heading(new QLabel("PVD installed through\nthe consolidating layer :", this), 0, 1, 1, 2);
    for (int c : {kNoColumn, kYesColumn}) {
        auto* pChoice = new QLabel(c == kNoColumn ? "No" : "Yes", this);
        pChoice->setAlignment(Qt::AlignCenter);
        heading(pChoice, 1, c, 2, 1);
    }
    heading(FormulaLabel("Coefficient of<br>consolidation for<br>horizontal<br>drainage, "
                         "c<sub>h</sub>",
                         this),
            0, kChColumn, 2, 1);
    heading(AddControl<QLabel>(kChUnit), 2, kChColumn, 1, 1);
    heading(new QLabel("Coefficient\nof consolidation,\nCv", this), 0, kCvColumn, 2, 1);
    heading(AddControl<QLabel>(kCvUnit), 2, kCvColumn, 1, 1);
    pHeadings->setHorizontalSpacing(0);
    pHeadings->setColumnStretch(5, 1);

    // Columns 0 to 2 show pictures and are not edited; clicks on columns 1 and 2 arrive through
    // MouseDown. Columns 3 and 4 take numbers shown with four decimals.
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(5);
    for (int c = 0; c < 5; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        if (c < kChColumn) {
            column.SetKind(CDatatblColumn::Kind::Picture);
            column.SetReadOnly(true);
        } else {
            column.SetKind(CDatatblColumn::Kind::Number);
            column.SetFormat("0.0000");
        }
    }
    // The grid's own header is hidden because the headings layout above takes its place.
    m_pGrid->TableWidget()->horizontalHeader()->hide();
    // With the scroll bar always shown, its width can be counted in the fixed grid width set in
    // OnInitDialog.
    m_pGrid->TableWidget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pGrid->setMinimumHeight(220);
    connect(m_pGrid, &CDatatbl5::MouseDown, this,
            [this](short, short, long x, long y) { OnGridMouseDown(x, y); });
    // Every cell edit is copied into m_dCh and m_dCv at once. A later FillLayerGrid rebuilds the
    // rows from those arrays, so without this copy it would bring back older values.
    connect(m_pGrid, &CDatatbl5::CellChanged, this, [this](long, long) { OnGridCellEdited(); });

    auto* pNotes = new QFrame(this);
    pNotes->setFrameShape(QFrame::Box);
    auto* pNotesText = new QVBoxLayout(pNotes);
    pNotesText->addWidget(new QLabel("Notes :", pNotes));
    pNotesText->addWidget(
        new QLabel("1. Length of vertical drain is same as layer thickness. ", pNotes));
    pNotesText->addWidget(new QLabel("2. PVD formulation assumes that the boundaries of the \n"
                                     "    consolidating layer are horizontal.",
                                     pNotes));

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kTruncate, "TRUNCATE"));
    pButtons->addWidget(AddControl<QPushButton>(kQuestion, "?"));
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pPatterns);
    pLeft->addSpacing(10);
    pLeft->addLayout(pEquation);
    pLeft->addStretch(1);
    auto* pRight = new QVBoxLayout;
    pRight->addLayout(pHeadings);
    pRight->addWidget(m_pGrid, 1);
    pRight->addWidget(pNotes);
    auto* pColumns = new QHBoxLayout;
    pColumns->addLayout(pLeft);
    pColumns->addSpacing(12);
    pColumns->addLayout(pRight, 1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pColumns);
    pLayout->addLayout(pButtons);

    // Both radios run the same handler, and the pattern is read by DDX_Radio. The spacing edits
    // recompute D when they lose focus.
    OnClicked(kSquare, &CPvdInputDataDlg::OnSquarePattern);
    OnClicked(kTriangular, &CPvdInputDataDlg::OnTriangularPattern);
    OnKillFocus(kSpacingSquare, &CPvdInputDataDlg::OnKillFocusSpacingSquare);
    OnKillFocus(kSpacingTriangle, &CPvdInputDataDlg::OnKillFocusSpacingTriangle);
    OnClicked(kTruncate, &CPvdInputDataDlg::OnTruncate);
    OnClicked(kModifyFn, &CPvdInputDataDlg::OnModifyFn);
    OnClicked(kModifyFs, &CPvdInputDataDlg::OnModifyFs);
    OnClicked(kModifyFr, &CPvdInputDataDlg::OnModifyFr);
    OnClicked(kQuestion, &CPvdInputDataDlg::OnPvdDesignNotice);
}

void CPvdInputDataDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kSquare, m_nPvdPattern);
    DDX_Text(dx, kSpacingSquare, m_dSpacingSquare);
    // D shows with kDiameterDecimals decimals, while the spacings show as they are.
    DDX_Text(dx, kDiameterSquare, m_dDiameterSquare, kDiameterDecimals);
    DDX_Text(dx, kSpacingTriangle, m_dSpacingTriangle);
    DDX_Text(dx, kDiameterTriangle, m_dDiameterTriangle, kDiameterDecimals);
    for (int nId : kLengthUnits)
        DDX_Text(dx, nId, m_sLengthUnit);
    for (int nId : kAreaUnits)
        DDX_Text(dx, nId, m_sAreaUnit);
}

// Spacings and each layer's ch and Cv are converted here from the project's units into display
// units, and OnOK divides them by the same factors. D is computed from the display spacing: with
// the labelled D = 1.13 S, a square spacing of 2.0 shows a D near 2.26.
bool CPvdInputDataDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dAreaFactor = factors.m_dAreaFactor;
    m_dSpacingSquare *= m_dLengthFactor;
    m_dSpacingTriangle *= m_dLengthFactor;
    m_dDiameterSquare = InfluenceDiameter(0, m_dSpacingSquare);
    m_dDiameterTriangle = InfluenceDiameter(1, m_dSpacingTriangle);
    m_sLengthUnit = ScreenLengthLabel(theApp.m_nUnits);
    m_sAreaUnit =
        Bracketed(UnitLabel(SpacedSlashes(UnitWord(EUnit::Consolidation, theApp.m_nUnits)),
                            theApp.m_bCaretUnitLabels),
                  false);
    // Shows at most kMaxFoundLayers rows; 0 found layers gives an empty grid.
    m_nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int j = 0; j < m_nLayers; ++j) {
        m_bConsolidates[j] = theApp.m_bLayerConsolidates[j];
        m_bPvdInstalled[j] = theApp.m_bPvdInstalled[j];
        m_dCh[j] = theApp.m_dCh[j] * m_dAreaFactor;
        m_dCv[j] = theApp.m_dCv[j] * m_dAreaFactor;
    }
    // The grid's width is fixed after it is filled, so the vertical header is measured with its
    // layer numbers.
    CDialog::OnInitDialog();
    FillLayerGrid();
    // Wide enough for five columns of kColumnWidth beside the layer numbers.
    const QTableWidget* pTable = m_pGrid->TableWidget();
    const int nNumbers = pTable->verticalHeader()->sizeHint().width() + pTable->frameWidth();
    m_pGrid->setFixedWidth(nNumbers + 5 * kColumnWidth + pTable->frameWidth() +
                           pTable->verticalScrollBar()->sizeHint().width());
    // The headings start past the layer-number column, so they stand over columns 0 to 4.
    m_pGridHeadings->setContentsMargins(nNumbers, 0, 0, 0);
    EnablePatternControls();
    return true;
}

// Only the chosen pattern's spacing edit, labels and units are enabled.
void CPvdInputDataDlg::EnablePatternControls() {
    for (int nId : kSquareControls)
        GetDlgItem(nId)->setEnabled(m_nPvdPattern == 0);
    for (int nId : kTriangleControls)
        GetDlgItem(nId)->setEnabled(m_nPvdPattern == 1);
}

// Rebuilds every row from the member arrays. A consolidating layer shows two radio pictures, with
// Yes selected when drains are installed and No otherwise. A layer that does not consolidate shows
// N/A pictures, and its ch and Cv cells are marked not applicable after redraw is turned back on.
void CPvdInputDataDlg::FillLayerGrid() {
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int j = 0; j < m_nLayers; ++j) {
        const bool bConsolidates = m_bConsolidates[j] == 1;
        const bool bInstalled = m_bPvdInstalled[j] == 1;
        const QImage no = bConsolidates ? RadioPicture(!bInstalled) : NotApplicablePicture();
        const QImage yes = bConsolidates ? RadioPicture(bInstalled) : NotApplicablePicture();
        rows.InsertRow(-2, {ConsolidatingPicture(bConsolidates), no, yes, m_dCh[j], m_dCv[j]});
    }
    m_pGrid->SetRedraw(true);
    for (int j = 0; j < m_nLayers; ++j) {
        if (m_bConsolidates[j] != 1) {
            m_pGrid->GetCells().GetCell(j, kChColumn).SetNotApplicable(true);
            m_pGrid->GetCells().GetCell(j, kCvColumn).SetNotApplicable(true);
        }
    }
}

// D of the selected pattern in display units. It is computed from the spacing member rather than
// read from the D edit, so what OK stores follows the spacing.
double CPvdInputDataDlg::InfluenceDiameterShown() const {
    return InfluenceDiameter(m_nPvdPattern,
                             m_nPvdPattern == 0 ? m_dSpacingSquare : m_dSpacingTriangle);
}

void CPvdInputDataDlg::OnSquarePattern() {
    if (!UpdateData(true))
        return;
    EnablePatternControls();
    UpdateData(false);
}

// DDX_Radio reads which radio is set, so one handler serves both.
void CPvdInputDataDlg::OnTriangularPattern() {
    OnSquarePattern();
}

void CPvdInputDataDlg::OnKillFocusSpacingSquare() {
    if (!UpdateData(true))
        return;
    m_dDiameterSquare = InfluenceDiameter(0, m_dSpacingSquare);
    UpdateData(false);
}

void CPvdInputDataDlg::OnKillFocusSpacingTriangle() {
    if (!UpdateData(true))
        return;
    m_dDiameterTriangle = InfluenceDiameter(1, m_dSpacingTriangle);
    UpdateData(false);
}

// Rounds both spacings and both D values to three decimals. D is not recomputed here from the
// rounded spacing.
void CPvdInputDataDlg::OnTruncate() {
    if (!UpdateData(true))
        return;
    for (double* pValue :
         {&m_dSpacingSquare, &m_dDiameterSquare, &m_dSpacingTriangle, &m_dDiameterTriangle})
        *pValue = CVeldoApp::RoundToDecimals(*pValue, kDiameterDecimals);
    UpdateData(false);
}

// The pattern and spacing are read first, so the F(n) dialog gets the D now on screen. After that
// dialog closes, by OK or by Cancel, SpacingFactorNotice checks that D, in project units, against
// the project's dw and may show a message.
void CPvdInputDataDlg::OnModifyFn() {
    if (!UpdateData(true))
        return;
    // Opened once counts as computed, even when cancelled: OK then refuses the dw of 0 itself.
    theApp.m_bDwComputed = 1;
    const double dDiameter = InfluenceDiameterShown();
    CModifyPvdFnDlg dlg(this);
    dlg.m_dInfluenceDiameter = dDiameter;
    dlg.DoModal();
    if (auto message = SpacingFactorNotice(dDiameter / m_dLengthFactor, theApp.m_dDw))
        ShowPolicingMessage(*message, this);
}

// The spacing is not read, because Fs does not depend on it. Fs is recomputed from the project's
// smear fields whether the dialog ended with OK or with Cancel. Whatever CheckSmearFactor reports
// is shown, and the value is stored in any case.
void CPvdInputDataDlg::OnModifyFs() {
    theApp.m_bFsVisited = 1;
    CModifyPvdFsDlg dlg(this);
    dlg.m_dDrainDiameter = theApp.m_dDw;
    dlg.DoModal();
    // Smear data that give no Fs were refused by the Fs dialog; the Fs in use then stays.
    const CDrainValue fs = SmearFactor(theApp.m_nFsMethod, theApp.m_dFsEntered, theApp.m_dKhOverKs,
                                       theApp.m_dMandrelDiameter, theApp.m_dDsOverDm, theApp.m_dDw);
    if (fs.m_message)
        return;
    if (auto message = CheckSmearFactor(fs.m_dValue))
        ShowPolicingMessage(*message, this);
    theApp.m_dFs = fs.m_dValue;
}

// The Fr dialog gets the F(n) that this dialog's spacing gives now, from D in project units and
// the project's dw. When that calculation returns a message, the Fr dialog keeps its own F(n).
void CPvdInputDataDlg::OnModifyFr() {
    if (!UpdateData(true))
        return;
    theApp.m_bFrVisited = 1;
    CModifyPvdFrDlg dlg(this);
    // F(n) as this dialog's OK would store it; the stored one while D and dw give none.
    const CDrainValue fn =
        DrainSpacingFactor(InfluenceDiameterShown() / m_dLengthFactor, theApp.m_dDw);
    if (!fn.m_message)
        dlg.m_dFn = fn.m_dValue;
    dlg.DoModal();
}

void CPvdInputDataDlg::OnPvdDesignNotice() {
    CFyi3Dlg dlg(this);
    dlg.DoModal();
}

// Only the No and Yes cells of existing rows react. After UpdateData(true) the whole grid is
// rebuilt, so the pictures show the new choice.
void CPvdInputDataDlg::OnGridMouseDown(long x, long y) {
    int nRow = -1;
    int nColumn = -1;
    m_pGrid->GetCells().HitTest(static_cast<int>(x), static_cast<int>(y), &nRow, &nColumn);
    if (nRow < 0 || nRow >= m_nLayers || (nColumn != kNoColumn && nColumn != kYesColumn))
        return;
    // Also for a layer that does not consolidate: its row keeps its "N/A" pictures.
    m_bPvdInstalled[nRow] = nColumn == kYesColumn ? 1 : 0;
    if (!UpdateData(true))
        return;
    FillLayerGrid();
}

// Copies ch and Cv from the grid for consolidating rows only; the other rows keep their values.
void CPvdInputDataDlg::OnGridCellEdited() {
    for (int j = 0; j < m_nLayers; ++j) {
        if (m_bConsolidates[j] != 1)
            continue;
        // A cell that holds no number is kept as such; OK refuses it as it refuses a Cv of 0.
        auto valueOf = [this, j](int nColumn) {
            return m_pGrid->GetCells()
                .GetCell(j, nColumn)
                .GetValue()
                .ToDouble()
                .value_or(std::numeric_limits<double>::quiet_NaN());
        };
        m_dCh[j] = valueOf(kChColumn);
        m_dCv[j] = valueOf(kCvColumn);
    }
}

// Shows the message and, only for the missing-dw error, moves the focus to the F(n) button.
void CPvdInputDataDlg::RefuseFactors(const CCheckMessage& message) {
    ShowPolicingMessage(message, this);
    // Error No.1305 tells the user to press "Modify Input" next to F(n): Enter or Space does it.
    if (message == NumberedMessage(CStagedMessage::DrainDiameter))
        GotoDlgCtrl(kModifyFn);
}

void CPvdInputDataDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // A ch or Cv that is no number, letters or blanked out, is refused as such on its cell, as
    // in every other table, before anything is checked: letters are no ch below 0. The layers
    // that do not consolidate show none.
    if (!GridCellsHoldNumbers(*m_pGrid, m_nLayers, {kChColumn, kCvColumn},
                              [this](int j) { return m_bConsolidates[j] == 1; }))
        return;
    // The focus is read before any message box can move it; it decides below whether Enter closes
    // the dialog.
    const int nFocus = GetDlgCtrlID(GetFocus());
    const double dDiameter = InfluenceDiameterShown();
    // A dw that was never computed is refused first, whichever control has the focus.
    if (theApp.m_bDwComputed == 0) {
        RefuseFactors(NumberedMessage(CStagedMessage::DrainDiameter));
        return;
    }
    // Enter in a spacing edit only moves the focus to the grid, which makes that edit's focus-loss
    // handler recompute D.
    if (nFocus == kSpacingSquare || nFocus == kSpacingTriangle) {
        m_pGrid->TableWidget()->setFocus();
        return;
    }
    // Enter in the grid or on a radio does not close the dialog.
    if (nFocus != IDOK)
        return;
    // Reads the cells once more before they are checked.
    OnGridCellEdited();
    // The layers are checked in the project's units; dividing by the area factor undoes the
    // conversion in OnInitDialog. Example: a ch shown as 0.5 with an area factor of 10 is checked
    // as 0.05.
    std::array<CPvdLayerInput, kMaxFoundLayers> layers{};
    for (int j = 0; j < m_nLayers; ++j)
        layers[j] = {m_bConsolidates[j], m_dCv[j] / m_dAreaFactor, m_dCh[j] / m_dAreaFactor,
                     m_bPvdInstalled[j]};
    // CheckPvdInput takes D in project units, dw and the Fs in use, and returns F(n). On a message
    // nothing is stored.
    const CDrainValue fn =
        CheckPvdInput(dDiameter / m_dLengthFactor, theApp.m_dDw, theApp.m_dFs, theApp.m_nUnits);
    if (fn.m_message) {
        RefuseFactors(*fn.m_message);
        return;
    }
    // The first faulty layer's message is shown and the focus goes to its ch or Cv cell.
    if (const auto fault = CheckPvdLayers(
            std::span(layers).first(static_cast<std::size_t>(m_nLayers)), MessageUnits(theApp))) {
        ShowPolicingMessage(fault->m_message, this);
        m_pGrid->FocusCell(fault->m_nLayer, fault->m_bCh ? kChColumn : kCvColumn);
        return;
    }
    // Nothing is written until every check has passed. The consolidating flags are not written
    // back, because this dialog does not change them.
    theApp.m_nPvdPattern = m_nPvdPattern;
    theApp.m_dPvdSpacingSquare = m_dSpacingSquare / m_dLengthFactor;
    theApp.m_dPvdSpacingTriangle = m_dSpacingTriangle / m_dLengthFactor;
    theApp.m_dPvdInfluenceDiameter = dDiameter / m_dLengthFactor;
    theApp.m_dFn = fn.m_dValue;
    for (int j = 0; j < m_nLayers; ++j) {
        theApp.m_bPvdInstalled[j] = m_bPvdInstalled[j];
        theApp.m_dCh[j] = m_dCh[j] / m_dAreaFactor;
        theApp.m_dCv[j] = m_dCv[j] / m_dAreaFactor;
    }
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
