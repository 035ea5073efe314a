/*
 * Paints the settlement dialog's section. CSectionPainter draws the soils, loads, water and axes,
 * and this code then adds the section marker, the per-node ground marks, the surcharge diagram and
 * the settlement profiles. Node positions and ground elevations are computed once and shared by
 * the marks and both profiles. The profiles use only as many nodes as the last run has settlements
 * for.
 */
#include "settlement/gui/SettlementSectionDrawing.h"

#include "app/core/SectionGeometry.h"
#include "app/core/SurchargeDiagram.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/KeepDrawingObjects.h"
#include "app/gui/kit/SectionOverlays.h"
#include "app/gui/kit/SectionPainter.h"
#include "platform/CDC.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kExaggerated = RGB(179, 89, 0);

} // namespace

void DrawSettlementSection(CDC& dc, const CVeldoApp& app, const CSettlementPicture& p) {
    const CKeepDrawingObjects keep(dc);
    const CFont labelFont = SectionFont(dc, 8);
    const CFont noteFont = SectionFont(dc, 13);
    BeginSectionDrawing(dc, labelFont);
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

    // A node count below 1 still draws one node, so the vectors are never empty.
    const int n = std::max(p.m_section.nNodes, 1);
    const double d = NodeStep(p.m_section, n);
    std::vector<double> ordinates(static_cast<std::size_t>(n));
    std::vector<double> grounds(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CNodePosition pos = NodePosition(p.m_section, n, i);
        // The ordinate runs along Y when the section runs along Y, else along X, while the ground
        // elevation is always read at the node's x.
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
        // The largest settlement is held at 0.001 m or more, so the bar scale below never divides
        // by zero.
        const double dLargest = std::max(p.m_dLargestSettlement, 0.001);
        const double y0 = painter.Y0();
        const double xFrom = painter.Px(p.m_section.dFrom);
        // The baseline runs from From across n - 1 node steps at the view's scale.
        PixelLine(dc, xFrom, y0, xFrom + (n - 1) * painter.S() * d, y0);
        for (int i = 0; i < nProfile; ++i) {
            const double x = painter.Px(ordinates[static_cast<std::size_t>(i)]);
            // The largest settlement draws a 200-pixel bar: a settlement of 0.05 m against a
            // largest of 0.1 m gives 100 pixels.
            PixelLine(dc, x, y0, x, y0 + 200 * settlement(i) / dLargest);
        }
    }
    if (p.m_bShowToScale && nProfile > 0) {
        dc.SelectObject(CPen(PS_SOLID, 1, kRed));
        std::vector<CPoint> settled;
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            // Each point is the ground lowered by the node's settlement in metres, mapped at the
            // figure's own scale.
            settled.push_back(
                {Px(painter.Px(ordinates[ii])), Px(painter.Py(grounds[ii] - settlement(i)))});
        }
        dc.Polyline(settled.data(), static_cast<int>(settled.size()));
        for (int i = 0; i < nProfile; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const double x = painter.Px(ordinates[ii]);
            // A vertical tick at each node joins the ground to its settled position.
            PixelLine(dc, x, painter.Py(grounds[ii]), x, painter.Py(grounds[ii] - settlement(i)));
        }
    }
}
