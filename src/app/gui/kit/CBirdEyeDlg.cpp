/*
 * Draws the plan view of the load and lets the user zoom it. DrawPlan builds a BirdEyeMapping from
 * the client size, m_dScale and the reference X, draws the footings, 2D strip or 3D footprint by
 * geometry type, then the axes and the node squares, and restores the font, pen and brush it
 * found. The client size stored by the last paint is reused by OnMouseMove to turn a pixel back
 * into plan metres, scaled by the length factor read in OnInitDialog. The zoom buttons change only
 * m_dScale and repaint; Save Scale alone writes into theApp.
 */
#include "app/gui/kit/CBirdEyeDlg.h"

#include "app/core/FootingPlan.h"
#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/SectionMapping.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "platform/CDC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {
// Control ids shared by AddControl, OnClicked and DDX_Text.
constexpr int kMouseY = 1177;
constexpr int kMouseX = 1178;
constexpr int kZoomIn = 1180;
constexpr int kZoomOut = 1181;
constexpr int kDefaultScale = 1205;
constexpr int kSaveScale = 1023;
constexpr int kBackToSavedScale = 1024;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Pixel positions are computed in floating point and cut toward zero only when drawn.
int Pix(double v) {
    return static_cast<int>(v);
}

CBrush SlotBrush(int nSlot) {
    // The slot index wraps modulo kColorSlots, so index kColorSlots takes the same colour as slot
    // 0.
    return CBrush(PaletteColor(theApp.m_nEmbankColor[nSlot % kColorSlots]));
}

// The jagged bands that tear the 2D strip off at the top and the bottom of the view, as
// fractions of the width and (from the top, or up from the bottom) of the height.
constexpr std::array<double, 19> kTearX{0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5,
                                        0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95};
// At each index the top depth and the bottom depth add up to 0.2, so the strip keeps the same
// height everywhere between the jagged edges.
constexpr std::array<double, 19> kTopTear{0.1,  0.16, 0.15, 0.1,  0.09, 0.17, 0.15, 0.1,  0.1, 0.08,
                                          0.15, 0.1,  0.13, 0.12, 0.07, 0.18, 0.11, 0.15, 0.12};
constexpr std::array<double, 19> kBottomTear{0.1,  0.04, 0.05, 0.1,  0.11, 0.03, 0.05,
                                             0.1,  0.1,  0.12, 0.05, 0.1,  0.07, 0.08,
                                             0.13, 0.02, 0.09, 0.05, 0.08};

// The polygon runs from the corner on the torn edge through the 19 jags to the opposite corner,
// and closes along the view's edge. Example for 640 x 480: the first top jag is (32, 48), and the
// first bottom jag is (32, 432).
void DrawTear(CDC& dc, int w, int h, const std::array<double, 19>& depth, bool bTop) {
    std::vector<CPoint> points{{0, bTop ? 0 : h}};
    for (std::size_t i = 0; i < kTearX.size(); ++i)
        points.push_back({Pix(kTearX[i] * w), Pix(bTop ? depth[i] * h : h - depth[i] * h)});
    points.push_back({w, bTop ? 0 : h});
    // It is filled with the brush the caller selected.
    dc.Polygon(points.data(), static_cast<int>(points.size()));
}

// The pixel of the plan point (X, Y) in metres.
CPlanPoint ToPixel(const CSectionMapping& plan, double X, double Y) {
    // The pixel stays in double here; Pix cuts it only when drawn.
    return {plan.XOf(X), plan.YOf(Y)};
}

void Line(CDC& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(Pix(x1), Pix(y1));
    dc.LineTo(Pix(x2), Pix(y2));
}
} // namespace

CBirdEyeDlg::CBirdEyeDlg(QWidget* pParent)
    : CDialog("IDD_BIRD_EYE", "::/Bird_Eye_View.htm", pParent), m_dScale(theApp.m_dBirdEyeScale) {
    setWindowTitle("Birdseye View");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    // Tracking sends mouse moves without a button held, so the readouts follow the cursor.
    setMouseTracking(true);
    resize(640, 480);

    auto* pReadouts = new QVBoxLayout;
    pReadouts->addWidget(AddControl<QLabel>(kMouseX, "12345678"));
    pReadouts->addWidget(AddControl<QLabel>(kMouseY, "12345678"));
    auto* pButtons = new QHBoxLayout;
    pButtons->addLayout(pReadouts);
    pButtons->addStretch();
    auto* pZoomIn = AddControl<QPushButton>(kZoomIn, "+");
    pZoomIn->setToolTip("Zoom in");
    auto* pZoomOut = AddControl<QPushButton>(kZoomOut, QString::fromUtf8("\u2212"));
    pZoomOut->setToolTip("Zoom out");
    pButtons->addWidget(pZoomOut);
    pButtons->addWidget(pZoomIn);
    pButtons->addWidget(AddControl<QPushButton>(kDefaultScale, "Defa&ult Scale"));
    pButtons->addWidget(AddControl<QPushButton>(kSaveScale, "Save Scale"));
    pButtons->addWidget(AddControl<QPushButton>(kBackToSavedScale, "&Back to Saved Scale"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&RETURN"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addStretch();
    pLayout->addLayout(pButtons);
    pLayout->addWidget(AddDialogIdLabel());

    OnClicked(kZoomIn, &CBirdEyeDlg::OnZoomIn);
    OnClicked(kZoomOut, &CBirdEyeDlg::OnZoomOut);
    OnClicked(kDefaultScale, &CBirdEyeDlg::OnDefaultScale);
    OnClicked(kSaveScale, &CBirdEyeDlg::OnSaveScale);
    OnClicked(kBackToSavedScale, &CBirdEyeDlg::OnBackToSavedScale);
}

bool CBirdEyeDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    // The readouts multiply metres by this factor of the current unit system.
    m_dLengthFactor = factors.m_dLengthFactor;
    CDialog::OnInitDialog();
    return true;
}

void CBirdEyeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMouseX, m_sMouseX);
    DDX_Text(dx, kMouseY, m_sMouseY);
}

void CBirdEyeDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawPlan(dc, width(), height());
}

void CBirdEyeDlg::DrawPlan(CDC& dc, int nWidth, int nHeight) {
    // Stored for OnMouseMove and DrawStrip. Until the first paint both are 0, so every mouse
    // position fails the 5-pixel edge test and the readouts stay blank.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    const CSectionMapping plan = BirdEyeMapping(nWidth, nHeight, m_dScale, theApp.m_dRefX);

    // The original font, pen and brush are kept here and selected back at the end.
    const CFont oldFont = dc.SelectObject(SectionFont(dc, 8));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kDialogGrey);

    // The 2D and 3D embankments are drawn at their top layer, so they need one.
    switch (theApp.m_nGeometryType) {
    case kGeometryFootings:
        DrawFootings(dc, plan);
        break;
    case kGeometry2D:
        if (theApp.m_nEmbankLayers > 0)
            DrawStrip(dc, plan);
        break;
    case kGeometry3D:
        if (theApp.m_nEmbankLayers > 0)
            DrawFootprint(dc, plan);
        break;
    default:
        break;
    }

    // Axes at the reference point.
    const CPlanPoint ref = ToPixel(plan, theApp.m_dRefX, 0.0);
    // Both shafts are 3 pixels wide and 100 pixels long, X to the right and Y up. The thin heads
    // have their tips 102 pixels out, and the labels sit at 110 and 115 pixels.
    const double R = ref.x;
    const double U = ref.y;
    dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
    Line(dc, R, U, R + 100, U);
    Line(dc, R, U, R, U - 100);
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    const CPoint xHead[] = {
        {Pix(R + 92), Pix(U - 4)}, {Pix(R + 102), Pix(U)}, {Pix(R + 92), Pix(U + 4)}};
    dc.Polyline(xHead, 3);
    const CPoint yHead[] = {
        {Pix(R - 4), Pix(U - 92)}, {Pix(R), Pix(U - 102)}, {Pix(R + 4), Pix(U - 92)}};
    dc.Polyline(yHead, 3);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(Pix(R + 110), Pix(U), "X");
    dc.TextOut(Pix(R), Pix(U - 115), "Y");

    // Nodes as red squares of 6 x 6 pixels.
    const CBrush red(kRed);
    // A line along X uses m_nNodesX points; any other direction uses m_nNodesY.
    const int nCount = m_nNodeLineDir == 0 ? m_nNodesX : m_nNodesY;
    for (const CPlanPoint& node :
         NodeLine(m_nNodeLineDir, m_dNodeXFrom, m_dNodeXTo, m_dNodeYFrom, m_dNodeYTo, nCount)) {
        const CPlanPoint p = ToPixel(plan, node.x, node.y);
        // Each node gets a 6-pixel square cut from p - 3 to p + 3. Example: p = (100.7, 50.2)
        // gives the rect (97, 47, 103, 53).
        dc.FillRect(CRect{Pix(p.x - 3), Pix(p.y - 3), Pix(p.x + 3), Pix(p.y + 3)}, red);
    }

    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CBirdEyeDlg::DrawFootings(CDC& dc, const CSectionMapping& plan) {
    dc.SetBkMode(TRANSPARENT);
    // The count is clamped to 0..kMaxFootings, so a negative count draws nothing and the arrays
    // are never read past kMaxFootings.
    for (int i = 0; i < std::clamp(theApp.m_nFootings, 0, kMaxFootings); ++i) {
        const CFootingPlan footing =
            FootingPlanOutline(plan, theApp.m_dFootingX[i], theApp.m_dFootingY[i],
                               theApp.m_dFootingL[i], theApp.m_dFootingB[i]);
        dc.SelectObject(SlotBrush(i));
        dc.Rectangle(footing.m_topLeft.x, footing.m_topLeft.y, footing.m_bottomRight.x,
                     footing.m_bottomRight.y);
        dc.SetTextColor(kBlack);
        // Footings are labelled from 1. The black text colour stays set for the axis labels drawn
        // afterwards.
        dc.TextOut(footing.m_label.x, footing.m_label.y, QString::fromStdString(IntText(i + 1)));
    }
}

void CBirdEyeDlg::DrawStrip(CDC& dc, const CSectionMapping& plan) {
    // Only the top layer t is drawn: a full-height band from its X1 to its X2.
    const int t = theApp.m_nEmbankLayers - 1;
    const int w = m_nClientWidth;
    const int h = m_nClientHeight;
    const int xl = Pix(plan.XOf(theApp.m_dEmbX1[t]));
    const int xr = Pix(plan.XOf(theApp.m_dEmbX2[t]));
    dc.SelectObject(SlotBrush(t));
    const CPoint strip[] = {{xl, 0}, {xr, 0}, {xr, h}, {xl, h}};
    dc.Polygon(strip, 4);
    // One full-height line is drawn at each merged X, at most kEmbankPoints of them.
    for (int j = 0; j < std::min(theApp.m_nEmbMergedX, kEmbankPoints); ++j) {
        const int x = Pix(plan.XOf(theApp.m_dEmbMergedX[j]));
        dc.MoveTo(x, 0);
        dc.LineTo(x, h);
    }
    // The grey brush and pen make the tears blend into the dialog background, which cuts off the
    // band's ends. Only the pen is restored here; DrawPlan restores the brush.
    dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kDialogGrey));
    DrawTear(dc, w, h, kTopTear, true);
    DrawTear(dc, w, h, kBottomTear, false);
    dc.SelectObject(oldPen);
}

void CBirdEyeDlg::DrawFootprint(CDC& dc, const CSectionMapping& plan) {
    const CEmbankFootprint footprint = EmbankFootprint(theApp);
    const double xl = plan.XOf(footprint.m_dLeftX);
    const double xr = plan.XOf(footprint.m_dRightX);
    const double yT = plan.YOf(footprint.m_dHalfLength);
    const double yB = plan.YOf(-footprint.m_dHalfLength);
    const double U = plan.YOf(0.0);
    std::vector<CPoint> top;
    std::vector<CPoint> bottom;
    for (const CPlanPoint& toe : footprint.m_topToes) {
        const CPlanPoint a = ToPixel(plan, toe.x, toe.y);
        const CPlanPoint b = ToPixel(plan, toe.x, -toe.y);
        top.push_back({Pix(a.x), Pix(a.y)});
        bottom.push_back({Pix(b.x), Pix(b.y)});
    }

    // The outline starts on the left edge at Y = 0, rises to yT, follows the top toes and the
    // right edge down to yB, then runs the mirrored toes back in reverse order to the left corner
    // at yB. The polygon closes it to the start.
    std::vector<CPoint> outline{{Pix(xl), Pix(U)}, {Pix(xl), Pix(yT)}};
    outline.insert(outline.end(), top.begin(), top.end());
    outline.push_back({Pix(xr), Pix(yT)});
    outline.push_back({Pix(xr), Pix(yB)});
    outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
    outline.push_back({Pix(xl), Pix(yB)});
    dc.SelectObject(SlotBrush(theApp.m_nEmbankLayers - 1));
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));

    // Each end is traced as its straight edge from right to left, then through its toe points,
    // then back to the right corner.
    for (const auto* pToes : {&top, &bottom}) {
        const int y = Pix(pToes == &top ? yT : yB);
        dc.MoveTo(Pix(xr), y);
        dc.LineTo(Pix(xl), y);
        for (const CPoint& p : *pToes)
            dc.LineTo(p.x, p.y);
        dc.LineTo(Pix(xr), y);
    }
    // Each top toe is joined to the bottom toe mirrored from it.
    for (std::size_t j = 0; j < top.size(); ++j) {
        dc.MoveTo(top[j].x, top[j].y);
        dc.LineTo(bottom[j].x, bottom[j].y);
    }

    // The marker of the analysed section: along X at Y = 0, or along Y at the section's X.
    const CPen dashed(PS_DASH, 1, kBlack);
    const CPen thick(PS_SOLID, 3, kBlack);
    const CPen thin(PS_SOLID, 1, kBlack);
    // Along X, each side gets three dashed rows (U - 1, U, U + 1) from 20 to 120 pixels beyond the
    // footprint edge, ending in a 50-pixel thick upright. Example: with xr = 500, the dashes run
    // from 520 to 620 and the upright stands at 620.
    if (m_nNodeLineDir == 0) {
        for (const double side : {-1.0, 1.0}) {
            const double edge = side < 0 ? xl : xr;
            dc.SelectObject(dashed);
            for (const double row : {U - 1, U, U + 1})
                Line(dc, edge + side * 20, row, edge + side * 120, row);
            dc.SelectObject(thick);
            Line(dc, edge + side * 120, U, edge + side * 120, U - 50);
        }
    } else {
        // Along Y, three dashed columns around the section's X run from 20 to 100 pixels beyond
        // each end's furthest reach, then a 50-pixel thick bar points left.
        const double xs = plan.XOf(m_dSectionLineX);
        for (const double side : {1.0, -1.0}) {
            const double edge = plan.YOf(side * footprint.m_dMaxReach);
            const double far = edge - side * 100;
            dc.SelectObject(dashed);
            for (const double column : {xs + 1, xs - 1, xs})
                Line(dc, column, edge - side * 20, column, far);
            dc.SelectObject(thick);
            Line(dc, xs, far, xs - 50, far);
        }
    }
    dc.SelectObject(thin);
}

void CBirdEyeDlg::mouseMoveEvent(QMouseEvent* pEvent) {
    // The fractional mouse position is cut toward zero.
    OnMouseMove(Pix(pEvent->position().x()), Pix(pEvent->position().y()));
    CDialog::mouseMoveEvent(pEvent);
}

void CBirdEyeDlg::OnMouseMove(int x, int y) {
    const CSectionMapping plan =
        BirdEyeMapping(m_nClientWidth, m_nClientHeight, m_dScale, theApp.m_dRefX);
    // The cursor must be more than 5 pixels inside every edge. On a 640-pixel width that means x
    // from 6 to 634.
    if (5 < x && x < m_nClientWidth - 5 && 5 < y && y < m_nClientHeight - 5) {
        setCursor(Qt::CrossCursor);
        // The plan's vertical pixel is read back through SectionZ, so the Y readout uses the
        // mapping's Z conversion.
        m_sMouseX = CursorReadout("X", plan.SectionX(x) * m_dLengthFactor, theApp.m_nUnits);
        m_sMouseY = CursorReadout("Y", plan.SectionZ(y) * m_dLengthFactor, theApp.m_nUnits);
    } else {
        setCursor(Qt::ArrowCursor);
        m_sMouseX = " ";
        m_sMouseY = " ";
    }
    // Writes the readout strings into their labels through DoDataExchange.
    UpdateData(false);
}

void CBirdEyeDlg::OnZoomIn() {
    // Zooming in has no limit; zooming out stops once the scale is no more than 1e-10.
    m_dScale *= kZoomInFactor;
    update();
}

void CBirdEyeDlg::OnZoomOut() {
    if (m_dScale > 1e-10)
        m_dScale *= kZoomOutFactor;
    update();
}

void CBirdEyeDlg::OnDefaultScale() {
    m_dScale = 0.05;
    update();
}

void CBirdEyeDlg::OnSaveScale() {
    // Only stores the scale in theApp, with no repaint; Back to Saved Scale returns to this value.
    theApp.m_dBirdEyeScale = m_dScale;
}

void CBirdEyeDlg::OnBackToSavedScale() {
    m_dScale = theApp.m_dBirdEyeScale;
    update();
}
