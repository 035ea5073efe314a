/*
 * Edits, for each consolidating foundation layer, a profile of initial excess pore pressure Ue
 * against Z/H, through a two-column table and a plot drawn beside it with Z/H 0 at the top and 1
 * at the bottom. OnInitDialog loads the working lists in m_lists from the project, scaled by the
 * stress factor. Every table edit, row change, and mouse insert or delete is then read back
 * through ReadShownLayer, which also sets the plot's Ue scale. The < and > buttons step between
 * consolidating layers only, and only once the shown table holds numbers. OK refuses a blank cell
 * first and then any fault the lists report, each on the layer and cell it names; only after that
 * does it store the lists and mark the document changed.
 */
#include "staged/gui/CUserUe0Dlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CFyi1Dlg.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "staged/core/StagedMessages.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/gui/PlotDrawing.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr int kGrid = 1180;
constexpr int kTopZ = 1181;
constexpr int kBottomZ = 1182;
constexpr int kPointAdd = 1203;
constexpr int kPointDelete = 1204;
constexpr int kPointLimits = 1120;
constexpr int kQuestion = 1403;
constexpr int kStressUnit = 1168;
constexpr int kUeReadout = 1178;
constexpr int kZHReadout = 1177;
constexpr int kPrevLayer = 1160;
constexpr int kNextLayer = 1161;
constexpr int kLayerLine = 1162;

constexpr int kZHColumn = 0;
constexpr int kUeColumn = 1;

// The client area of the template, 446 x 309 dialog units, and the drawing's fractions of it.
constexpr int kClientWidth = 669;
constexpr int kClientHeight = 502;
constexpr double kLeft = 0.1;
constexpr double kTop = 0.2;
constexpr double kWidth = 0.52;
constexpr double kHeight = 0.59;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A row with a cell left blank is no point yet: it is neither drawn nor hit.
bool IsPoint(double dZH, double dUe) {
    return std::isfinite(dZH) && std::isfinite(dUe);
}

// Places a fixed text at pixel coordinates; it has no id, so the data exchange never touches it.
QLabel* PlaceLabel(QWidget* pParent, const char* sText, int x, int y, int w, int h) {
    auto* pLabel = new QLabel(sText, pParent);
    pLabel->setGeometry(x, y, w, h);
    return pLabel;
}
} // namespace

CUserUe0Dlg::CUserUe0Dlg(double dPointX, QWidget* pParent)
    : CDialog("IDD_USER_Ue0", "::/User_Input_Ue0.htm", pParent), m_dPointX(dPointX) {
    // Every top stays kNoLayerTop until OnInitDialog reads the tops at m_dPointX.
    m_dLayerTop.fill(kNoLayerTop);
    setWindowTitle("User defined Ue @ t=0");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    setMouseTracking(true);
    // The fixed size keeps the pixel geometry below in step with the drawing's fractions of the
    // client area.
    setFixedSize(kClientWidth, kClientHeight);
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    // Gives the plot's left edge, top and bottom in pixels for placing labels around it. For
    // example, the top is 0.2 x 502 = 100.4 and the bottom is 0.79 x 502 = 396.58, both passed
    // through Pix.
    const int nLeft = Pix(kLeft * kClientWidth);
    const int nTop = Pix(kTop * kClientHeight);
    const int nBottom = Pix((kTop + kHeight) * kClientHeight);
    AddControl<QPushButton>(kPrevLayer, "<")->setGeometry(nLeft, 10, 30, 24);
    AddControl<QLabel>(kLayerLine)->setGeometry(nLeft + 36, 14, 260, 18);
    AddControl<QPushButton>(kNextLayer, ">")->setGeometry(nLeft + 300, 10, 30, 24);
    AddControl<QLabel>(kTopZ)->setGeometry(nLeft, nTop - 20, 160, 16);
    AddControl<QLabel>(kBottomZ)->setGeometry(nLeft, nBottom + 26, 160, 16);
    PlaceLabel(this, "  Z\n------\n  H", 12, (nTop + nBottom) / 2 - 24, 40, 48);
    PlaceLabel(this, "0.0", 40, nTop - 8, 24, 16);
    PlaceLabel(this, "1.0", 40, nBottom - 8, 24, 16);
    PlaceLabel(this, "Excess Pore Pressure,  Ue", nLeft + 80, nBottom + 46, 150, 16);
    AddControl<QLabel>(kStressUnit)->setGeometry(nLeft + 232, nBottom + 46, 100, 16);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->setGeometry(430, 60, 225, 290);
    m_pGrid->SetColumnCount(2);
    // The table takes up to kUserUe0WorkPoints rows; OnLButtonUp warns once the count passes
    // kUserUe0Points.
    m_pGrid->SetMaxRows(kUserUe0WorkPoints);
    m_pGrid->SetRowEditKeys(true);
    CDatatblColumn zh = m_pGrid->GetColumns().GetColumn(kZHColumn);
    zh.SetHeading("Z / H");
    zh.SetFormat("0.00");
    m_pGrid->GetColumns().GetColumn(kUeColumn).SetFormat("0.0");
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    AddControl<QPushButton>(kPointAdd, "Add")->setGeometry(430, 356, 70, 26);
    AddControl<QPushButton>(kPointDelete, "Delete")->setGeometry(505, 356, 70, 26);
    AddControl<QPushButton>(kQuestion, "?")->setGeometry(580, 356, 30, 26);
    AddControl<QLabel>(kPointLimits, "( No. of points: Min.=1, Max.=10 )")
        ->setGeometry(430, 386, 225, 18);
    AddControl<QLabel>(kUeReadout)->setGeometry(430, 414, 225, 16);
    AddControl<QLabel>(kZHReadout)->setGeometry(430, 432, 225, 16);
    AddControl<QPushButton>(IDOK, "&OK")->setGeometry(430, 462, 100, 28);
    AddControl<QPushButton>(IDCANCEL, "&Cancel")->setGeometry(555, 462, 100, 28);
    AddDialogIdLabel()->setGeometry(10, kClientHeight - 20, 150, 16);

    OnClicked(kPrevLayer, &CUserUe0Dlg::OnPrevLayer);
    OnClicked(kNextLayer, &CUserUe0Dlg::OnNextLayer);
    OnClicked(kPointAdd, &CUserUe0Dlg::OnPointAdd);
    OnClicked(kPointDelete, &CUserUe0Dlg::OnPointDelete);
    OnClicked(kQuestion, &CUserUe0Dlg::OnQuestion);
    // Edits and row adds or deletes are read back into the lists at once, while a key only ends
    // the mouse mode.
    connect(m_pGrid, &CDatatbl5::CellChanged, this,
            [this](long nRow, long nColumn) { OnGridCellEdited(nRow, nColumn); });
    connect(m_pGrid, &CDatatbl5::RowAdded, this, [this](long) { OnGridRowsChanged(); });
    connect(m_pGrid, &CDatatbl5::RowDeleted, this, [this](long) { OnGridRowsChanged(); });
    connect(m_pGrid, &CDatatbl5::KeyDown, this,
            [this](short* pnKey, short nShift) { OnGridKeyDown(pnKey, nShift); });
}

int CUserUe0Dlg::EditedLayers() const {
    return UserUe0EditedLayers(theApp.m_nFoundLayers);
}

std::size_t CUserUe0Dlg::Shown() const {
    // Gives the 0-based index of the shown layer, clamped so that an out-of-range layer number
    // never indexes past the arrays.
    return static_cast<std::size_t>(std::clamp(m_nLayer - 1, 0, kMaxFoundLayers - 1));
}

bool CUserUe0Dlg::ShownLayerConsolidates() const {
    return theApp.m_bLayerConsolidates[Shown()] == 1;
}

int CUserUe0Dlg::ConsolidatingLayerBeside(int nStep) const {
    // Walks from the shown layer by nStep (-1 or 1) to the nearest consolidating layer within 1 to
    // EditedLayers(), returning 0 when there is none. For example, with layers 1 and 3
    // consolidating and layer 1 shown, a step of 1 skips layer 2 and returns 3.
    for (int nLayer = m_nLayer + nStep; nLayer >= 1 && nLayer <= EditedLayers(); nLayer += nStep)
        if (theApp.m_bLayerConsolidates[static_cast<std::size_t>(nLayer - 1)] == 1)
            return nLayer;
    return 0;
}

bool CUserUe0Dlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dStressFactor = factors.m_dStressFactor;
    m_sStressUnit = SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_nLayer = 1;
    m_sLayerLine = "Display data for consolidating layer # 1";
    m_nMouseMode = 0;
    // Layer a runs from m_dLayerTop[a] down to m_dLayerTop[a + 1]; the labels show these scaled by
    // the length factor.
    m_dLayerTop = LayerTopsAt(theApp, m_dPointX);
    // The lists are loaded scaled by the stress factor, so the table shows and takes display
    // units.
    m_lists.Load(theApp, m_dStressFactor);
    m_pGrid->GetColumns().GetColumn(kUeColumn).SetHeading(
        QString::fromStdString("Ue @ ( t=0)\r" + m_sStressUnit));
    m_pGrid->GetOptions().SetFillOption(true);
    m_pGrid->GetCells().SetNotApplicableText("N/A");
    // The first layer is shown even if it does not consolidate; FocusFirstField then leads to the
    // next button or to OK.
    ShowUe0Layer(0);
    CDialog::OnInitDialog();

    EnableLayerButtons();
    ShowLayerControls();
    FocusFirstField();
    return true;
}

void CUserUe0Dlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLayerLine, m_sLayerLine);
    DDX_Text(dx, kTopZ, m_sTopZ);
    DDX_Text(dx, kBottomZ, m_sBottomZ);
    DDX_Text(dx, kStressUnit, m_sStressUnit);
    DDX_Text(dx, kUeReadout, m_sUeUnderCursor);
    DDX_Text(dx, kZHReadout, m_sZHUnderCursor);
}

void CUserUe0Dlg::ShowLayerControls() {
    // A layer that does not consolidate hides the table and its point controls; the plot then
    // shows only its note.
    for (const int nId : {kGrid, kPointAdd, kPointDelete, kPointLimits})
        GetDlgItem(nId)->setVisible(ShownLayerConsolidates());
}

void CUserUe0Dlg::InvalidateDrawing() {
    // Repaints only the left three quarters of the dialog, which hold the plot and its texts.
    update(0, 0, Pix(0.75 * width()), height());
}

void CUserUe0Dlg::ShowUe0Layer(int a) {
    // Refills the table from layer a (clamped), makes it the shown layer and reads it back, so the
    // lists and m_dUeMax match what is shown.
    const std::size_t aa = static_cast<std::size_t>(std::clamp(a, 0, kMaxFoundLayers - 1));
    {
        // Filling the table is no edit of the list.
        const QSignalBlocker block(m_pGrid);
        m_pGrid->SetRedraw(false);
        CDatatblRows rows = m_pGrid->GetRows();
        rows.ClearRows();
        // Adds no rows for a negative count and never more than kUserUe0WorkPoints.
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::clamp(m_lists.m_nWorkPoints[aa],
                                                                        0, kUserUe0WorkPoints));
             ++i)
            rows.AddRow({m_lists.m_dWorkZH[aa][i], m_lists.m_dWorkUe[aa][i]});
        m_pGrid->SetRedraw(true);
    }
    m_nLayer = static_cast<int>(aa) + 1;
    m_sTopZ = ElevationText(m_dLayerTop[aa] * m_dLengthFactor, theApp.m_nUnits, ".");
    // The top of the layer below stands for this layer's bottom.
    m_sBottomZ = ElevationText(m_dLayerTop[aa + 1] * m_dLengthFactor, theApp.m_nUnits, ".");
    ReadShownLayer();
    UpdateData(false);
    InvalidateDrawing();
}

void CUserUe0Dlg::ReadShownLayer() {
    // Copies every table row into the shown layer's lists, with blank or non-numeric cells stored
    // as NaN, and sets the count to the row count. Points past that count keep their old values
    // but are no longer counted.
    const std::size_t a = Shown();
    const int n = std::min(m_pGrid->GetRows().GetCount(), kUserUe0WorkPoints);
    // A cell that holds no number is no valid point: OK refuses it by its value.
    const double dNone = std::numeric_limits<double>::quiet_NaN();
    // m_dUeMax is the largest Ue in base stress units, never below 0; no rows, or only negative
    // Ue, leave it at 0.
    double dMax = 0.0;
    for (int i = 0; i < n; ++i) {
        const std::size_t ii = static_cast<std::size_t>(i);
        m_lists.m_dWorkZH[a][ii] = GridNumber(*m_pGrid, i, kZHColumn).value_or(dNone);
        m_lists.m_dWorkUe[a][ii] = GridNumber(*m_pGrid, i, kUeColumn).value_or(dNone);
        // fmax ignores a NaN, so a blank Ue leaves the maximum unchanged; for example, 50 and NaN
        // at a factor of 1 give 50.
        dMax = std::fmax(dMax, m_lists.m_dWorkUe[a][ii] / m_dStressFactor);
    }
    m_lists.m_nWorkPoints[a] = n;
    m_dUeMax = dMax;
}

void CUserUe0Dlg::OnPrevLayer() {
    StepLayer(-1);
}

void CUserUe0Dlg::OnNextLayer() {
    StepLayer(1);
}

void CUserUe0Dlg::StepLayer(int nStep) {
    const int nLayer = ConsolidatingLayerBeside(nStep);
    // Another layer's points replace the table only once it has been read: letters or a blank
    // would otherwise be lost as a point without a value, so they are refused where they stand,
    // and the layer stays shown as the user left it.
    if (nLayer == 0 || !ShownCellsHoldNumbers())
        return;
    // ShowLayer changes the layer buttons before the focus check below reads them.
    ShowLayer(nLayer);
    // A button gone grey would hand the focus to whatever control follows it.
    if (!GetDlgItem(nStep < 0 ? kPrevLayer : kNextLayer)->isEnabled())
        FocusFirstField();
}

bool CUserUe0Dlg::ShownCellsHoldNumbers() {
    // A layer that does not consolidate has no table to type into.
    return !ShownLayerConsolidates() ||
           GridCellsHoldNumbers(*m_pGrid,
                                std::min(m_pGrid->GetRows().GetCount(), kUserUe0WorkPoints),
                                {kZHColumn, kUeColumn});
}

void CUserUe0Dlg::ShowLayer(int nLayer) {
    // The number and caption are set before ShowUe0Layer, whose data exchange shows them; the
    // buttons and visible controls then follow the new layer.
    m_nLayer = nLayer;
    m_sLayerLine = "Display data for consolidating layer # " + IntText(m_nLayer);
    ShowUe0Layer(m_nLayer - 1);
    EnableLayerButtons();
    ShowLayerControls();
}

void CUserUe0Dlg::EnableLayerButtons() {
    // Each button is enabled only when a consolidating layer lies in its direction.
    GetDlgItem(kPrevLayer)->setEnabled(ConsolidatingLayerBeside(-1) != 0);
    GetDlgItem(kNextLayer)->setEnabled(ConsolidatingLayerBeside(1) != 0);
}

void CUserUe0Dlg::FocusFirstField() {
    if (ShownLayerConsolidates()) {
        if (m_pGrid->GetRows().GetCount() > 0)
            m_pGrid->FocusCell(0, kZHColumn);
        else
            m_pGrid->TableWidget()->setFocus(Qt::TabFocusReason);
    } else {
        // No table: the way to the layers that have one, or else OK.
        GotoDlgCtrl(GetDlgItem(kNextLayer)->isEnabled() ? kNextLayer : IDOK);
    }
}

void CUserUe0Dlg::OnPointAdd() {
    // Mode 1 makes the next left release insert a point at the cursor, while mode 2 makes it
    // delete the point under the cursor.
    m_nMouseMode = 1;
    InvalidateDrawing();
}

void CUserUe0Dlg::OnPointDelete() {
    // In mode 2 the repaint draws the profile thin and marks each point with a red square.
    m_nMouseMode = 2;
    InvalidateDrawing();
}

void CUserUe0Dlg::OnQuestion() {
    CFyi1Dlg notice(this); // the note on the points of a layer
    notice.DoModal();
}

void CUserUe0Dlg::OnGridCellEdited(long nRow, long nColumn) {
    // Any edit ends the mouse mode before the table is read back.
    m_nMouseMode = 0;
    ReadShownLayer();
    if (nColumn == kZHColumn) {
        const double zh = m_lists.m_dWorkZH[Shown()][static_cast<std::size_t>(nRow)];
        // A cell without a number is no Z/H out of range: OK refuses it as what it is.
        if (!std::isnan(zh) && !(zh >= 0.0 && zh <= 1.0))
            ShowPolicingMessage(NumberedMessage(CStagedMessage::UserUe0ZHTyped), this);
    }
    InvalidateDrawing();
}

void CUserUe0Dlg::OnGridRowsChanged() {
    m_nMouseMode = 0;
    ReadShownLayer();
    InvalidateDrawing();
}

void CUserUe0Dlg::OnGridKeyDown(short*, short) {
    // The table adds or removes the rows of Insert and Delete itself, and the rows are read
    // back as they come and go; any key ends the mouse mode.
    m_nMouseMode = 0;
    InvalidateDrawing();
}

CUserUe0Dlg::CArea CUserUe0Dlg::Area(int nWidth, int nHeight) const {
    // Lays the plot out as fractions of the client size; for a 669 x 502 client it sits at left
    // 66.9, top 100.4, 347.88 wide and 296.18 high.
    CArea area{};
    area.dLeft = kLeft * nWidth;
    area.dTop = kTop * nHeight;
    area.dWidth = kWidth * nWidth;
    area.dHeight = kHeight * nHeight;
    // The Ue axis spans the largest Ue, scaled back to display units and never below zero, across
    // the area's width.
    area.axis = UeAxisFor(std::fmax(m_dUeMax, 0.0) * m_dStressFactor, area.dWidth);
    return area;
}

void CUserUe0Dlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawProfile(dc, width(), height());
}

void CUserUe0Dlg::DrawProfile(CDC& dc, int nWidth, int nHeight) {
    // The client size is kept so the mouse handlers use the same frame the paint used.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    const CArea area = Area(nWidth, nHeight);
    const double dRight = area.dLeft + area.dWidth;
    const double dBottom = area.dTop + area.dHeight;

    // The old font, brush and pen are restored at the end, so the device context leaves as it
    // came.
    const CFont oldFont = dc.SelectObject(PlotFont(dc, 8));
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.FillRect(CRect{Pix(area.dLeft), Pix(area.dTop), Pix(dRight), Pix(dBottom)}, CBrush(kWhite));
    // Draws six horizontal lines, Z/H 0 to 1 in steps of 0.2, as the frame's top and bottom and
    // the fifths between.
    for (int i = 0; i <= 5; ++i)
        PlotLine(dc, area.dLeft, area.Y(0.2 * i), dRight, area.Y(0.2 * i));
    PlotLine(dc, area.dLeft, area.dTop, area.dLeft, dBottom);
    PlotLine(dc, dRight, area.dTop, dRight, dBottom);

    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    // Draws one vertical line per axis division, labelled k times the step; k = 0 falls on the
    // left edge.
    for (int k = 0; k <= area.axis.nDivisions; ++k) {
        const double x = area.dLeft + k * area.axis.dDivision;
        PlotLine(dc, x, area.dTop, x, dBottom);
        dc.TextOut(Pix(x - 10), Pix(dBottom + 10),
                   QString::fromStdString(FixedText(k * area.axis.dStep, 2)));
    }

    // The profile is drawn as the run will take it, by ascending Z/H.
    const CUserUe0Lists::CSortedPoints sorted = m_lists.Sorted(m_nLayer - 1);
    const int n = sorted.nPoints;
    std::vector<CPoint> points;
    // Cells still blank are skipped, so a half-typed row neither breaks the line nor draws at NaN.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        if (IsPoint(sorted.zh[i], sorted.ue[i]))
            points.push_back({Pix(area.X(sorted.ue[i])), Pix(area.Y(sorted.zh[i]))});
    // The profile is drawn only for a consolidating layer that has at least one valid point.
    if (ShownLayerConsolidates() && !points.empty()) {
        // Dashed from the top edge to the first point and from the last one down to the bottom.
        dc.SelectObject(CPen(PS_DASH, 1, kRed));
        PlotLine(dc, points.front().x, area.dTop, points.front().x, points.front().y);
        PlotLine(dc, points.back().x, points.back().y, points.back().x, dBottom);
        // The line is thin in delete mode so the red squares drawn at the end stand out.
        dc.SelectObject(CPen(PS_SOLID, m_nMouseMode == 2 ? 1 : 3, kRed));
        dc.Polyline(points.data(), static_cast<int>(points.size()));
        dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
        dc.SelectObject(CBrush(kBlack));
        for (const CPoint& p : points)
            dc.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }

    dc.SelectObject(PlotFont(dc, 15));
    dc.SetTextColor(kBlue);
    if (ShownLayerConsolidates())
        dc.TextOut(Pix(0.1 * nWidth), Pix(0.1 * nHeight),
                   QString::fromStdString("Input for layer # " + IntText(m_nLayer) + "."));
    else
        dc.TextOut(Pix(0.05 * nWidth), Pix(0.1 * nHeight),
                   QString::fromStdString("Layer " + IntText(m_nLayer) +
                                          " does not undergo consolidation"));
    if (m_nMouseMode == 2)
        for (const CPoint& p : points)
            dc.FillRect(CRect{p.x - 3, p.y - 3, p.x + 3, p.y + 3}, CBrush(kRed));

    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CUserUe0Dlg::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint at = pEvent->position().toPoint();
    OnMouseMove(at.x(), at.y());
    CDialog::mouseMoveEvent(pEvent);
}

void CUserUe0Dlg::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) {
        const QPoint at = pEvent->position().toPoint();
        OnLButtonUp(at.x(), at.y());
    }
    CDialog::mouseReleaseEvent(pEvent);
}

void CUserUe0Dlg::OnMouseMove(int x, int y) {
    // Readouts appear only inside the plot's open interior and for a consolidating layer, and are
    // otherwise blanked to a space.
    const CArea area = Area(m_nClientWidth, m_nClientHeight);
    const bool bInside = x > area.dLeft && x < area.dLeft + area.dWidth && y > area.dTop &&
                         y < area.dTop + area.dHeight;
    if (bInside && ShownLayerConsolidates()) {
        m_sUeUnderCursor = ExcessUeText(area.axis.ValueAt(x - area.dLeft), theApp.m_nUnits);
        // Z/H is the cursor's fraction of the plot height from the top; a cursor at mid-height
        // reads 0.50.
        m_sZHUnderCursor = "Z/H = " + FixedText((y - area.dTop) / area.dHeight, 2);
    } else {
        m_sUeUnderCursor = m_sZHUnderCursor = " ";
    }
    setCursor(bInside ? Qt::CrossCursor : Qt::ArrowCursor);
    // The two readouts are set directly, so no other control's text is exchanged.
    SetControlText(GetDlgItem(kUeReadout), QString::fromStdString(m_sUeUnderCursor));
    SetControlText(GetDlgItem(kZHReadout), QString::fromStdString(m_sZHUnderCursor));
}

void CUserUe0Dlg::OnLButtonUp(int x, int y) {
    // Hits the last valid point in list order that lies within 3 pixels of the release on both
    // axes.
    const CArea area = Area(m_nClientWidth, m_nClientHeight);
    const std::size_t a = Shown();
    int c = m_lists.m_nWorkPoints[a];
    int nHit = -1;
    for (int i = 0; i < c; ++i) {
        const std::size_t ii = static_cast<std::size_t>(i);
        if (!IsPoint(m_lists.m_dWorkZH[a][ii], m_lists.m_dWorkUe[a][ii]))
            continue;
        const int px = Pix(area.X(m_lists.m_dWorkUe[a][ii]));
        const int py = Pix(area.Y(m_lists.m_dWorkZH[a][ii]));
        if (std::abs(px - x) < 4 && std::abs(py - y) < 4)
            nHit = i;
    }
    // The table's row events end the mode as they come.
    const int nMode = m_nMouseMode;
    // In delete mode a miss removes nothing but still ends the mode.
    if (nMode == 2 && nHit >= 0) {
        m_pGrid->GetRows().RemoveRow(nHit);
    } else if (nMode == 1) {
        const double dUe = area.axis.ValueAt(x - area.dLeft);
        // The new point takes its Ue and Z/H from the release position, in the display units of
        // the axis and as a fraction of the plot height.
        const double dZH = (y - area.dTop) / area.dHeight;
        // The new row takes its place by Z/H, after the rows of the same Z/H.
        int nRow = 0;
        // Skips rows whose Z/H is at most the new one, and rows holding NaN as well. For example,
        // rows 0.2, 0.5, 0.5 and 0.8 with a new 0.5 place it at row 3.
        while (nRow < c && !(m_lists.m_dWorkZH[a][static_cast<std::size_t>(nRow)] > dZH))
            ++nRow;
        m_pGrid->GetRows().InsertRow(nRow, {dZH, dUe});
    }
    m_nMouseMode = 0;
    // The table is read again and c taken afresh, so the limit check counts the row just added.
    ReadShownLayer();
    c = m_lists.m_nWorkPoints[a];
    InvalidateDrawing();
    if (nMode != 0 && ShownLayerConsolidates()) {
        m_pGrid->setFocus();
        // The point stays even past kUserUe0Points; the message only warns.
        if (c > kUserUe0Points) {
            ShowPolicingMessage(NumberedMessage(CStagedMessage::UserUe0MouseLimit), this);
            m_pGrid->setFocus();
        }
    }
}

void CUserUe0Dlg::OnOK() {
    // A failed exchange keeps the dialog open as it is.
    if (!UpdateData(true))
        return;
    // The shown table is read once more, so its latest edits are in the lists the checks examine.
    ReadShownLayer();
    // A cell without a number is refused as one, on the layer that holds it, before any range
    // check would name a value nobody gave; every refusal shows the layer it names, at its cell.
    // The shown layer keeps its table as the user left it.
    const auto showLayerOf = [this](const CUserUe0Lists::CCell& cell) {
        if (cell.nLayer + 1 != m_nLayer)
            ShowLayer(cell.nLayer + 1);
    };
    if (const auto blank = m_lists.FirstBlankCell()) {
        showLayerOf(*blank);
        m_pGrid->RefuseCell(blank->nPoint, blank->nColumn);
        return;
    }
    if (const auto fault = m_lists.Fault(theApp.m_nFoundLayers)) {
        showLayerOf(fault->cell);
        ShowPolicingMessage(fault->message, this);
        // A fault with no point (nPoint below 0) concerns the layer as a whole, so the focus goes
        // to its table.
        if (fault->cell.nPoint >= 0)
            m_pGrid->FocusCell(fault->cell.nPoint, fault->cell.nColumn);
        else
            m_pGrid->TableWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The lists are stored back through the same stress factor they were loaded with.
    m_lists.Store(theApp, m_dStressFactor);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}
