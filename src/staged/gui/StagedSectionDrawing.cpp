/*
 * Draws through CSectionPainter in a fixed order, from the water region first to the ground mark
 * last, under a CKeepDrawingObjects guard, with the axis labels in an 8-point section font.
 */
#include "staged/gui/StagedSectionDrawing.h"

#include "app/core/SectionGeometry.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/KeepDrawingObjects.h"
#include "app/gui/kit/SectionPainter.h"
#include "platform/CDC.h"

void DrawStagedSection(CDC& dc, const CVeldoApp& app, const CSectionView& view, int nTopLoadLayer,
                       double dSectionPos) {
    const CKeepDrawingObjects keep(dc);
    const CFont labelFont = SectionFont(dc, 8);
    BeginSectionDrawing(dc, labelFont);
    CSectionPainter painter(dc, app, view, nTopLoadLayer);
    painter.DrawWaterRegion();
    painter.DrawFoundationLayers();
    painter.DrawLoads();
    painter.DrawWaterLevels();
    painter.DrawAxes(labelFont);
    // In the rotated view dSectionPos is a Y, so the ground elevation is read at the view's
    // m_dSectionX, while the mark stays at dSectionPos.
    const double dGroundX = view.m_bRotated ? view.m_dSectionX : dSectionPos;
    painter.DrawGroundMark(painter.Px(dSectionPos), GetBoundaryElevation(app, dGroundX, 0));
}
