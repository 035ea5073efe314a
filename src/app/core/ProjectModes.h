#pragma once
// Names for the modes the project keeps as plain integers. Project files store these numbers,
// so the members stay int and the code compares them with these names.

// CVeldoApp::m_nGeometryType: what loads the soil.
inline constexpr int kGeometryNone = -1;    // no geometry chosen yet
inline constexpr int kGeometryFootings = 0; // multiple flexible rectangular footings
inline constexpr int kGeometry2D = 1;       // an embankment of infinite length (plane strain)
inline constexpr int kGeometry3D = 2;       // an embankment of finite length (approximate 3D)

constexpr bool IsFootingGeometry(int nGeometryType) {
    return nGeometryType == kGeometryFootings;
}
constexpr bool IsEmbankmentGeometry(int nGeometryType) {
    return nGeometryType == kGeometry2D || nGeometryType == kGeometry3D;
}
// A geometry the program knows: footings, 2D or approximate 3D.
constexpr bool IsKnownGeometry(int nGeometryType) {
    return nGeometryType >= kGeometryFootings && nGeometryType <= kGeometry3D;
}

// CVeldoApp::m_nWaterMode: how the pore water pressure is given.
inline constexpr int kWaterPhreatic = 0;  // a phreatic surface
inline constexpr int kWaterPressures = 1; // prescribed water pressures

// CVeldoApp::m_nNodeMode: where the analysis nodes lie.
inline constexpr int kNodesHorizontalLine = 0;
inline constexpr int kNodesVerticalLine = 1;
inline constexpr int kNodesSinglePoint = 2;
inline constexpr int kNodesGrid = 3;

// Whether the water is a phreatic surface that is drawn and weighs on the soil: water present
// (the project's flag 1) and given as a surface rather than as pressures.
constexpr bool HasPhreaticSurface(int bWaterPresent, int nWaterMode) {
    return bWaterPresent == 1 && nWaterMode == kWaterPhreatic;
}
