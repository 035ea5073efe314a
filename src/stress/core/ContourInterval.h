#pragma once
// The contour interval of a stress component after a grid run: about a twentieth of the
// component's largest absolute value, taken from a fixed ladder of round intervals in the
// display units, so that the twenty band colours cover the range.

// Contour interval (kPa) for a component whose largest absolute value is dMaxAbs (kPa), with
// dStressFactor the display units per kPa (1 in SI, lb/ft² per kPa in English units).
double ChooseContourInterval(double dMaxAbs, double dStressFactor);

// The components a grid run draws as colour bands: the eight stress increments and maximum
// shears, then the overburden stress and the pore water pressure (indices 0..9 of the engine's
// order). Each has its own interval: the overburden grows with depth to many times the largest
// increment, and banding it with an increment's interval would paint most of the grid in the top
// colour.
inline constexpr int kContouredComponents = 10;
