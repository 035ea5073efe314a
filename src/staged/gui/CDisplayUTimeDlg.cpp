/*
 * Shows one foundation layer at a time as two graphs over the same time axis: the degree of
 * consolidation U as red bars growing up and the settlement Sc as green bars growing down, each
 * joined by a thin line. OnInitDialog fixes one settlement scale over all layers and shows layer
 * 0. Each arrow clamps the layer index, re-enables the arrows, rebuilds the two text lines, pushes
 * them with UpdateData(false) and repaints. Every paint passes the widget size to DrawPlot, which
 * records it for PRINT SCREEN. The dialog only reads theApp.
 */
#include "staged/gui/CDisplayUTimeDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/gui/kit/PrintScreen.h"
#include "platform/CDC.h"
#include "staged/core/ConsolidationLayers.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/gui/PlotDrawing.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr int kPrevious = 1160;
constexpr int kNext = 1161;
constexpr int kLayerLine = 1162;
constexpr int kUltimateLine = 1056;
constexpr int kNotApplicable = 1384;
constexpr int kPrintScreen = 1387;

// The client area of the template, 414 x 295 dialog units.
constexpr int kClientWidth = 621;
constexpr int kClientHeight = 479;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kPlotGround = RGB(245, 245, 245);
constexpr COLORREF kGridLine = RGB(200, 200, 200);

// Turns a loop index into an array slot, clamping negatives to 0, so Slot(-1) and Slot(0) both
// give 0.
std::size_t Slot(int i) {
    return static_cast<std::size_t>(std::max(i, 0));
}

} // namespace

// The controls sit at fixed pixel positions in a fixed-size window. The "N/A" label is shown or
// hidden per layer by ShowLayer.
CDisplayUTimeDlg::CDisplayUTimeDlg(QWidget* pParent) : CDialog("IDD_DISPLAY_U_TIME", "", pParent) {
    setWindowTitle("Display/Print Sc/U vs. Time");
    SetDialogColors(kWhite);
    setFixedSize(kClientWidth, kClientHeight);
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    AddControl<QPushButton>(kPrevious, "<")->setGeometry(20, 420, 30, 24);
    AddControl<QLabel>(kLayerLine)->setGeometry(56, 424, 250, 18);
    AddControl<QPushButton>(kNext, ">")->setGeometry(310, 420, 30, 24);
    AddControl<QLabel>(kUltimateLine)->setGeometry(56, 446, 250, 18);
    auto* pNotApplicable = AddControl<QLabel>(kNotApplicable, "N/A");
    pNotApplicable->setStyleSheet("color: rgb(255, 0, 0); font-size: 28pt; font-weight: bold;");
    pNotApplicable->setAlignment(Qt::AlignCenter);
    pNotApplicable->setGeometry(250, 190, 120, 60);
    AddControl<QPushButton>(kPrintScreen, "PRINT SCREEN")->setGeometry(380, 420, 110, 26);
    AddControl<QPushButton>(IDOK, "&RETURN")->setGeometry(500, 420, 100, 26);
    AddDialogIdLabel()->setGeometry(380, 454, 200, 16);

    OnClicked(kPrevious, &CDisplayUTimeDlg::OnPreviousLayer);
    OnClicked(kNext, &CDisplayUTimeDlg::OnNextLayer);
    OnClicked(kPrintScreen, &CDisplayUTimeDlg::OnPrintScreen);
}

// The table is rebuilt from theApp on each call. A paint builds it once, and each step through the
// layers builds it again for the ultimate settlement line.
CTimeRateLayerTable CDisplayUTimeDlg::LayerTable(int nLayer) const {
    return TimeRateLayerTable(theApp, {0, 1, m_nUe0Choice}, nLayer);
}

// Starting at -100 takes the maximum ultimate settlement over every layer. The scale therefore
// stays the same while stepping through layers. The texts are filled before the base
// initialisation and the arrows enabled after it.
bool CDisplayUTimeDlg::OnInitDialog() {
    double dScMax = -100.0;
    for (int j = 0; j < FoundationLayerCount(theApp); ++j)
        dScMax = std::max(dScMax, LayerTable(j).dScUltimate);
    m_dScMax = SettlementScaleMax(dScMax);
    m_nLayerShown = 0;
    ShowLayer();
    CDialog::OnInitDialog();
    EnableSteps();
    return true;
}

// With a single layer both arrows are disabled. With 4 layers and layer index 3 shown, only "<"
// stays enabled.
void CDisplayUTimeDlg::EnableSteps() {
    // A step that would show no other layer is not offered.
    GetDlgItem(kPrevious)->setEnabled(m_nLayerShown > 0);
    GetDlgItem(kNext)->setEnabled(m_nLayerShown < FoundationLayerCount(theApp) - 1);
}

void CDisplayUTimeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLayerLine, m_sLayerLine);
    DDX_Text(dx, kUltimateLine, m_sUltimateLine);
}

// Only sets the title and the members. The callers push the two lines to the labels with
// UpdateData(false).
void CDisplayUTimeDlg::ShowLayer() {
    const std::string sLayer = IntText(m_nLayerShown + 1);
    setWindowTitle(QString::fromStdString("Display/Print Sc/U vs. Time for layer # " + sLayer));
    m_sLayerLine = "Display results for consolidating layer # " + sLayer;
    m_sUltimateLine = "Sc-ultimate = " + FixedText(LayerTable(m_nLayerShown).dScUltimate, 3) +
                      LengthSentenceEnd(theApp.m_nUnits);
    GetDlgItem(kNotApplicable)->setVisible(!LayerConsolidates(theApp, m_nLayerShown));
}

// Clamping at 0 keeps the index valid even if the disabled "<" is reached. update() repaints the
// plot for the new layer.
void CDisplayUTimeDlg::OnPreviousLayer() {
    m_nLayerShown = std::max(m_nLayerShown - 1, 0);
    EnableSteps();
    ShowLayer();
    UpdateData(false);
    update();
}

void CDisplayUTimeDlg::OnNextLayer() {
    // The last layer shown is the lowest one; ">" goes no further.
    m_nLayerShown = std::min(m_nLayerShown + 1, FoundationLayerCount(theApp) - 1);
    EnableSteps();
    ShowLayer();
    UpdateData(false);
    update();
}

// The size is the one recorded by the last DrawPlot, so it is 0 x 0 until the first paint.
void CDisplayUTimeDlg::OnPrintScreen() {
    PrintScreen(*this, 'D', m_nClientWidth, m_nClientHeight);
}

void CDisplayUTimeDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawPlot(dc, width(), height());
}

// Everything is laid out as fractions of the client size. At 621 x 479 this gives x0 about 80.7,
// width 434.7 and h 143.7. The Sc area then spans 47.9 to 191.6 and the U area 239.5 to 383.2.
void CDisplayUTimeDlg::DrawPlot(CDC& dc, int nWidth, int nHeight) {
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    const double W = nWidth;
    const double H = nHeight;
    const double x0 = 0.13 * W;
    const double dWidth = 0.7 * W;
    const double h = 0.3 * H;
    const double dScTop = 0.1 * H; // the settlement graph grows down from here
    const double dUBase = 0.8 * H; // the degree graph grows up from here
    const CTimeRateLayerTable table = LayerTable(m_nLayerShown);

    // The selected font, pen and brush are kept to restore them at the end.
    const CFont oldFont = dc.SelectObject(PlotFont(dc, 8));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    const CBrush oldBrush = dc.SelectObject(CBrush(kWhite));
    dc.FillRect(CRect{Pix(x0), Pix(dScTop), Pix(x0 + dWidth), Pix(dScTop + h)},
                CBrush(kPlotGround));
    dc.FillRect(CRect{Pix(x0), Pix(dUBase - h), Pix(x0 + dWidth), Pix(dUBase)},
                CBrush(kPlotGround));
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);

    // Thick axes: the left and bottom edges of the U area, and the left and top edges of the Sc
    // area, where Sc grows down from.
    dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
    PlotLine(dc, x0, dUBase - h, x0, dUBase);
    PlotLine(dc, x0, dUBase, x0 + dWidth, dUBase);
    PlotLine(dc, x0, dScTop, x0, dScTop + h);
    PlotLine(dc, x0, dScTop, x0 + dWidth, dScTop);

    // The time axis: ten equal intervals of a tenth of the period, each labelled in the room
    // up to the next label, the last up to the caption; a long period shortens the labels
    // rather than run them into each other.
    const double T = table.dDays[kTimes - 1] / 10.0;
    // Tick k lies k times 0.07 W right of x0, so tick 10 falls on the right edge. At W = 621 the
    // ticks are about 43.5 pixels apart.
    const auto xAt = [&](int k) { return x0 + 0.07 * k * W; };
    // Where each label starts and, last, the caption "[days]".
    std::array<int, 11> lefts{};
    std::array<double, 10> days{};
    std::array<int, 10> rooms{};
    for (int k = 1; k <= 10; ++k) {
        days[Slot(k - 1)] = k * T;
        lefts[Slot(k - 1)] = Pix(xAt(k) - 15);
    }
    // The caption starts at x0 + 0.77 W - 25, about 534 at W = 621. The tenth label, starting near
    // 500, then has about 34 pixels.
    lefts[10] = Pix(x0 + 0.77 * W - 25);
    for (std::size_t i = 0; i < rooms.size(); ++i)
        rooms[i] = lefts[i + 1] - lefts[i];
    // Widths are measured with the 8-point plot font already selected, so the fitted labels match
    // what is drawn.
    const std::vector<std::string> labels =
        DayAxisLabels(days, rooms, [&dc](std::string_view sText) {
            return dc.GetTextExtent(QString::fromUtf8(sText.data(), std::ssize(sText))).cx;
        });
    // Dotted grid lines at each tick through both areas. The labels go below the U area and above
    // the Sc area.
    dc.SelectObject(CPen(PS_DOT, 1, kGridLine));
    for (int k = 1; k <= 10; ++k) {
        PlotLine(dc, xAt(k), dUBase - h, xAt(k), dUBase);
        PlotLine(dc, xAt(k), dScTop, xAt(k), dScTop + h);
        const QString sTime = QString::fromStdString(labels[Slot(k - 1)]);
        dc.TextOut(lefts[Slot(k - 1)], Pix(dUBase + 10), sTime);
        dc.TextOut(lefts[Slot(k - 1)], Pix(dScTop - 20), sTime);
    }
    for (const double y : {dUBase + 10, dScTop - 20}) {
        dc.TextOut(Pix(x0 - 5), Pix(y), "0");
        dc.TextOut(lefts[10], Pix(y), "[days]");
    }
    // Ten horizontal grid lines per area, at tenths of h.
    for (int i = 1; i <= 10; ++i) {
        PlotLine(dc, x0, dUBase - 0.1 * i * h, x0 + dWidth, dUBase - 0.1 * i * h);
        PlotLine(dc, x0, dScTop + 0.1 * i * h, x0 + dWidth, dScTop + 0.1 * i * h);
    }
    // Labels at every fifth of h: 20% to 100% for U. For Sc they are fractions of the scale, so
    // with m_dScMax = 0.5 they read 0.10 to 0.50.
    for (int i = 1; i <= 5; ++i) {
        dc.TextOut(Pix(x0 - 40), Pix(dUBase - 0.2 * i * h - 6),
                   QString::fromStdString(IntText(20 * i) + "%"));
        dc.TextOut(Pix(x0 - 40), Pix(dScTop + 0.2 * i * h - 6),
                   QString::fromStdString(FixedText(0.2 * i * m_dScMax, 2)));
    }
    dc.TextOut(Pix(x0 - 75), Pix(dScTop + 0.45 * h), "Sc");
    dc.TextOut(Pix(x0 - 75), Pix(dScTop + 0.45 * h + 14),
               QString::fromStdString(ScreenLengthLabel(theApp.m_nUnits)));

    // Bars and the line through their ends: U up, Sc down.
    std::vector<CPoint> uLine{{Pix(x0), Pix(dUBase)}};
    std::vector<CPoint> scLine{{Pix(x0), Pix(dScTop)}};
    for (int k = 0; k < kTimes; ++k) {
        // Bar k stands at tick k. U = 60 gives a bar 0.6 h tall. Sc equal to m_dScMax reaches the
        // far edge of the Sc area, so Sc = 0.25 with a scale of 0.5 runs h/2 down.
        const double dUTop = dUBase - h * table.dU[Slot(k)] / 100.0;
        const double dScEnd = dScTop + h * table.dSc[Slot(k)] / m_dScMax;
        dc.SelectObject(CPen(PS_SOLID, 3, kRed));
        PlotLine(dc, xAt(k), dUBase, xAt(k), dUTop);
        dc.SelectObject(CPen(PS_SOLID, 3, kGreen));
        PlotLine(dc, xAt(k), dScTop, xAt(k), dScEnd);
        if (k > 0) {
            uLine.push_back({Pix(xAt(k)), Pix(dUTop)});
            scLine.push_back({Pix(xAt(k)), Pix(dScEnd)});
        }
    }
    dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    dc.Polyline(uLine.data(), static_cast<int>(uLine.size()));
    dc.SelectObject(CPen(PS_SOLID, 1, kGreen));
    dc.Polyline(scLine.data(), static_cast<int>(scLine.size()));

    // The note is drawn opaque in a larger blue font across the middle, between the two graphs.
    if (theApp.m_bCalcPvd == 1) {
        dc.SelectObject(PlotFont(dc, 15));
        dc.SetTextColor(kBlue);
        dc.SetBkColor(kWhite);
        dc.SetBkMode(OPAQUE);
        dc.TextOut(Pix(x0), Pix(0.5 * H - 35), "PVD's are not considered --> Same as Ch=0");
    }
    // Restoring the saved objects leaves the device context as it was found.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
