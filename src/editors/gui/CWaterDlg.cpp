/*
 * Builds the shared water editor and runs its edit cycle. The constructor lays out the unit-weight
 * field, the mouse-mode buttons, the table and the scale frame, and wires the buttons and table
 * notifications. OnInitDialog converts the stored unit weight to display units and fills the table
 * from the subclass's rows. A left-button release goes through OnLButtonUp, which adds, deletes or
 * moves rows according to m_nMouseMode. OnOK walks Enter between the fields and, from the OK
 * button only, checks the unit weight and hands the table's rows to the subclass's Commit. OnDraw
 * paints the section around the reference point, with the subclass's hooks drawn behind and in
 * front.
 */
#include "editors/gui/CWaterDlg.h"

#include "app/core/BoundaryPage.h"
#include "app/core/InputChecks.h"
#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CSectionScene.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "editors/core/EditorMessages.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Control identifiers for AddControl, OnClicked, DDX_Text and GotoDlgCtrl; kGrid also serves as
// the CLook value that means "the table" in nEnterToGamma.
constexpr int kDefault = 1004;
constexpr int kGrid = 1016;
constexpr int kGammaLabel = 1055;
constexpr int kTruncate = 1058;
constexpr int kGammaUnit = 1092;
constexpr int kPointAdd = 1203;
constexpr int kPointDelete = 1204;
constexpr int kPointMove = 1206;
constexpr int kGamma = 1250;
// The unit weight of water shows with the decimals of every unit weight of the program.
constexpr int kGammaDecimals = 2;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
} // namespace

// m_dGammaShown starts as the stored SI value; OnInitDialog scales it to display units once, so
// nothing here may scale it.
CWaterDlg::CWaterDlg(const CLook& look, QWidget* pParent)
    : CSectionDrawingDlg(look.pszTemplate, look.pszHelpTopic, pParent), m_nMouseMode(kModeNone),
      m_dGammaShown(theApp.m_dGammaWater), m_look(look) {
    setWindowTitle(look.pszCaption);
    resize(1100, 600);

    auto* pLeft = MakePanel();
    pLeft->setFixedWidth(310);
    auto* pTop = new QFrame(pLeft);
    pTop->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pFields = new QGridLayout(pTop);
    auto* pGamma = AddControl<QLineEdit>(kGamma);
    pGamma->setFixedWidth(110);
    auto* pTruncate = AddControl<QPushButton>(kTruncate, QString());
    SetButtonFace(pTruncate, CButtonFace::Truncate);
    m_pFields->addWidget(AddControl<QLabel>(kGammaLabel, "Unit weight of water"), 1, 0, 1, 3);
    m_pFields->addWidget(pGamma, 2, 0);
    m_pFields->addWidget(AddControl<QLabel>(kGammaUnit, QString()), 2, 1);
    m_pFields->addWidget(pTruncate, 2, 2, Qt::AlignRight);

    m_pModeButtons = new QHBoxLayout;
    m_pModeButtons->addWidget(AddControl<QPushButton>(kPointAdd, "Add"));
    m_pModeButtons->addWidget(AddControl<QPushButton>(kPointDelete, "Delete"));
    // The Move button, and its handler, exist only when the look asks for them; without it
    // kModeMove is never set.
    if (look.bMoveMode) {
        m_pModeButtons->addWidget(AddControl<QPushButton>(kPointMove, "Move"));
        OnClicked(kPointMove, &CWaterDlg::OnMoveMode);
    }

    // Both columns show two decimals, and the table refuses rows beyond the look's nMaxRows.
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(2);
    m_pGrid->GetColumns().GetItem(0).SetFormat("0.00");
    m_pGrid->GetColumns().GetItem(1).SetFormat("0.00");
    m_pGrid->SetMaxRows(look.nMaxRows);
    m_pGrid->SetRowEditKeys(true);

    auto* pColumn = new QVBoxLayout(pLeft);
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->addWidget(pTop);
    pColumn->addLayout(m_pModeButtons);
    pColumn->addWidget(m_pGrid, 1);
    pColumn->addWidget(MakeScaleFrame("&Back to Saved Scale"));

    LayOutEditor(pLeft);

    // Every key, cell change and row notification of the table ends a mouse mode.
    connect(m_pGrid, &CDatatbl5::KeyDown, this, [this](short*, short) {
        ResetMode();
        Redraw();
    });
    connect(m_pGrid, &CDatatbl5::CellChanged, this, [this] {
        ResetMode();
        Redraw();
    });
    // Row notifications only reset the mode; the mouse paths that add or delete rows call Redraw
    // themselves, and key presses redraw through KeyDown.
    connect(m_pGrid, &CDatatbl5::RowAdded, this, [this] { ResetMode(); });
    connect(m_pGrid, &CDatatbl5::RowDeleted, this, [this] { ResetMode(); });
    OnClicked(kDefault, &CWaterDlg::OnDefault);
    OnClicked(kTruncate, &CWaterDlg::OnTruncate);
    OnClicked(kPointAdd, &CWaterDlg::OnAddMode);
    OnClicked(kPointDelete, &CWaterDlg::OnDeleteMode);
}

// InitUnits must run first: it sets m_factors and m_nUnits, which the unit-weight scaling, the
// unit label and the headings all read.
bool CWaterDlg::OnInitDialog() {
    InitUnits();
    m_dGammaShown *= m_factors.m_dUnitWeightFactor;
    theApp.m_dMaxFootingLoad = MaxFootingLoad(theApp);
    m_sGammaUnit = UnitWeightLabel(m_nUnits, theApp.m_bCaretUnitLabels);
    const auto [sFirst, sSecond] = Headings();
    m_pGrid->GetColumns().GetItem(0).SetHeading(sFirst);
    m_pGrid->GetColumns().GetItem(1).SetHeading(sSecond);
    FillTable(InitialRows());
    return CSectionDrawingDlg::OnInitDialog();
}

void CWaterDlg::DoDataExchange(CDataExchange& dx) {
    // The unit weight is exchanged with two decimals; the unit label only shows.
    DDX_Text(dx, kGamma, m_dGammaShown, kGammaDecimals);
    DDX_Text(dx, kGammaUnit, m_sGammaUnit);
    CSectionDrawingDlg::DoDataExchange(dx);
}

// Clears the table and inserts the rows in order with painting suspended, so the grid repaints
// once at the end.
void CWaterDlg::FillTable(std::span<const CWaterRow> rows) {
    m_pGrid->SetRedraw(false);
    m_pGrid->GetRows().ClearRows();
    m_pGrid->GetOptions().SetFillOption(true);
    for (const CWaterRow& row : rows)
        m_pGrid->GetRows().InsertRow(-2, {row.m_dFirst, row.m_dSecond});
    m_pGrid->GetCells().SetNotApplicableText(" ");
    m_pGrid->SetRedraw(true);
}

std::optional<std::vector<CWaterRow>> CWaterDlg::ReadTable() {
    const auto n = static_cast<std::size_t>(m_pGrid->GetRows().GetCount());
    std::vector<double> first(n);
    std::vector<double> second(n);
    // The second column is not read when the first already failed, so the user is told about one
    // bad cell at a time.
    if (!ReadGridNumbers(*m_pGrid, 0, first) || !ReadGridNumbers(*m_pGrid, 1, second))
        return std::nullopt;
    std::vector<CWaterRow> rows(n);
    for (std::size_t i = 0; i < n; ++i)
        rows[i] = {first[i], second[i]};
    return rows;
}

// Skips any row where either cell is not a number, and keeps each kept row's table index. Example:
// rows 0 and 2 valid and row 1 blank give m_rows of two entries and m_tableRows {0, 2}, so a
// delete that picks drawn row 1 removes table row 2.
CWaterDlg::CDrawnRows CWaterDlg::DrawnRows() const {
    CDrawnRows drawn;
    for (int i = 0; i < m_pGrid->GetRows().GetCount(); ++i) {
        const auto dFirst = GridNumber(*m_pGrid, i, 0);
        const auto dSecond = GridNumber(*m_pGrid, i, 1);
        if (dFirst && dSecond) {
            drawn.m_rows.push_back({*dFirst, *dSecond});
            drawn.m_tableRows.push_back(i);
        }
    }
    return drawn;
}

bool CWaterDlg::TableHasFocus() const {
    const QWidget* pFocus = GetFocus();
    // The focus may sit in a child of the grid, such as its cell editor, which still counts as the
    // table.
    return pFocus == m_pGrid || m_pGrid->isAncestorOf(pFocus);
}

void CWaterDlg::FocusTable() {
    m_pGrid->TableWidget()->setFocus(Qt::OtherFocusReason);
}

void CWaterDlg::ResetMode() {
    // Does not redraw; SetMode does, so the drawing shows the new mode at once.
    m_nMouseMode = kModeNone;
}

void CWaterDlg::SetMode(int nMode) {
    m_nMouseMode = nMode;
    Redraw();
}

void CWaterDlg::OnAddMode() {
    SetMode(kModeAdd);
}

void CWaterDlg::OnDeleteMode() {
    SetMode(kModeDelete);
}

void CWaterDlg::OnMoveMode() {
    SetMode(kModeMove);
}

void CWaterDlg::OnDefault() {
    // The default depends only on whether m_nUnits is zero: nonzero gives 62.44, zero gives 9.81,
    // set directly into the displayed value.
    m_dGammaShown = m_nUnits != 0 ? 62.44 : 9.81;
    FillTable(DefaultRows());
    ResetMode();
    UpdateData(false);
    Redraw();
}

void CWaterDlg::OnTruncate() {
    // A field that holds no number stops the rounding. Example: 9.80665 becomes 9.807.
    if (!UpdateData(true))
        return;
    m_dGammaShown = CVeldoApp::RoundToDecimals(m_dGammaShown, 3);
    ResetMode();
    UpdateData(false);
}

// The drawing's client size and zoom come from the base dialog; the origin is the project's
// reference point in metres.
CSectionMapping CWaterDlg::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nClientWidth;
    map.m_nHeight = m_nClientHeight;
    map.m_dZoom = m_dScale;
    map.m_dOriginX = theApp.m_dRefX;
    map.m_dOriginZ = theApp.m_dRefZ;
    return map;
}

void CWaterDlg::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) {
        const QPoint at = pEvent->position().toPoint();
        OnLButtonUp(at.x(), at.y());
    }
    // Only a left-button release edits; every release still reaches the base dialog afterwards.
    CSectionDrawingDlg::mouseReleaseEvent(pEvent);
}

void CWaterDlg::OnLButtonUp(int x, int y) {
    // Reading the fields first means a bad unit weight stops the edit; the mapping is undefined
    // until a paint has given the drawing its size.
    if (!UpdateData(true))
        return;
    const CSectionMapping map = Mapping();
    if (!map.IsDefined())
        return;
    if (m_nMouseMode == kModeDelete) {
        const CDrawnRows drawn = DrawnRows();
        // A click that hits nothing leaves the mode on for the next one.
        const int nRow = PickRow(map, drawn.m_rows, x, y);
        if (nRow < 0)
            return;
        // The mode is not reset here: the table's RowDeleted notification does it, as RowAdded
        // does after an add.
        m_pGrid->GetRows().RemoveRow(drawn.m_tableRows[static_cast<std::size_t>(nRow)]);
        GetDlgItem(m_look.nFocusAfterEdit)->setFocus(Qt::OtherFocusReason);
        Redraw();
    } else if (m_nMouseMode == kModeAdd) {
        // A full table ends the mode and tells the user the limit instead of adding.
        if (m_pGrid->GetRows().GetCount() >= m_look.nMaxRows) {
            ResetMode();
            ShowPolicingMessage(NumberedMessage(CEditorMessage::WaterTableFull, {m_look.nMaxRows}));
            return;
        }
        // RowAt receives the click as a section point in metres and turns it into the row's two
        // values.
        const CWaterRow row = RowAt(map.SectionX(x), map.SectionZ(y));
        m_pGrid->GetRows().AddRow({row.m_dFirst, row.m_dSecond});
        GetDlgItem(m_look.nFocusAfterEdit)->setFocus(Qt::OtherFocusReason);
        Redraw();
    } else if (m_nMouseMode == kModeMove) {
        // A move is one click: the mode is reset here directly, unlike add and delete.
        MoveRows(map, map.SectionX(x), map.SectionZ(y));
        FocusTable();
        ResetMode();
        Redraw();
    }
}

void CWaterDlg::MoveRows(const CSectionMapping& map, double dX, double dZ) {
    // Every point within 2 pixels of the click's X takes its elevation; X never changes.
    const double F = m_factors.m_dLengthFactor;
    // The reach is 2 pixels in section units: at 4 pixels per unit it is 0.5, so a row at X 10.3
    // moves for a click at X 10.0. Table X is in display units and is divided by F before
    // comparing; the new Z is written back multiplied by F.
    const double dReach = 2.0 / map.Scale();
    for (int i = 0; i < m_pGrid->GetRows().GetCount(); ++i) {
        const auto dRowX = GridNumber(*m_pGrid, i, 0);
        if (dRowX && std::fabs(*dRowX / F - dX) < dReach)
            m_pGrid->GetCells().GetCell(i, 1).SetValue(dZ * F);
    }
}

// By default nothing is refused.
std::optional<CCheckMessage> CWaterDlg::RefuseAlways(std::span<const CWaterRow> /*rows*/) const {
    return std::nullopt;
}

void CWaterDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // ReadTable has already told the user about a cell that holds no number.
    const auto rows = ReadTable();
    if (!rows)
        return;
    if (const auto message = RefuseAlways(*rows)) {
        ShowPolicingMessage(*message);
        return;
    }
    // The project is marked changed before the Enter walk, so an Enter that only moves the focus
    // also marks it.
    MarkActiveDocumentChanged();

    // Enter walks the fields; only the OK button goes on.
    const QWidget* pFocus = GetFocus();
    // When nEnterToGamma is the table, focus on any of its children counts; otherwise only that
    // exact control does.
    const bool bToGamma = m_look.nEnterToGamma == kGrid
                              ? TableHasFocus()
                              : pFocus == GetDlgItem(m_look.nEnterToGamma);
    if (bToGamma) {
        GotoDlgCtrl(kGamma);
        return;
    }
    if (pFocus == GetDlgItem(kGamma)) {
        FocusTable();
        return;
    }
    // Any other focused control ends here without committing.
    if (pFocus != GetDlgItem(IDOK))
        return;

    // The unit weight is checked in display units, against the project's unit system.
    if (const auto message = CheckGammaWater(m_dGammaShown, m_nUnits, theApp.m_bCaretUnitLabels)) {
        ShowPolicingMessage(*message);
        GotoDlgCtrl(kGamma);
        return;
    }
    // A refused commit keeps the dialog open with the focus on the table.
    if (const auto message = Commit(*rows)) {
        ShowPolicingMessage(*message);
        FocusTable();
        return;
    }
    EndDialog(IDOK);
}

void CWaterDlg::DrawBehind(CSectionScene& /*scene*/, std::span<const CWaterRow> /*rows*/) {}

// The drawing order is fixed: the subclass's back layer, the foundation soils (which cover it
// below the ground), the loads, the axes in blue, then the subclass's front layer and the origin
// text in black. The rows drawn are DrawnRows, so a half-typed cell does not blank the drawing.
void CWaterDlg::OnDraw(CDC& dc) {
    const CSectionMapping map = Mapping();
    const std::vector<CWaterRow> rows = DrawnRows().m_rows;
    const auto P = [](double d) { return CSectionMapping::Pixel(d); };
    const double x0 = map.X0();
    const double y0 = map.Y0();

    const CFont smallFont = SectionFont(dc, 8);
    const CFont oldFont = dc.SelectObject(smallFont);
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SetBkColor(kDialogGrey);

    CSectionScene scene(dc, theApp, ClientSceneFrame(map));
    DrawBehind(scene, rows);
    scene.DrawFoundationLayers();
    scene.DrawLoads();
    dc.SetTextColor(kBlue);
    DrawReferenceAxes(dc, x0, y0, smallFont);
    DrawFront(dc, scene, rows);

    const double F = m_factors.m_dLengthFactor;
    dc.SelectObject(smallFont);
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    // Yo is always printed as 0.00; Xo and Zo are the reference point converted to display units,
    // e.g. an origin X of 12.5 with a length factor of 1 shows "Xo = 12.50".
    dc.TextOut(P(x0 + 10), P(y0 + 5),
               QString::fromStdString("( Xo = " + FixedText(map.m_dOriginX * F, 2) +
                                      ", Yo = 0.00,  Zo = " + FixedText(map.m_dOriginZ * F, 2) +
                                      " )"));
    // Restores the font, brush and pen selected at the start.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
