#pragma once
// Section-geometry helpers that are not methods of CVeldoApp (those are declared in VeldoApp.h
// and defined in SectionGeometry.cpp): the embankment outline that every drawing and surcharge
// profile reads, and the footprint update of the input-data menu. Lengths in m.

class CVeldoApp;

// Radians per degree for the slopes and view angles the user types: the factor the program has
// always converted with, 3.1415926535 / 180, so that stored sections keep their exact figures.
inline constexpr double kRadiansPerDegree = 0.017453292519444445;

// The merges of the boundaries take abscissae strictly between -kMergeLimit and kMergeLimit (m).
// A foundation merge that finds a single abscissa adds kMergeLimit as its second entry: an end
// for the lines to run to, no point of the section.
inline constexpr double kMergeLimit = 10000000.0;

// Elevation (m) of the upper boundary of foundation layer nBoundary at x (0 the ground
// surface), linear between the merged abscissae; at a merged abscissa the node's elevation.
// Outside the merged list the end segment is extended.
double GetBoundaryElevation(const CVeldoApp& app, double x, int nBoundary);
// The same on theApp.
double GetBoundaryElevation(double x, int nBoundary);

// End-slope tangent of the approximate 3D embankment from m_dEmbEndSlopeAngle (degrees):
// 0.0002 up to 0.01 degrees, 57300 from 89.999 degrees on, else the tangent.
double EndSlopeTangent(double dAngle);

// Elevation (m) of the upper boundary of embankment layer nLayer (0-based) at x: linear on the
// merged embankment grid, ramping to m_dRefZ between the layer's left end X1 and the first
// merged abscissa and between the last one and its right end X2; m_dRefZ outside [X1, X2].
// Only the 100th merged slot starts the right ramp: padding slots repeat the last real
// elevation, so the outline stays flat from the last real abscissa to X2 unless all 100 slots
// are real. Reads app only.
double EmbankLayerTopElevationAt(const CVeldoApp& app, double x, int nLayer);
// The same on theApp.
double EmbankLayerTopElevationAt(double x, int nLayer);

// Recomputes where each of the 20 embankment layers meets the committed ground line
// (m_dEmbZ1, m_dEmbZ2) and marks its ground nodes. For footings and approximate 3D the ground
// row of the merged foundation grid is first made level at its entry 1. The search runs in the
// calling dialog's display units (dLengthFactor times m), so its 0.00001 guard applies to display
// units; the elevations are interpolated and stored in m, the same in either unit system.
void UpdateFootprintNodes(CVeldoApp& app, double dLengthFactor);
