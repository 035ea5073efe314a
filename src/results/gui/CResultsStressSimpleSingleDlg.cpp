#include "results/gui/CResultsStressSimpleSingleDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "platform/CDC.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// An arrow: a 3-pixel shaft from its tail to its tip and a 1-pixel head drawn as one stroke
// from the first head point to the tip and on to the second. Offsets from the picture's anchor.
struct CArrow {
    COLORREF crColor;
    double dTailX, dTailY;
    double dTipX, dTipY;
    double dHead1X, dHead1Y; // from the tip
    double dHead2X, dHead2Y;
};

constexpr CArrow kArrows[] = {
    // Shear stresses along the faces: top, right (normal X) and left (normal Y).
    {kBlue, 31.2, -78, -31.2, -42, 14, -2, 12, -12},
    {kGreen, -31.2, -78, 31.2, -42, -14, -2, -12, -12},
    {kGreen, 52, 60, 52, -12, -5, 12, 5, 12},
    {kBlack, 20.8, 48, 83.2, 12, -14, 2, -12, 12},
    {kBlack, -20.8, 48, -83.2, 12, 14, 2, 12, 12},
    {kBlue, -52, 60, -52, -12, -5, 12, 5, 12},
    // Normal stresses, pointing into the face at its centre.
    {kRed, 124.8, 72, 52, 30, 14, 2, 12, 12},
    {kRed, -124.8, 72, -52, 30, -14, 2, -12, 12},
    {kRed, 0, -150, 0, -60, -5, -12, 5, -12},
};

// The picture of the axes at the left: Z up, Y to the upper right, X to the lower right.
QPixmap AxesPicture() {
    QPixmap picture(90, 90);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    const QPointF origin(30, 60);
    const QPointF ends[] = {{30, 10}, {75, 34}, {75, 86}};
    const char* names[] = {"Z", "Y", "X"};
    for (int i = 0; i < 3; ++i) {
        painter.drawLine(origin, ends[i]);
        painter.drawText(ends[i] + QPointF(i == 0 ? 6 : -4, i == 0 ? 6 : -6), names[i]);
    }
    return picture;
}

} // namespace

CResultsStressSimpleSingleDlg::CResultsStressSimpleSingleDlg(QWidget* pParent)
    : CDialog("IDD_RESULTS_STRESS_SIMPLE_SINGLE", {}, pParent) {
    setWindowTitle("View Results of Stresses -- Single point");
    SetDialogColors(RGB(255, 255, 255));
    resize(810, 447);
    auto* pAxes = new QLabel(this);
    pAxes->setPixmap(AxesPicture());
    pAxes->move(112, 192);
    auto* pOk = AddControl<QPushButton>(IDOK, "&OK");
    pOk->move(810 - 100, 447 - 40);
    AddDialogIdLabel()->move(10, 447 - 30);
}

bool CResultsStressSimpleSingleDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    m_dStressFactor = factors.m_dStressFactor;
    m_sStressUnit = " " + ScreenStressUnit(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_dAnchorX = 0.5;
    m_dAnchorY = 0.6;
    return CDialog::OnInitDialog();
}

void CResultsStressSimpleSingleDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawStressState(dc, width(), height());
}

void CResultsStressSimpleSingleDlg::DrawStressState(CDC& dc, int nWidth, int nHeight) const {
    const double W = nWidth;
    const double H = nHeight;
    const double cx = m_dAnchorX * W;
    const double cy = m_dAnchorY * H;
    // Positions are computed in floating point and cut toward zero for the drawing calls.
    const auto at = [](double x, double y) {
        return CPoint{static_cast<int>(x), static_cast<int>(y)};
    };
    const auto near = [&](double dx, double dy) { return at(cx + dx, cy + dy); };
    const auto value = [this](const char* sName, int nComponent) {
        return QString::fromStdString(
            sName + FixedText(theApp.m_dStressGrid[nComponent][0][0] * m_dStressFactor, 2) +
            m_sStressUnit);
    };

    CFont font;
    font.CreateFont(-MulDiv(80, dc.GetDeviceCaps(LOGPIXELSY), 720), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0,
                    0, 0, 0, 0, "MS Sans Serif");
    const CFont oldFont = dc.SelectObject(font);
    const CBrush oldBrush = dc.SelectObject(CBrush(RGB(192, 192, 192)));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));

    // The faces of the cube, grey.
    const CPoint hexagon[] = {near(-104, -60), near(0, -120), near(104, -60),
                              near(104, 60),   near(0, 120),  near(-104, 60)};
    dc.Polygon(hexagon, 6);
    // Its visible edges, which outline the top face (normal Z), the right (X) and the left (Y).
    dc.SelectObject(CPen(PS_SOLID, 2, kBlack));
    const CPoint visible[] = {near(-104, -60), near(0, 0),    near(0, 120),   near(-104, 60),
                              near(-104, -60), near(0, -120), near(104, -60), near(0, 0)};
    dc.Polyline(visible, 8);
    const CPoint rightEdge[] = {near(104, -60), near(104, 60), near(0, 120)};
    dc.Polyline(rightEdge, 3);
    // The hidden edges.
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    const CPoint hiddenBack[] = {near(104, 60), near(0, 0), near(-104, 60)};
    dc.Polyline(hiddenBack, 3);
    const CPoint hiddenUp[] = {near(0, -120), near(0, 0)};
    dc.Polyline(hiddenUp, 2);
    // The face centres.
    dc.SelectObject(CBrush(kBlack));
    for (const auto& [dx, dy] : {std::pair{52.0, 30.0}, {-52.0, 30.0}, {0.0, -60.0}}) {
        const CPoint topLeft = near(dx - 6, dy - 6);
        const CPoint bottomRight = near(dx + 6, dy + 6);
        dc.Ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    for (const CArrow& arrow : kArrows) {
        const CPoint tail = near(arrow.dTailX, arrow.dTailY);
        const CPoint tip = near(arrow.dTipX, arrow.dTipY);
        dc.SelectObject(CPen(PS_SOLID, 3, arrow.crColor));
        const CPoint shaft[] = {tail, tip};
        dc.Polyline(shaft, 2);
        dc.SelectObject(CPen(PS_SOLID, 1, arrow.crColor));
        const CPoint head[] = {near(arrow.dTipX + arrow.dHead1X, arrow.dTipY + arrow.dHead1Y), tip,
                               near(arrow.dTipX + arrow.dHead2X, arrow.dTipY + arrow.dHead2Y)};
        dc.Polyline(head, 3);
    }

    // The normal stress increments beside their arrows; the Y label ends 146 pixels left of
    // the anchor.
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kRed);
    const CPoint xLabel = near(126, 55);
    dc.TextOut(xLabel.x, xLabel.y, value("d(Sigma) X = ", 1));
    const QString sY = value("d(Sigma) Y = ", 2);
    const CPoint yLabel = near(-52 - 104 - dc.GetTextExtent(sY).cx + 10, 55);
    dc.TextOut(yLabel.x, yLabel.y, sY);
    const CPoint zLabel = near(5, -150);
    dc.TextOut(zLabel.x, zLabel.y, value("d(Sigma) Z = ", 0));

    // The shear stresses in two boxes.
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SelectObject(CBrush(RGB(255, 255, 255)));
    for (const auto& [dTop, dBottom] : {std::pair{0.05, 0.2}, {0.2, 0.3}}) {
        const CPoint topLeft = at(0.05 * W, dTop * H);
        const CPoint bottomRight = at(0.3 * W, dBottom * H);
        dc.Rectangle(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    const struct {
        const char* sName;
        int nComponent;
        COLORREF crText;
        double dHeight; // fraction of the client height
    } shears[] = {
        {"Tau-XY = ", 3, RGB(0, 189, 0), 0.06}, {"Tau-YZ = ", 4, RGB(0, 0, 189), 0.11},
        {"Tau-ZX = ", 5, kBlack, 0.16},         {"Tau-Max (X-Z) = ", 6, kBlack, 0.21},
        {"Tau-Max (Y-Z) = ", 7, kBlack, 0.26},
    };
    for (const auto& shear : shears) {
        dc.SetTextColor(shear.crText);
        const CPoint place = at(0.1 * W, shear.dHeight * H);
        dc.TextOut(place.x, place.y, value(shear.sName, shear.nComponent));
    }

    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
