#include "app/core/AccuracySliders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

CAccuracySettings AccuracyFromSliders(const CFixedArray<int, 4>& nSliders) {
    // A slider stands between 0 and 100; a stored value beyond would give a slice of no
    // thickness or more strips than an int counts.
    CFixedArray<int, 4> s;
    for (std::size_t k = 0; k < s.size(); ++k)
        s[k] = std::clamp(nSliders[k], 0, 100);
    CAccuracySettings r;
    r.nIncX = static_cast<int>(20.0 - std::trunc(80.0 * s[0] * -0.01));
    r.nIncY = static_cast<int>(20.0 - std::trunc(80.0 * s[1] * -0.01));
    const int k = static_cast<int>(std::trunc(8.0 * s[2] * 0.01 + 6.0));
    r.dTolerance = std::pow(10.0, -std::clamp(k, 6, 13));
    r.dSubLayerDZ = SubLayerThickness(s[3]);
    return r;
}

double SubLayerThickness(int nSlider) {
    return std::min(10.1 - 0.1 * std::clamp(nSlider, 0, 100), 10.0);
}
