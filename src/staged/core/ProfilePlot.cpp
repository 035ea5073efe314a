#include "staged/core/ProfilePlot.h"

#include "stress/core/StressEngine.h"

#include <algorithm>
#include <cmath>

double ProfileAxisStep(double v) {
    struct CRung {
        double dBelow, dStep;
    };
    static constexpr CRung kLadder[] = {
        {10.0, 2.0},         {20.0, 4.0},         {50.0, 10.0},         {100.0, 20.0},
        {200.0, 40.0},       {500.0, 100.0},      {1000.0, 200.0},      {2000.0, 400.0},
        {5000.0, 1000.0},    {10000.0, 2000.0},   {20000.0, 4000.0},    {50000.0, 10000.0},
        {100000.0, 20000.0}, {200000.0, 40000.0}, {500000.0, 100000.0}, {1000000.0, 200000.0},
    };
    for (const CRung& rung : kLadder) {
        if (v < rung.dBelow) {
            return rung.dStep;
        }
    }
    return 400000.0;
}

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
    const double dScale = 0.75 * H / (dTopZ - dBottomZ);
    frame.m_dPixelsPerMetre = std::isfinite(dScale) && dScale > 0.0 ? dScale : 0.0;
    frame.m_dStep = ProfileAxisStep(dLargestShown);
    // A largest value beyond any count of intervals (not finite) gets one.
    const double dIntervals = std::trunc(dLargestShown / frame.m_dStep) + 1.0;
    frame.m_nIntervals =
        std::isfinite(dIntervals) ? static_cast<int>(std::clamp(dIntervals, 1.0, 1000.0)) : 1;
    frame.m_dIntervalWidth = 0.5 * W / frame.m_nIntervals;
    return frame;
}

std::array<double, kMaxFoundLayers> LayerTopsAtPoint(const CVeldoApp& app, double x) {
    std::array<double, kMaxFoundLayers> tops{};
    for (int j = 0; j < std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers); ++j) {
        tops[static_cast<std::size_t>(j)] = GetBoundaryElevation(app, x, j);
    }
    return tops;
}
