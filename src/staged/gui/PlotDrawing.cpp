/*
 * Drawing helpers for the time-rate plots, all on one device context in pixels: a pen per time
 * curve, labels for the section's top and bottom, a vertical value grid with its scale, dashed
 * mid-planes of some layers, and a time profile with an optional marked point.
 */
#include "staged/gui/PlotDrawing.h"

#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"

#include <algorithm>

namespace {
constexpr COLORREF kBlack = RGB(0, 0, 0);
} // namespace

CPen TimePen(int k) {
    static constexpr COLORREF kColors[] = {RGB(255, 0, 0),   RGB(0, 255, 255),  RGB(0, 0, 255),
                                           RGB(0, 0, 0),     RGB(255, 0, 0),    RGB(0, 128, 0),
                                           RGB(255, 0, 255), RGB(0, 0, 128),    RGB(255, 102, 0),
                                           RGB(0, 255, 0),   RGB(128, 128, 128)};
    // Any k outside 0 to kTimes − 1 is clamped to it, so k = −1 takes the first colour; curve 0 is
    // drawn 3 pixels wide and every other curve 1 pixel wide.
    const int t = std::clamp(k, 0, kTimes - 1);
    return CPen(PS_SOLID, t == 0 ? 3 : 1, kColors[t]);
}

void DrawSectionLabels(CDC& dc, double dLeft, double dTop, double dBottom, const std::string& sTopZ,
                       const std::string& sBottomZ) {
    const int x = Pix(dLeft);
    const int y0 = Pix(dTop);
    const int y1 = Pix(dBottom);
    // Each caption sits 80 pixels left of the section, 20 pixels above the top or below the
    // bottom, and each elevation sits 70 pixels left and 5 pixels above its line.
    dc.TextOut(x - 80, y0 - 20, "Top of Section");
    dc.TextOut(x - 70, y0 - 5, QString::fromStdString(sTopZ));
    dc.TextOut(x - 80, y1 + 20, "Bottom of Section");
    dc.TextOut(x - 70, y1 - 5, QString::fromStdString(sBottomZ));
}

void DrawValueGrid(CDC& dc, double dLeft, double dTop, double dBottom, int nDivisions,
                   double dDivision, double dStep) {
    // The loop runs to nDivisions inclusive, giving nDivisions + 1 lines; with 4 divisions and
    // dStep 2.5 the scale reads 0.0, 2.5, 5.0, 7.5 and 10.0.
    for (int i = 0; i <= nDivisions; ++i) {
        const int x = Pix(dLeft + i * dDivision);
        dc.MoveTo(x, Pix(dTop));
        dc.LineTo(x, Pix(dBottom));
        dc.TextOut(x - 10, Pix(dBottom) + 10, QString::fromStdString(FixedText(i * dStep, 1)));
    }
}

void DrawMidPlanes(CDC& dc, const CVeldoApp& app, double dLeft, double dRight,
                   std::span<const double> layerTops, const std::function<double(double)>& yOf) {
    const CPen oldPen = dc.SelectObject(CPen(PS_DASH, 1, kBlack));
    // Each layer needs the top of the next one as its bottom, so the last top draws no plane and
    // an empty span draws none.
    for (std::size_t j = 0; j + 1 < layerTops.size(); ++j) {
        if (app.m_bLayerConsolidates[j] == 1 && app.m_nDrainage[j] == 0) {
            // The plane lies halfway between the layer's top and bottom, mapped to pixels by yOf.
            const double y = yOf(0.5 * (layerTops[j] + layerTops[j + 1]));
            PlotLine(dc, dLeft, y, dRight, y);
        }
    }
    // The pen in place before the call is selected again, so the dashed pen does not carry into
    // later drawing.
    dc.SelectObject(oldPen);
}

void DrawTimeProfile(CDC& dc, int k, const std::vector<CPoint>& points, int nMarked) {
    dc.SelectObject(TimePen(k));
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    // A negative nMarked draws no marker; any other value must index points, and that point gets a
    // 4 by 4 pixel black circle.
    if (nMarked >= 0) {
        const CPoint& at = points[static_cast<std::size_t>(nMarked)];
        dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
        dc.Ellipse(at.x - 2, at.y - 2, at.x + 2, at.y + 2);
    }
}
