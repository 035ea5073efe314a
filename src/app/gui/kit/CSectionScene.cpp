/*
 * Draws the section through a CDC from the project's data and a frame: each public step gets its
 * outlines or points from the core geometry, turns them into pixel points, and draws them with
 * pens and brushes it selects and then selects back. The style chooses between the X-Z section and
 * the section along Y, white fills, the footing order and which embankment layers stay unfilled.
 * The steps share no state, so the caller sets the drawing order.
 */
#include "app/gui/kit/CSectionScene.h"

#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr COLORREF kWaterHatch = RGB(92, 161, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::vector<CPoint> Points(const CDrawOutline& outline) {
    std::vector<CPoint> points;
    points.reserve(outline.size());
    for (const CDrawPoint& p : outline)
        points.push_back({p.x, p.y});
    return points;
}

} // namespace

CSectionScene::CSectionScene(CDC& dc, const CVeldoApp& app, const CSceneFrame& frame,
                             const CSceneStyle& style)
    : m_dc(dc), m_app(app), m_frame(frame), m_style(style) {}

// With white soils, every fill is white whatever the code; otherwise the code's palette colour is
// used.
CBrush CSectionScene::SoilBrush(int nCode) const {
    return CBrush(m_style.m_bWhiteSoils ? RGB(255, 255, 255) : PaletteColor(nCode));
}

// With bFilled false, an open polyline is drawn through the same points, so the brush is selected
// but nothing is filled.
void CSectionScene::Fill(const CDrawOutline& outline, const CBrush& brush, bool bFilled) {
    const CBrush oldBrush = m_dc.SelectObject(brush);
    const std::vector<CPoint> points = Points(outline);
    if (bFilled)
        m_dc.Polygon(points.data(), static_cast<int>(points.size()));
    else
        m_dc.Polyline(points.data(), static_cast<int>(points.size()));
    m_dc.SelectObject(oldBrush);
}

void CSectionScene::DrawWaterRegion(std::span<const double> xs, std::span<const double> zs) {
    const CDrawOutline outline = WaterRegionOutline(m_frame, xs, zs);
    // An empty outline returns before any mode or pen is changed.
    if (outline.empty())
        return;
    // Transparent background mode lets what was drawn before show between the hatch lines.
    const int nOldMode = m_dc.SetBkMode(TRANSPARENT);
    const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 1, kBlue));
    Fill(outline, CBrush(HS_DIAGCROSS, kWaterHatch));
    m_dc.SelectObject(oldPen);
    m_dc.SetBkMode(nOldMode);
}

void CSectionScene::DrawFoundationLayers() {
    const CPen oldPen = m_dc.SelectObject(m_style.m_soilPen);
    // The count is clamped to [0, kMaxFoundLayers], so a negative count draws nothing and the
    // colour array is never read past its end.
    const int n = std::clamp(m_app.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < n; ++i) {
        const CDrawOutline outline =
            m_style.m_dAlongYAtX
                ? LevelRegionOutline(m_frame, GetBoundaryElevation(m_app, *m_style.m_dAlongYAtX, i))
                : FoundationLayerOutline(m_app, m_frame, i);
        Fill(outline, SoilBrush(m_app.m_nFoundColor[static_cast<std::size_t>(i % kColorSlots)]));
    }
    m_dc.SelectObject(oldPen);
}

void CSectionScene::DrawLoads() {
    const CPen oldPen = m_dc.SelectObject(m_style.m_soilPen);
    if (IsEmbankmentGeometry(m_app.m_nGeometryType))
        DrawEmbankmentLayers();
    else
        DrawFootings();
    m_dc.SelectObject(oldPen);
}

void CSectionScene::DrawEmbankmentLayers() {
    // Runs from the top layer down. For example, with 3 layers and m_nTopFilledLayer 0, b runs 2,
    // 1, 0: layers 2 and 1 are outlined and layer 0 is filled.
    for (int b = std::clamp(m_app.m_nEmbankLayers, 0, kMaxEmbankLayers) - 1; b >= 0; --b) {
        const CDrawOutline outline =
            m_style.m_dAlongYAtX ? EmbankmentAlongYOutline(m_app, m_frame, b, *m_style.m_dAlongYAtX)
                                 : EmbankmentLayerOutline(m_app, m_frame, b);
        Fill(outline, SoilBrush(m_app.m_nEmbankColor[static_cast<std::size_t>(b % kColorSlots)]),
             !m_style.m_nTopFilledLayer || b <= *m_style.m_nTopFilledLayer);
    }
}

void CSectionScene::DrawFootings() {
    const int n = std::clamp(m_app.m_nFootings, 0, kMaxFootings);
    const bool bAlongY = m_style.m_dAlongYAtX.has_value();
    for (int k = 0; k < n; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        // Along Y uses the X order, m_bFootingsByY uses the Y order, and otherwise the table index
        // k is used.
        const int i = bAlongY                  ? m_app.m_nFootingOrderX[slot]
                      : m_style.m_bFootingsByY ? m_app.m_nFootingOrderY[slot]
                                               : k;
        // The order is derived by the input-data menu; an index it has not set is skipped.
        if (i < 0 || i >= n)
            continue;
        Fill(FootingBlockOutline(m_app, m_frame, i, bAlongY),
             SoilBrush(m_app.m_nEmbankColor[static_cast<std::size_t>(i % kColorSlots)]));
    }
}

void CSectionScene::DrawWaterLine(std::span<const double> xs, std::span<const double> zs) {
    const std::vector<CPoint> points = Points(WaterLinePoints(m_frame, xs, zs));
    // With no points, no pen is selected and nothing is drawn.
    if (points.empty())
        return;
    const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 3, m_style.m_crWaterLine));
    m_dc.Polyline(points.data(), static_cast<int>(points.size()));
    m_dc.SelectObject(oldPen);
}

void CSectionScene::DrawPressureRows(std::span<const double> zs) {
    // Opaque mode fills the gaps of the dashes with the background colour.
    const int nOldMode = m_dc.SetBkMode(OPAQUE);
    const CPen oldPen = m_dc.SelectObject(CPen(PS_DASH, 1, kBlue));
    for (const double z : zs) {
        const double y = m_frame.YOf(z);
        // Three rows one pixel apart make each pressure row three pixels thick.
        for (const double dOffset : {-1.0, 0.0, 1.0}) {
            const int yLine = CSectionMapping::Pixel(y + dOffset);
            m_dc.MoveTo(m_frame.m_nLeft, yLine);
            m_dc.LineTo(m_frame.m_nRight, yLine);
        }
    }
    m_dc.SelectObject(oldPen);
    m_dc.SetBkMode(nOldMode);
}
