#pragma once
// The four accuracy sliders m_nAccuracy[0..3] (0..100) of the accuracy dialog, turned into the
// stress engine's integration settings and the largest sub-layer thickness of the consolidation
// runs. The dialog shows the thickness; every run reads the settings.

#include "app/core/FixedArrays.h"

// The accuracy sliders m_nAccuracy[0..3] (0..100) turned into engine settings and the largest
// sub-layer thickness of the consolidation runs.
struct CAccuracySettings {
    int nIncX = 20;
    int nIncY = 20;
    double dTolerance = 1.0e-6;
    double dSubLayerDZ = 1.0; // m
};
CAccuracySettings AccuracyFromSliders(const CFixedArray<int, 4>& nSliders);
// The largest sub-layer thickness (m) for a position of the sub-layer slider m_nAccuracy[3]
// (0..100, a position beyond taken at the nearer end): 10.1 - 0.1 p, at most 10 m.
double SubLayerThickness(int nSlider);
