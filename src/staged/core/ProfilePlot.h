#pragma once
// The frame of the profile plots of the shear-strength results and the staged results view: a
// value (Su or Ue) across, elevation down, for the soil column at one point of the section.
//
// The plot occupies 0.5 W x 0.75 H of a client area W x H pixels from (0.13 W, 0.08 H). It runs
// from the ground surface down to the top of the lowest foundation layer (whose bottom is not
// defined), so the elevation scale is 0.75 H / (zTop - zBot) pixels per metre. The value axis
// runs from 0 in whole steps of a 2-4-10 ladder chosen from the largest value, with one step to
// spare. A column of no height has no elevation scale: the plot is then an empty frame.

#include "app/core/FixedArrays.h"
#include "app/core/VeldoApp.h"
#include "staged/core/TimeRatePlots.h"

#include <array>

struct CProfileFrame {
    double m_dLeft = 0.0, m_dTop = 0.0, m_dRight = 0.0, m_dBottom = 0.0; // pixels
    double m_dTopZ = 0.0, m_dBottomZ = 0.0; // m: ground surface, top of the lowest layer
    double m_dPixelsPerMetre = 0.0;         // 0 for a column of no height
    double m_dStep = 2.0;                   // display units per interval
    int m_nIntervals = 1;
    double m_dIntervalWidth = 0.0; // pixels

    bool HasHeight() const { return m_dPixelsPerMetre > 0.0; }
    // The value axis, in pixels from the left edge.
    CUeAxis Axis() const { return {m_dStep, m_nIntervals, m_dIntervalWidth}; }
    // Pixel row of elevation z (m) and pixel column of a value in display units.
    double Y(double z) const { return m_dTop + (m_dTopZ - z) * m_dPixelsPerMetre; }
    double X(double dShown) const { return m_dLeft + Axis().Offset(dShown); }
    // Elevation (m) of pixel row y and value (display units) of pixel column x.
    double ElevationAt(double y) const { return m_dTopZ + (m_dTop - y) / m_dPixelsPerMetre; }
    double ValueAt(double x) const { return Axis().ValueAt(x - m_dLeft); }
    // Strictly inside the plot area.
    bool Contains(double x, double y) const {
        return m_dLeft < x && x < m_dRight && m_dTop < y && y < m_dBottom;
    }
};

// The frame for a client area of nWidth x nHeight pixels, the column from dTopZ down to dBottomZ
// (m) and the largest value dLargestShown (display units).
CProfileFrame ProfilePlotFrame(int nWidth, int nHeight, double dTopZ, double dBottomZ,
                               double dLargestShown);

// Elevations (m) of the upper boundaries of the foundation layers at abscissa x (m), layer 0
// being the ground surface; entries from the layer count on are 0.
std::array<double, kMaxFoundLayers> LayerTopsAtPoint(const CVeldoApp& app, double x);
