#pragma once
// The pieces of the section drawing that the embankment and the foundation soil pages share: the
// soil and layer fills, the water, the reference point with its axes, and the page's own points
// with the marks of the mouse mode. Each page composes them in its own order on its CDC; every
// position goes through the page's CSectionMapping and is cut to a pixel only at the end.

#include "app/core/SectionMapping.h"
#include "app/core/SectionScene.h"
#include "platform/DCTypes.h"

#include <span>
#include <vector>

class CDC;
class CVeldoApp;

// A section point in metres.
struct CSectionPoint {
    double m_dX = 0.0;
    double m_dZ = 0.0;
};

// The colour of palette code nCode (a soil or layer colour slot).
COLORREF PaletteColor(int nCode);

// "MS Sans Serif" of nPoints points on this device: the labels and notes of the drawings.
CFont SectionFont(const CDC& dc, int nPoints);

// The polygon through the outline's points, with the selected pen and brush.
void DrawOutline(CDC& dc, std::span<const CDrawPoint> outline);

// A band that fills from a boundary down to the bottom edge: the left edge at dLeftZ, the points,
// the right edge at dRightZ, then the bottom corners; outlined with the selected pen.
void DrawSoilBand(CDC& dc, const CSectionMapping& map, double dLeftZ,
                  std::span<const CSectionPoint> points, double dRightZ);

// The phreatic surface (water mode 0 with water present) or the water-pressure levels (mode 1).
void DrawWater(CDC& dc, const CSectionMapping& map, const CVeldoApp& app);

// The axes from the point (xr, yr) in pixels: a Z arrow 50 pixels up and a horizontal arrow
// dLength pixels to the right, shafts 2 pixels wide with thin heads, labelled "Z" and sHorizontal
// in the selected font and text colour. Leaves the thin black pen selected.
void DrawAxisArrows(CDC& dc, double xr, double yr, double dLength, const QString& sHorizontal);

// The Z and X arrows from the reference point at pixel (xr, yr) and its black dot; the text
// background is left transparent.
void DrawReferenceAxes(CDC& dc, double xr, double yr, const CFont& labelFont);

// The page's own points: yellow circles, white drops to the bottom edge, then the marks of the
// delete (red squares) or move mode (dotted verticals).
void DrawPagePoints(CDC& dc, const CSectionMapping& map, std::span<const CSectionPoint> points,
                    int nEditMode);
// The marks of the mouse mode on the points: dotted verticals 3 pixels either side of each
// point in the move mode, a red 6-pixel square on each point in the delete mode, none else.
void DrawEditMarks(CDC& dc, const CSectionMapping& map, std::span<const CSectionPoint> points,
                   int nEditMode);

// A pixel coordinate worked out in double, cut as the device takes it (CSectionMapping::Pixel).
inline int Px(double d) {
    return CSectionMapping::Pixel(d);
}

// A line with the selected pen between pixel positions worked out in double, each cut toward
// zero only here.
void PixelLine(CDC& dc, double x1, double y1, double x2, double y2);

// A small circle at a pixel position with the selected pen and brush.
void DrawDot(CDC& dc, double x, double y);
