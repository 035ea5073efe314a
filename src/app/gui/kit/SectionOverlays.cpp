/*
 * Draws the overlays of the section dialogs with a CDC, each function standing alone: the marker
 * of the analysed section, the red surcharge caption and arrows, and the boxed note in edged text.
 * Every position starts from a fixed point (the CSceneFrame origin, or a fraction of the client
 * size) plus fixed pixel offsets, so none of these sizes scales with the section. Each function
 * saves what it selects or sets and puts it back before returning, apart from the text colours it
 * sets.
 */
#include "app/gui/kit/SectionOverlays.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/SectionScene.h"
#include "app/core/SurchargeDiagram.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "platform/CDC.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

} // namespace

void DrawSectionMarker(CDC& dc, const CVeldoApp& app, const CSceneFrame& frame, bool bRotated,
                       double dSectionX, double dSectionY) {
    // In the X-Z view the marker is drawn only for kGeometry3D; the Y-Z view always gets one.
    if (!bRotated && app.m_nGeometryType != kGeometry3D)
        return;
    // The rotated view's horizontal axis is Y, so there the marker stands at dSectionY.
    const double x = frame.XOf(bRotated ? dSectionY : dSectionX);
    const double y0 = frame.m_dY0;
    const CPen oldPen = dc.SelectObject(CPen(PS_DASH, 1, kBlack));
    // Three one-pixel dashed lines side by side make a marker three pixels wide, each running 150
    // pixels above and below the origin level.
    for (const double dOffset : {-1.0, 0.0, 1.0})
        PixelLine(dc, x + dOffset, y0 + 150, x + dOffset, y0 - 150);
    // The ticks use a thicker solid pen; the pen found on entry, kept at the first SelectObject,
    // is put back at the end.
    dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
    // The ticks point to the side of the view's own section: left in X-Z, right in Y-Z.
    const double xTick = bRotated ? x + 20 : x - 20;
    for (const double y : {y0 + 150, y0 - 150})
        PixelLine(dc, xTick, y, x, y);
    dc.SelectObject(oldPen);
}

void DrawSurchargeDiagram(CDC& dc, const CSceneFrame& frame, const CSurchargeDiagram& diagram,
                          bool bProportionate, bool bUniform, double dStressFactor, int nUnits,
                          int bCaretUnitLabels) {
    if (!bProportionate && !bUniform)
        return;
    // Before any profile the maximum is -1.
    const double dMax = std::max(diagram.dMax, 0.000001);
    // Pixels per stress unit, so the largest value gives a 100-pixel arrow: with dMax = 50, k = 2,
    // and a step of 25 gets a 50-pixel shaft.
    const double k = 100 / dMax;
    // The caption shows dMax or dEquiv times dStressFactor with two decimals; with no profile the
    // clamped maximum prints as 0.00.
    const std::string sText =
        std::string(bProportionate ? "Maximum Embankment Surcharge = "
                                   : "Equivalent Uniform Surcharge = ") +
        FixedText((bProportionate ? dMax : diagram.dEquiv) * dStressFactor, 2) + " " +
        ScreenStressUnit(nUnits, bCaretUnitLabels);
    const double x0 = frame.m_dX0;
    const double y0 = frame.m_dY0;
    dc.SetTextColor(kRed);
    dc.TextOut(Px(x0 + 10), Px(y0 - 115), QString::fromStdString(sText));

    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    // The shaft rises k·v pixels from the origin level, and the V head has its point on that
    // level, so every arrow points down onto the ground.
    auto arrow = [&dc, y0, k](double x, double v) {
        PixelLine(dc, x, y0, x, y0 - k * v);
        const CPoint head[] = {{Px(x + 3), Px(y0 - 6)}, {Px(x), Px(y0)}, {Px(x - 3), Px(y0 - 6)}};
        dc.Polyline(head, 3);
    };
    // Stopping at i + 1 keeps dPos[i + 1] in range; with fewer than two positions nothing is
    // drawn.
    for (std::size_t i = 0; i + 1 < diagram.dPos.size(); ++i) {
        const double v = bProportionate ? diagram.dQ[i] : diagram.dEquiv;
        // Slot 0 is the start marker, drawn at the origin; slots past the last step hold 1e6.
        if (i == 0)
            arrow(x0, v);
        else if (diagram.dPos[i] < 100000 && v > 0.00001)
            arrow(frame.XOf((diagram.dPos[i] + diagram.dPos[i + 1]) / 2), v);
    }
    dc.SelectObject(oldPen);
}

void DrawUniformSurchargeNote(CDC& dc, int nWidth, int nHeight, const CFont& noteFont,
                              bool bFramed) {
    const double W = nWidth;
    const double H = nHeight;
    // For a 1000 x 600 client the box runs from (180, 300) to (680, 390).
    const CRect box{Px(0.2 * W - 20), Px(0.5 * H), Px(0.2 * W + 480), Px(0.5 * H + 90)};
    const CBrush white(RGB(255, 255, 255));
    // Framed, the box is drawn with the black pen and filled with the white brush; otherwise it is
    // only filled, with no outline.
    if (bFramed) {
        const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
        const CBrush oldBrush = dc.SelectObject(white);
        dc.Rectangle(box.left, box.top, box.right, box.bottom);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    } else {
        dc.FillRect(box, white);
    }
    const CFont oldFont = dc.SelectObject(noteFont);
    // Transparent background keeps the second pass from blanking the first one's red edge.
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    // With H = 600 the four rows sit 0, 24, 48 and 72 pixels below mid-height, the last three
    // indented 50 pixels.
    struct {
        double dx;
        double dyH; // fraction of H below 0.5 H
        const char* s;
    } const lines[] = {
        {0, 0.0, "NOTE:  In computing stresses and settlements, Veldo is"},
        {50, 0.04, "using the proportional surcharge approximation."},
        {50, 0.08, "The representation of this equivalent uniform surcharge "},
        {50, 0.12, "is for information only."},
    };
    // Red first, then black one pixel to the right: black letters with a red edge.
    for (const auto& [crText, dShift] : {std::pair{kRed, 0.0}, std::pair{kBlack, 1.0}}) {
        dc.SetTextColor(crText);
        for (const auto& line : lines)
            dc.TextOut(Px(0.2 * W + line.dx + dShift), Px(0.5 * H + line.dyH * H),
                       QString::fromUtf8(line.s));
    }
    dc.SetBkMode(nOldMode);
    dc.SelectObject(oldFont);
}
