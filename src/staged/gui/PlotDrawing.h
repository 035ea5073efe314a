#pragma once
// What the time-rate and profile plots draw with: positions computed in floating point and cut
// toward zero only when drawn, the plots' "MS Sans Serif" (8 and 15 points, 10 for their notes)
// and the pens of the tabulated times.

#include "platform/CDC.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class CVeldoApp;

inline int Pix(double v) {
    return static_cast<int>(v);
}

inline void PlotLine(CDC& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(Pix(x1), Pix(y1));
    dc.LineTo(Pix(x2), Pix(y2));
}

// "MS Sans Serif" of nPoints points on the device of dc.
inline CFont PlotFont(CDC& dc, int nPoints) {
    CFont font;
    font.CreateFont(-MulDiv(nPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                    0, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}

// The pen of tabulated time t0 to t10: t0 thick red, the others thin in their own colours.
CPen TimePen(int k);

// Left of a section plot whose frame starts at dLeft and runs from dTop down to dBottom
// (pixels): "Top of Section" and "Bottom of Section", each with its elevation text.
void DrawSectionLabels(CDC& dc, double dLeft, double dTop, double dBottom, const std::string& sTopZ,
                       const std::string& sBottomZ);
// The value grid: nDivisions + 1 vertical lines dDivision pixels apart from dLeft, from dTop to
// dBottom, each with its value i × dStep (one decimal) below the frame, in the current pen.
void DrawValueGrid(CDC& dc, double dLeft, double dTop, double dBottom, int nDivisions,
                   double dDivision, double dStep);
// Dashed lines from dLeft to dRight at the mid-planes of the consolidating layers drained at
// both faces, for the layers between the tops given (m, the lowest top closing the last layer);
// yOf gives the pixel row of an elevation. The pen is restored after.
void DrawMidPlanes(CDC& dc, const CVeldoApp& app, double dLeft, double dRight,
                   std::span<const double> layerTops, const std::function<double(double)>& yOf);
// The profile of tabulated time k through the points, in the time's pen, with a small ring in
// the current brush at point nMarked unless it is -1.
void DrawTimeProfile(CDC& dc, int k, const std::vector<CPoint>& points, int nMarked);
