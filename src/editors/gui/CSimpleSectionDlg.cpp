/*
 * Builds the shared layout of the simple geometry editors: a fixed-width left panel with the
 * layers and truncate buttons, the field rows added through AddFieldRow, a one-column grid of
 * layer values and the scale frame, all over a drawing that fills the client area. The grid is
 * live, because each cell change copies its numbers into the subclass's GridValues and repaints.
 * OnDraw builds every picture from EditedSection, so the drawing follows what is typed.
 * m_bTopWarning is raised by a paint that finds a layer's side slopes meeting and cleared by the
 * next cell change.
 */
#include "editors/gui/CSimpleSectionDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
constexpr int kDefault = 1004;
constexpr int kGrid = 1016;
constexpr int kUnitLabel = 1021;
constexpr int kLayersButton = 1028;
constexpr int kTruncate = 1058;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Where the centre line ends, as fractions of the client height above and below the origin.
constexpr double kAxisAboveRatio = 0.44;
constexpr double kAxisBelowRatio = 0.35;

} // namespace

CSimpleSectionDlg::CSimpleSectionDlg(const CLook& look, QWidget* pParent)
    : CSectionDrawingDlg(look.pszTemplate, look.pszHelpTopic, pParent), m_look(look) {
    setWindowTitle(look.pszCaption);
    resize(900, 520);

    auto* pLeft = MakePanel();
    pLeft->setFixedWidth(380);
    auto* pTop = new QFrame(pLeft);
    pTop->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pFields = new QGridLayout(pTop);
    // Made in the order they read, which Tab follows.
    m_pFields->addWidget(AddControl<QPushButton>(kLayersButton, look.pszLayersButton), 0, 0);
    auto* pTruncate = AddControl<QPushButton>(kTruncate, QString());
    SetButtonFace(pTruncate, CButtonFace::Truncate);
    // Row 0 holds the two buttons, so the fields AddFieldRow adds go from row 1 down.
    m_pFields->addWidget(pTruncate, 0, 2, Qt::AlignRight | Qt::AlignTop);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(1);
    // Values in the column show with two decimals.
    m_pGrid->GetColumns().GetItem(0).SetFormat("0.00");

    auto* pColumn = new QVBoxLayout(pLeft);
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->addWidget(pTop);
    pColumn->addWidget(new QLabel("Layer #", pLeft));
    pColumn->addWidget(m_pGrid, 1);
    pColumn->addWidget(MakeScaleFrame("Previous Scale"));

    // Called once the panel is filled, so the layout places it complete and DrawingLeftOfPanel can
    // later find its edge.
    LayOutEditor(pLeft);

    // Every cell edit goes straight into the values and the drawing.
    connect(m_pGrid, &CDatatbl5::CellChanged, this, [this] { OnGridCellChanged(); });
    OnClicked(kDefault, &CSimpleSectionDlg::OnDefault);
    OnClicked(kTruncate, &CSimpleSectionDlg::OnTruncate);
    OnClicked(kLayersButton, &CSimpleSectionDlg::OnLayers);
}

void CSimpleSectionDlg::AddFieldRow(const char* pszLabel, int nEditId, QWidget* pUnit) {
    // rowCount grows with each call, so each field lands on the next free row; the first call,
    // with only the buttons' row 0 used, puts its field in row 1.
    const int nRow = m_pFields->rowCount();
    m_pFields->addWidget(new QLabel(pszLabel), nRow, 0);
    auto* pEdit = AddControl<QLineEdit>(nEditId);
    // Tab reaches the fields where they stand, below the buttons at the top of the panel and
    // above the table, each after the one above it.
    setTabOrder(m_nFirstFieldId == 0 ? GetDlgItem(kTruncate) : m_pLastField, pEdit);
    m_pLastField = pEdit;
    // The first field's id is kept for OnInitDialog, which puts the focus there.
    if (m_nFirstFieldId == 0)
        m_nFirstFieldId = nEditId;
    pEdit->setFixedWidth(70);
    m_pFields->addWidget(pEdit, nRow, 1);
    m_pFields->addWidget(pUnit, nRow, 2);
}

bool CSimpleSectionDlg::OnInitDialog() {
    CSectionDrawingDlg::OnInitDialog();
    // With no field row added, the focus stays where the base left it.
    if (m_nFirstFieldId != 0)
        GotoDlgCtrl(m_nFirstFieldId);
    return true;
}

void CSimpleSectionDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUnitLabel, m_sUnitLabel);
    CSectionDrawingDlg::DoDataExchange(dx);
}

void CSimpleSectionDlg::FillGrid() {
    // Redraw is off while the rows are rebuilt, so the grid repaints once at the end.
    m_pGrid->SetRedraw(false);
    // Old rows are cleared first, so filling again, as OnDefault does, never duplicates rows.
    m_pGrid->GetRows().ClearRows();
    m_pGrid->GetColumns().GetItem(0).SetHeading(
        QString(m_look.pszGridHeading) + QString::fromStdString(ScreenLengthLabel(m_nUnits)));
    m_pGrid->GetOptions().SetFillOption(true);
    // One row per element of GridValues, in its order.
    for (const double dValue : GridValues())
        m_pGrid->GetRows().InsertRow(-2, {dValue});
    m_pGrid->SetRedraw(true);
}

bool CSimpleSectionDlg::ReadGrid() {
    return ReadGridNumbers(*m_pGrid, 0, GridValues());
}

bool CSimpleSectionDlg::GridHasFocus() const {
    const QWidget* pFocus = GetFocus();
    // Focus on a widget inside the grid, such as a cell editor, counts too, since isAncestorOf
    // covers descendants.
    return pFocus == m_pGrid || m_pGrid->isAncestorOf(pFocus);
}

void CSimpleSectionDlg::OnGridCellChanged() {
    // A cell that holds no number keeps the value it had; OK refuses it.
    const std::span<double> values = GridValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Row i goes into values[i]; GridNumber gives nothing for a cell without a number, which
        // leaves the old value.
        if (const auto dValue = GridNumber(*m_pGrid, static_cast<int>(i), 0))
            values[i] = *dValue;
    }
    // Cleared here so that the paint Redraw asks for raises it again only if slopes still meet.
    m_bTopWarning = 0;
    Redraw();
}

void CSimpleSectionDlg::OnDefault() {
    const std::span<double> values = GridValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = DefaultGridValue(static_cast<int>(i));
    // The grid is refilled from the new values so it shows the defaults.
    FillGrid();
    Redraw();
}

void CSimpleSectionDlg::OnTruncate() {
    // UpdateData(true) reads the dialog's fields into the members; if a field is refused, nothing
    // is truncated.
    if (!UpdateData(true))
        return;
    TruncatedField() = CVeldoApp::RoundToDecimals(TruncatedField(), 3);
    // Writes the cut value back into its field.
    UpdateData(false);
}

void CSimpleSectionDlg::OnLayers() {
    OpenLayerProperties();
}

CSectionMapping CSimpleSectionDlg::Mapping() const {
    // The origin is the section's centre X at ground level, zoomed by m_dScale over the size of
    // the last paint.
    const CSimpleSection section = EditedSection();
    CSectionMapping map;
    map.m_nWidth = m_nClientWidth;
    map.m_nHeight = m_nClientHeight;
    map.m_dZoom = m_dScale;
    map.m_dOriginX = section.m_dCenterX;
    map.m_dOriginZ = section.m_dGround;
    return map;
}

void CSimpleSectionDlg::OnDraw(CDC& dc) {
    const CSimpleSection section = EditedSection();
    const CSectionMapping map = Mapping();
    const double W = m_nClientWidth;
    const double H = m_nClientHeight;
    const double x0 = map.X0();
    const double y0 = map.Y0();
    const auto P = [](double d) { return CSectionMapping::Pixel(d); };

    const CFont smallFont = SectionFont(dc, 8);
    const CFont largeFont = SectionFont(dc, 20);
    // The old font, brush and pen are kept and restored at the end, so the dc leaves as it came.
    const CFont oldFont = dc.SelectObject(smallFont);
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SetBkColor(kDialogGrey);

    // Foundation layers, each a band from its top to the bottom edge; deeper ones cover the
    // lower part of the shallower ones.
    dc.SelectObject(CPen(PS_SOLID, 1, kYellow));
    for (std::size_t i = 0; i < section.m_tops.size(); ++i) {
        // Layer i takes palette slot i modulo kColorSlots, so colours repeat once the layers
        // outnumber the slots.
        dc.SelectObject(CBrush(PaletteColor(theApp.m_nFoundColor[i % kColorSlots])));
        DrawOutline(dc, FoundationBandOutline(map, section.m_tops[i]));
    }
    // Embankment layers, top layer first, so that each lower layer covers the upper ones.
    bool bSlopesMeet = false;
    // k-- > 0 runs k from size-1 down to 0 and not at all for an empty list.
    for (std::size_t k = section.m_crests.size(); k-- > 0;) {
        const auto picture = EmbankmentTrapezoidOutline(map, section.m_crests[k], section.m_dWidth,
                                                        section.m_dSlope);
        // A refused slope draws no embankment; the slope field says what is wrong.
        if (!picture)
            continue;
        // One layer whose slopes meet is enough to show the warning.
        bSlopesMeet = bSlopesMeet || picture->m_bSlopesMeet;
        dc.SelectObject(CBrush(PaletteColor(theApp.m_nEmbankColor[k % kColorSlots])));
        DrawOutline(dc, picture->m_outline);
    }
    // Water is drawn after all layers so it lies over them.
    DrawWater(dc, map, theApp);

    // The centre line and its symbol, the two letters overlapping into one sign.
    dc.SelectObject(CPen(PS_DASH, 1, kBlack));
    // Example: with H = 520 the line runs 228.8 pixels above y0 and 182 below.
    dc.MoveTo(P(x0), P(y0 - kAxisAboveRatio * H));
    dc.LineTo(P(x0), P(y0 + kAxisBelowRatio * H));
    dc.SelectObject(largeFont);
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    if (m_look.bSymbolAtTop) {
        const double yt = y0 - kAxisAboveRatio * H;
        // The L sits 5 pixels right of and 10 below the C, so the two overlap into the sign.
        dc.TextOut(P(x0 - 10), P(yt), "C");
        dc.TextOut(P(x0 - 5), P(yt + 10), "L");
    } else {
        const double yb = y0 + kAxisBelowRatio * H;
        dc.TextOut(P(x0 - 10), P(yb - 20), "C");
        dc.TextOut(P(x0 - 5), P(yb - 10), "L");
    }
    // The origin: the centre line at the ground.
    const double F = m_factors.m_dLengthFactor;
    dc.SelectObject(smallFont);
    // Centre X and ground are shown in display units with two decimals; Yo always reads 0.00.
    dc.TextOut(P(x0 + 10), P(y0 + 5),
               QString::fromStdString("( Xo = " + FixedText(section.m_dCenterX * F, 2) +
                                      ", Yo = 0.00,  Zo = " + FixedText(section.m_dGround * F, 2) +
                                      " )"));
    dc.SetBkMode(OPAQUE);
    dc.SelectObject(CBrush(kBlack));
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    // A black dot 6 pixels across marks the origin.
    dc.Ellipse(P(x0 - 3), P(y0 - 3), P(x0 + 3), P(y0 + 3));

    if (bSlopesMeet) {
        // Set while painting, so it reflects the last picture drawn.
        m_bTopWarning = 1;
        dc.SelectObject(largeFont);
        dc.SetTextColor(kRed);
        dc.SetBkMode(TRANSPARENT);
        // Left of the centre line, but never under the panel, where it would be cut.
        const double dLeft = std::max(x0 - 0.2 * W, DrawingLeftOfPanel() + 10.0);
        // Example: with x0 = 500 and W = 900, x0 - 0.2 W is 320, but a panel whose drawing starts
        // at 380 pushes the text to 390; it sits at a tenth of the height.
        dc.TextOut(P(dLeft), P(0.1 * H), m_look.pszTopWarning);
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
