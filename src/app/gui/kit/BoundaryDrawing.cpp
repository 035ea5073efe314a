/*
 * Drawing helpers for section pictures on a CDC. They map section coordinates through a
 * CSectionMapping, pass every double through Px, and draw soil bands, outlines, water, reference
 * axes, points and edit marks. Each helper selects the pens, brushes or font it needs, so the
 * device context's selection stays changed after a call. DrawPagePoints ends by calling
 * DrawEditMarks, and the points and the axis origin are drawn with DrawDot's 6-pixel circle.
 */
#include "app/gui/kit/BoundaryDrawing.h"

#include "app/core/BoundaryPage.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CSectionScene.h"
#include "platform/CDC.h"

#include <algorithm>
#include <cstddef>

// Both ends go through Px, the conversion that every helper here applies before drawing.
void PixelLine(CDC& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(Px(x1), Px(y1));
    dc.LineTo(Px(x2), Px(y2));
}

COLORREF PaletteColor(int nCode) {
    // Components 1, 2 and 3 of the palette code are used as red, green and blue.
    auto component = [nCode](int n) { return CVeldoApp::SoilColorComponent(n, nCode); };
    return RGB(component(1), component(2), component(3));
}

CFont SectionFont(const CDC& dc, int nPoints) {
    CFont font;
    // A negative height requests the character height in device units. For 10 points on a 96-dpi
    // device, MulDiv(10, 96, 72) is 13, so the height is -13.
    font.CreateFont(-MulDiv(nPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                    0, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}

// Polygon closes the shape itself, joining the last point to the first.
void DrawOutline(CDC& dc, std::span<const CDrawPoint> outline) {
    std::vector<CPoint> points;
    points.reserve(outline.size());
    for (const CDrawPoint& p : outline)
        points.push_back({p.x, p.y});
    dc.Polygon(points.data(), static_cast<int>(points.size()));
}

// Closes the band down to the picture's bottom. It starts at the left edge at dLeftZ, follows the
// points, reaches the right edge at dRightZ and then takes both bottom corners. Three points give
// seven vertices, which the size + 4 reserve covers.
void DrawSoilBand(CDC& dc, const CSectionMapping& map, double dLeftZ,
                  std::span<const CSectionPoint> points, double dRightZ) {
    std::vector<CPoint> outline;
    outline.reserve(points.size() + 4);
    // The edge x values 0 and m_nWidth and the bottom m_nHeight are already integers and skip Px.
    outline.push_back({0, Px(map.YOf(dLeftZ))});
    for (const CSectionPoint& p : points)
        outline.push_back({Px(map.XOf(p.m_dX)), Px(map.YOf(p.m_dZ))});
    outline.push_back({map.m_nWidth, Px(map.YOf(dRightZ))});
    outline.push_back({map.m_nWidth, map.m_nHeight});
    outline.push_back({0, map.m_nHeight});
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));
}

void DrawWater(CDC& dc, const CSectionMapping& map, const CVeldoApp& app) {
    CSectionScene scene(dc, app, ClientSceneFrame(map));
    if (HasPhreaticSurface(app.m_bWaterPresent, app.m_nWaterMode)) {
        // The surface's points are rows 1 to n; it is held level beyond the first and the last.
        const auto n =
            static_cast<std::size_t>(std::clamp(app.m_nPhreaticPoints, 0, kFoundSlots - 1));
        scene.DrawWaterLine(std::span(app.m_dPhreaticX).subspan(1, n),
                            std::span(app.m_dPhreaticZ).subspan(1, n));
    }
    if (app.m_nWaterMode == kWaterPressures) {
        // Pressure rows start at row 0, so here all kFoundSlots entries may be used.
        const auto n = static_cast<std::size_t>(std::clamp(app.m_nPressurePoints, 0, kFoundSlots));
        scene.DrawPressureRows(std::span(app.m_dPressureZ).first(n));
    }
}

void DrawAxisArrows(CDC& dc, double xr, double yr, double dLength, const QString& sHorizontal) {
    // Shafts use the 2-pixel pen and arrowheads the 1-pixel pen.
    const CPen stem(PS_SOLID, 2, RGB(0, 0, 0));
    const CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(stem);
    // Screen y grows downwards, so yr - 50 draws the Z shaft 50 pixels up. Its head spans 8
    // pixels, from yr - 42 to the tip.
    PixelLine(dc, xr, yr, xr, yr - 50);
    dc.SelectObject(thin);
    const CPoint zHead[] = {
        {Px(xr - 4), Px(yr - 42)}, {Px(xr), Px(yr - 50)}, {Px(xr + 4), Px(yr - 42)}};
    dc.Polyline(zHead, 3);
    dc.TextOut(Px(xr + 10), Px(yr - 55), QStringLiteral("Z"));
    dc.SelectObject(stem);
    // The X shaft runs dLength pixels to the right, and its head reaches back 8 pixels from the
    // tip.
    PixelLine(dc, xr, yr, xr + dLength, yr);
    dc.SelectObject(thin);
    const CPoint xHead[] = {{Px(xr + dLength - 8), Px(yr + 4)},
                            {Px(xr + dLength), Px(yr)},
                            {Px(xr + dLength - 8), Px(yr - 4)}};
    dc.Polyline(xHead, 3);
    dc.TextOut(Px(xr + dLength), Px(yr - 15), sHorizontal);
}

void DrawReferenceAxes(CDC& dc, double xr, double yr, const CFont& labelFont) {
    dc.SelectObject(labelFont);
    // A transparent background keeps the axis labels from blanking the picture behind them.
    dc.SetBkMode(TRANSPARENT);
    // The X axis is 200 pixels long. The black origin dot is drawn last, over both shafts.
    DrawAxisArrows(dc, xr, yr, 200, QStringLiteral("X"));
    dc.SelectObject(CBrush(RGB(0, 0, 0)));
    DrawDot(dc, xr, yr);
}

void DrawPagePoints(CDC& dc, const CSectionMapping& map, std::span<const CSectionPoint> points,
                    int nEditMode) {
    // Yellow dots mark the points; then a white line drops from each point to the picture's bottom
    // edge.
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 0)));
    dc.SelectObject(CBrush(RGB(255, 255, 0)));
    for (const CSectionPoint& p : points)
        DrawDot(dc, map.XOf(p.m_dX), map.YOf(p.m_dZ));
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 255, 255)));
    for (const CSectionPoint& p : points)
        PixelLine(dc, map.XOf(p.m_dX), map.YOf(p.m_dZ), map.XOf(p.m_dX), map.m_nHeight);
    DrawEditMarks(dc, map, points, nEditMode);
}

void DrawEditMarks(CDC& dc, const CSectionMapping& map, std::span<const CSectionPoint> points,
                   int nEditMode) {
    // Move mode draws a dotted pair of vertical lines, 3 pixels either side of each point, over
    // the full height. Delete mode draws a 6-pixel red square on each point. Any other mode draws
    // nothing.
    if (nEditMode == kModeMove) {
        dc.SelectObject(CPen(PS_DOT, 1, RGB(0, 0, 0)));
        for (const CSectionPoint& p : points) {
            const double x = map.XOf(p.m_dX);
            PixelLine(dc, x - 3, 0, x - 3, map.m_nHeight);
            PixelLine(dc, x + 3, 0, x + 3, map.m_nHeight);
        }
    } else if (nEditMode == kModeDelete) {
        const CBrush red(RGB(255, 0, 0));
        for (const CSectionPoint& p : points) {
            const double x = map.XOf(p.m_dX);
            const double y = map.YOf(p.m_dZ);
            dc.FillRect(CRect{Px(x - 3), Px(y - 3), Px(x + 3), Px(y + 3)}, red);
        }
    }
}

void DrawDot(CDC& dc, double x, double y) {
    // The circle's bounding box is 6 pixels square, centred on (x, y).
    dc.Ellipse(Px(x - 3), Px(y - 3), Px(x + 3), Px(y + 3));
}
