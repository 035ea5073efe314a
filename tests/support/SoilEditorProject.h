#pragma once
// Committed boundaries for the soil editor tests, written as the project file would hold them,
// and a comparison of the rows an editor leaves.

#include "app/core/VeldoApp.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

// Committed points of foundation soil nSoil (0-based): point p in slot p + 1, sentinel slot 0.
inline void SetCommittedSoil(CVeldoApp& app, int nSoil,
                             std::initializer_list<std::pair<double, double>> points) {
    const auto L = static_cast<std::size_t>(nSoil);
    app.m_nFoundPtsSaved[L] = static_cast<int>(points.size());
    app.m_dFoundXSaved[L][0] = -100000.0;
    std::size_t slot = 1;
    for (const auto& [x, z] : points) {
        app.m_dFoundXSaved[L][slot] = x;
        app.m_dFoundZSaved[L][slot] = z;
        ++slot;
    }
}

// Committed points of embankment layer nLayer (0-based), point p in slot p.
inline void SetCommittedLayer(CVeldoApp& app, int nLayer,
                              std::initializer_list<std::pair<double, double>> points) {
    const auto L = static_cast<std::size_t>(nLayer);
    app.m_nEmbPtsSaved[L] = static_cast<int>(points.size());
    std::size_t slot = 0;
    for (const auto& [x, z] : points) {
        app.m_dEmbXSaved[L][slot] = x;
        app.m_dEmbZSaved[L][slot] = z;
        ++slot;
    }
}

// Whether two copies of a fixed array hold the same bits (no element compares, so a NaN pad
// equals itself).
template <class A> bool SameBytes(const A& a, const A& b) {
    return std::memcmp(&a, &b, sizeof(A)) == 0;
}
