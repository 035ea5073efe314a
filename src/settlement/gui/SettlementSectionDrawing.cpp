#include "settlement/gui/SettlementSectionDrawing.h"

#include "app/core/SectionGeometry.h"
#include "app/core/SectionScene.h"
#include "app/core/SurchargeDiagram.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/CSectionScene.h"
#include "app/gui/kit/SectionOverlays.h"
#include "platform/CDC.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kExaggerated = RGB(179, 89, 0);

int Px(double d) {
    return CSectionMapping::Pixel(d);
}

int Clamped(int n, int nMax) {
    return std::clamp(n, 0, nMax);
}

// The pieces both dialogs draw, in the view's mapping.
class CSectionPainter {
public:
    // Embankment layers above nTopFilledLayer (0-based) are outlined only.
    CSectionPainter(CDC& dc, const CVeldoApp& app, const CSectionView& view,
                    std::optional<int> nTopFilledLayer = {})
        : m_dc(dc), m_app(app), m_view(view), m_map(view.Mapping()),
          m_frame(ClientSceneFrame(m_map)),
          m_scene(dc, app, m_frame, SceneStyle(view, nTopFilledLayer)) {}

    const CSceneFrame& Frame() const { return m_frame; }
    double X0() const { return m_map.X0(); }
    double Y0() const { return m_map.Y0(); }
    double S() const { return m_map.Scale(); }
    // Pixel x of a horizontal coordinate of the view (X, or Y in the Y-Z view).
    double Px(double dH) const { return m_map.XOf(dH); }
    double Py(double dZ) const { return m_map.YOf(dZ); }

    void DrawWaterRegion() {
        if (!PhreaticSurface()) {
            return;
        }
        if (m_view.m_bRotated) {
            const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
            m_scene.DrawWaterRegion(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
        } else {
            m_scene.DrawWaterRegion(MergedX(), std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
        }
    }

    void DrawFoundationLayers() { m_scene.DrawFoundationLayers(); }
    void DrawLoads() { m_scene.DrawLoads(); }

    void DrawWaterLevels() {
        if (PhreaticSurface()) {
            if (m_view.m_bRotated) {
                const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
                m_scene.DrawWaterLine(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
            } else {
                m_scene.DrawWaterLine(MergedX(),
                                      std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
            }
        }
        if (m_app.m_nWaterMode == 1) {
            m_scene.DrawPressureRows(
                std::span(m_app.m_dPressureZ).first(Clamped(m_app.m_nPressurePoints, kFoundSlots)));
        }
    }

    void DrawAxes(const CFont& labelFont) {
        const COLORREF crOld = m_dc.SetTextColor(kBlue);
        m_dc.SelectObject(labelFont);
        m_dc.SetBkMode(TRANSPARENT);
        DrawAxisArrows(m_dc, X0(), Y0(), 100,
                       m_view.m_bRotated ? QStringLiteral("Y") : QStringLiteral("X"));
        m_dc.SetTextColor(crOld);
    }

    // A red dot just above the ground at pixel x over ground elevation dGround.
    void DrawGroundMark(double x, double dGround) {
        const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 3, kRed));
        PixelLine(m_dc, x, Py(dGround) - 1, x, Py(dGround) - 2);
        m_dc.SelectObject(oldPen);
    }

private:
    static CSceneStyle SceneStyle(const CSectionView& view, std::optional<int> nTopFilledLayer) {
        CSceneStyle style;
        style.m_bFootingsByY = true;
        if (view.m_bRotated)
            style.m_dAlongYAtX = view.m_dSectionX;
        style.m_nTopFilledLayer = nTopFilledLayer;
        return style;
    }
    bool PhreaticSurface() const { return m_app.m_bWaterPresent == 1 && m_app.m_nWaterMode == 0; }
    std::size_t N() const {
        return static_cast<std::size_t>(Clamped(m_app.m_nFoundMergedX, kFoundSlots - 1));
    }
    std::span<const double> MergedX() const {
        return std::span(m_app.m_dFoundMergedX).subspan(1, N());
    }

    CDC& m_dc;
    const CVeldoApp& m_app;
    const CSectionView& m_view;
    CSectionMapping m_map;
    CSceneFrame m_frame;
    CSectionScene m_scene;
};

// Restores what the device had selected when the drawing began, however it returns.
class CSelectionKeeper {
public:
    explicit CSelectionKeeper(CDC& dc)
        : m_dc(dc), m_pen(dc.GetCurrentPen()), m_brush(dc.GetCurrentBrush()),
          m_font(dc.GetCurrentFont()) {}
    ~CSelectionKeeper() {
        m_dc.SelectObject(m_pen);
        m_dc.SelectObject(m_brush);
        m_dc.SelectObject(m_font);
    }
    CSelectionKeeper(const CSelectionKeeper&) = delete;
    CSelectionKeeper& operator=(const CSelectionKeeper&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
};

void BeginDrawing(CDC& dc, const CFont& labelFont) {
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SelectObject(CBrush(kGrey));
    dc.SelectObject(labelFont);
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
}

} // namespace

CSectionMapping CSectionView::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nWidth;
    map.m_nHeight = m_nHeight;
    map.m_dZoom = m_dZoom;
    map.m_dOriginX = m_bRotated ? 0.0 : m_dRefX;
    map.m_dOriginZ = m_dRefZ;
    map.m_dOriginFracX = 0.5;
    map.m_dOriginFracY = 0.3;
    return map;
}

void DrawSettlementSection(CDC& dc, const CVeldoApp& app, const CSettlementPicture& p) {
    const CSelectionKeeper keeper(dc);
    const CFont labelFont = SectionFont(dc, 8);
    const CFont noteFont = SectionFont(dc, 13);
    BeginDrawing(dc, labelFont);
    CSectionPainter painter(dc, app, p.m_view);
    painter.DrawWaterRegion();
    painter.DrawFoundationLayers();
    painter.DrawLoads();
    if (p.m_bSectionMarker) {
        DrawSectionMarker(dc, app, painter.Frame(), p.m_view.m_bRotated, p.m_view.m_dSectionX,
                          p.m_section.dSectionY);
    }
    painter.DrawWaterLevels();
    painter.DrawAxes(labelFont);

    const int n = std::max(p.m_section.nNodes, 1);
    const double d = NodeStep(p.m_section, n);
    std::vector<double> ordinates(static_cast<std::size_t>(n));
    std::vector<double> grounds(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CNodePosition pos = NodePosition(p.m_section, n, i);
        ordinates[static_cast<std::size_t>(i)] = p.m_section.nAlongY == 1 ? pos.y : pos.x;
        grounds[static_cast<std::size_t>(i)] = GetBoundaryElevation(app, pos.x, 0);
    }
    if (!p.m_bShowExaggerated && !p.m_bShowToScale) {
        for (int i = 0; i < n; ++i) {
            painter.DrawGroundMark(painter.Px(ordinates[static_cast<std::size_t>(i)]),
                                   grounds[static_cast<std::size_t>(i)]);
        }
    }
    if (p.m_pSurcharge) {
        DrawSurchargeDiagram(dc, painter.Frame(), *p.m_pSurcharge, p.m_bSurchargeProportionate,
                             p.m_bSurchargeUniform, p.m_dStressFactor, app.m_nUnits,
                             app.m_bCaretUnitLabels);
        if (p.m_bSurchargeUniform) {
            DrawUniformSurchargeNote(dc, p.m_view.m_nWidth, p.m_view.m_nHeight, noteFont,
                                     /*bFramed*/ true);
        }
    }

    // The profiles show the settlements of the last run only, at the nodes it computed.
    const int nProfile = std::min(n, static_cast<int>(p.m_nodeSettlements.size()));
    auto settlement = [&p](int i) { return p.m_nodeSettlements[static_cast<std::size_t>(i)]; };
    if (p.m_bShowExaggerated && nProfile > 0) {
        dc.SelectObject(CPen(PS_SOLID, 3, kExaggerated));
        const double dLargest = std::max(p.m_dLargestSettlement, 0.001);
        const double y0 = painter.Y0();
        const double xFrom = painter.Px(p.m_section.dFrom);
        PixelLine(dc, xFrom, y0, xFrom + (n - 1) * painter.S() * d, y0);
        for (int i = 0; i < nProfile; ++i) {
            const double x = painter.Px(ordinates[static_cast<std::size_t>(i)]);
            PixelLine(dc, x, y0, x, y0 + 200 * settlement(i) / dLargest);
        }
    }
    if (p.m_bShowToScale && nProfile > 0) {
        dc.SelectObject(CPen(PS_SOLID, 1, kRed));
        std::vector<CPoint> settled;
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            settled.push_back(
                {Px(painter.Px(ordinates[ii])), Px(painter.Py(grounds[ii] - settlement(i)))});
        }
        dc.Polyline(settled.data(), static_cast<int>(settled.size()));
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const double x = painter.Px(ordinates[ii]);
            PixelLine(dc, x, painter.Py(grounds[ii]), x, painter.Py(grounds[ii] - settlement(i)));
        }
    }
}

void DrawStagedSection(CDC& dc, const CVeldoApp& app, const CSectionView& view, int nTopLoadLayer,
                       double dSectionPos) {
    const CSelectionKeeper keeper(dc);
    const CFont labelFont = SectionFont(dc, 8);
    BeginDrawing(dc, labelFont);
    CSectionPainter painter(dc, app, view, nTopLoadLayer);
    painter.DrawWaterRegion();
    painter.DrawFoundationLayers();
    painter.DrawLoads();
    painter.DrawWaterLevels();
    painter.DrawAxes(labelFont);
    const double dGroundX = view.m_bRotated ? view.m_dSectionX : dSectionPos;
    painter.DrawGroundMark(painter.Px(dSectionPos), GetBoundaryElevation(app, dGroundX, 0));
}
