/*
 * Implements CSectionPainter by building a mapping and a scene frame from the view and handing the
 * drawing to a CSectionScene, fed with spans over the project's merged grids. In the Y-Z view the
 * water is a single point at the section's X with the water-table elevation there; in the X-Z view
 * it is the merged X grid with its water Z, both taken from slot 1. The pieces draw with the
 * device's current selection, which BeginSectionDrawing sets up first.
 */
#include "app/gui/kit/SectionPainter.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);

int Clamped(int n, int nMax) {
    return std::clamp(n, 0, nMax);
}

} // namespace

// The initialisers read m_map and m_frame, so they depend on the members being declared in the
// order m_map, m_frame, m_scene.
CSectionPainter::CSectionPainter(CDC& dc, const CVeldoApp& app, const CSectionView& view,
                                 std::optional<int> nTopFilledLayer)
    : m_dc(dc), m_app(app), m_view(view), m_map(view.Mapping()), m_frame(ClientSceneFrame(m_map)),
      m_scene(dc, app, m_frame, SceneStyle(view, nTopFilledLayer)) {}

void CSectionPainter::DrawWaterRegion() {
    if (!PhreaticSurface()) {
        return;
    }
    if (m_view.m_bRotated) {
        // A one-point span: the Y-Z view cuts the section at m_dSectionX, where the water table
        // has a single elevation.
        const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
        m_scene.DrawWaterRegion(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
    } else {
        // Slot 0 is left out; N() keeps the subspan inside the arrays.
        m_scene.DrawWaterRegion(MergedX(), std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
    }
}

void CSectionPainter::DrawWaterLevels() {
    if (PhreaticSurface()) {
        if (m_view.m_bRotated) {
            const double dLevel = m_app.WaterTableElevationAt(m_view.m_dSectionX);
            m_scene.DrawWaterLine(std::span(&m_view.m_dSectionX, 1), std::span(&dLevel, 1));
        } else {
            m_scene.DrawWaterLine(MergedX(), std::span(m_app.m_dWaterZAtMergedX).subspan(1, N()));
        }
    }
    // Pressure rows are drawn only in the prescribed-pressure mode, at most kFoundSlots of them,
    // and none for a negative count.
    if (m_app.m_nWaterMode == kWaterPressures) {
        m_scene.DrawPressureRows(
            std::span(m_app.m_dPressureZ).first(Clamped(m_app.m_nPressurePoints, kFoundSlots)));
    }
}

void CSectionPainter::DrawAxes(const CFont& labelFont) {
    const COLORREF crOld = m_dc.SetTextColor(kBlue);
    // Only the text colour is restored; the font and background mode stay as set here.
    m_dc.SelectObject(labelFont);
    m_dc.SetBkMode(TRANSPARENT);
    DrawAxisArrows(m_dc, X0(), Y0(), 100,
                   m_view.m_bRotated ? QStringLiteral("Y") : QStringLiteral("X"));
    m_dc.SetTextColor(crOld);
}

void CSectionPainter::DrawGroundMark(double x, double dGround) {
    const CPen oldPen = m_dc.SelectObject(CPen(PS_SOLID, 3, kRed));
    // Two points one and two pixels above the ground, drawn with a 3-pixel pen, make a small dot.
    PixelLine(m_dc, x, Py(dGround) - 1, x, Py(dGround) - 2);
    m_dc.SelectObject(oldPen);
}

CSceneStyle CSectionPainter::SceneStyle(const CSectionView& view,
                                        std::optional<int> nTopFilledLayer) {
    CSceneStyle style;
    // Footings are always placed by Y; only the Y-Z view adds the X at which it cuts along Y.
    style.m_bFootingsByY = true;
    if (view.m_bRotated)
        style.m_dAlongYAtX = view.m_dSectionX;
    style.m_nTopFilledLayer = nTopFilledLayer;
    return style;
}

bool CSectionPainter::PhreaticSurface() const {
    return HasPhreaticSurface(m_app.m_bWaterPresent, m_app.m_nWaterMode);
}

std::size_t CSectionPainter::N() const {
    // A count above kFoundSlots - 1 is capped, so that subspan(1, N) ends inside the slots, and a
    // negative count gives 0.
    return static_cast<std::size_t>(Clamped(m_app.m_nFoundMergedX, kFoundSlots - 1));
}

std::span<const double> CSectionPainter::MergedX() const {
    return std::span(m_app.m_dFoundMergedX).subspan(1, N());
}

// Nothing selected here is put back; what follows draws on top of this selection.
void BeginSectionDrawing(CDC& dc, const CFont& labelFont) {
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SelectObject(CBrush(kGrey));
    dc.SelectObject(labelFont);
    dc.SetTextColor(kBlue);
    dc.SetBkColor(kGrey);
}
