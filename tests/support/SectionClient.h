#pragma once
// The drawing area the editor tests draw on: 500 x 400 pixels at zoom 1 around the point
// (100 m, 100 m), so 20 pixels per metre with that point at (300, 184), and (X, Z) at
// (300 + 20 (X - 100), 184 - 20 (Z - 100)).

#include "app/core/SectionMapping.h"

inline CSectionMapping ClientAround100() {
    CSectionMapping map;
    map.m_nWidth = 500;
    map.m_nHeight = 400;
    map.m_dOriginX = 100.0;
    map.m_dOriginZ = 100.0;
    return map;
}
