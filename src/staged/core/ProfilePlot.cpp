/*
 * Lays out the profile plot's frame from the client size, the column's elevations and the largest
 * value shown. It also reads the layer tops at one abscissa from the app's boundaries. Neither
 * function keeps state.
 */
#include "staged/core/ProfilePlot.h"

#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMostIntervals = 1000;
} // namespace

CProfileFrame ProfilePlotFrame(int nWidth, int nHeight, double dTopZ, double dBottomZ,
                               double dLargestShown) {
    CProfileFrame frame;
    const double W = nWidth;
    const double H = nHeight;
    frame.m_dLeft = 0.13 * W;
    frame.m_dTop = 0.08 * H;
    frame.m_dRight = frame.m_dLeft + 0.5 * W;
    frame.m_dBottom = frame.m_dTop + 0.75 * H;
    frame.m_dTopZ = dTopZ;
    frame.m_dBottomZ = dBottomZ;
    // H = 400 for a 10 m column gives 0.75·400/10 = 30 px per metre. A column of no height gives
    // inf and an inverted column a negative scale; both become 0.
    const double dScale = 0.75 * H / (dTopZ - dBottomZ);
    frame.m_dPixelsPerMetre = std::isfinite(dScale) && dScale > 0.0 ? dScale : 0.0;
    // A value that is not finite has no scale to draw; more than 1000 intervals would be
    // narrower than a pixel.
    const CUeAxis axis = UeAxisFor(std::isfinite(dLargestShown) ? dLargestShown : 0.0);
    frame.m_dStep = axis.dStep;
    frame.m_nIntervals = std::min(axis.nDivisions, kMostIntervals);
    // W = 800 with 10 intervals gives 0.5·800/10 = 40 px each.
    frame.m_dIntervalWidth = 0.5 * W / frame.m_nIntervals;
    return frame;
}

std::array<double, kMaxFoundLayers> LayerTopsAtPoint(const CVeldoApp& app, double x) {
    std::array<double, kMaxFoundLayers> tops{};
    // Only the first m_nFoundLayers entries, clamped to 0..kMaxFoundLayers, are filled; the rest
    // stay at the 0 from value-initialisation.
    for (int j = 0; j < std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers); ++j) {
        tops[static_cast<std::size_t>(j)] = GetBoundaryElevation(app, x, j);
    }
    return tops;
}
