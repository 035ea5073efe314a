#pragma once
// What the time-rate plots draw with: positions computed in floating point and cut toward zero
// only when drawn, and the plots' 8- and 15-point "MS Sans Serif".

#include "platform/CDC.h"

inline int Pix(double v) {
    return static_cast<int>(v);
}

inline void PlotLine(CDC& dc, double x1, double y1, double x2, double y2) {
    dc.MoveTo(Pix(x1), Pix(y1));
    dc.LineTo(Pix(x2), Pix(y2));
}

inline CFont PlotFont(CDC& dc, int nPoints) {
    CFont font;
    font.CreateFont(-MulDiv(nPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                    0, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}
