#pragma once
// The undrained shear strength that a staged run leaves for foundation layer 1: two depth points
// at elevations dZ1 and dZ2 (m) with Su = 10 + k + p kPa at time k and point p; every interval of
// the layer 2 steps of 0.5 day, so time k lies k days after the start of its stage; stage 3
// starts at day 200.

#include "app/core/VeldoApp.h"

#include <cstddef>

inline void SetLayerOneStrength(CVeldoApp& a, double dZ1, double dZ2) {
    a.m_nDepthPoints[0] = 2;
    a.m_dDepthZ[0][0] = dZ1;
    a.m_dDepthZ[0][1] = dZ2;
    for (std::size_t k = 0; k < 11; ++k) {
        a.m_nTimeIterations[0][k] = 2;
        a.m_dDeltaT[0][k] = 0.5;
        for (std::size_t p = 0; p < 2; ++p)
            a.m_dSu[0][k][p] = 10.0 + static_cast<double>(k + p);
    }
    a.m_dStageEndDays[2][0] = 200.0;
}
