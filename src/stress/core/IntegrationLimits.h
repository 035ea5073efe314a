#pragma once
// How far one stress integration may go, whatever the project holds. The strips of a loaded
// area and the rectangles of a row are counted as they are laid out; genuine projects stay far
// below these counts (the strips grow with the distance from the point, so a footprint of
// 20,000 km takes a few thousand), so only values that the run's checks missed can reach them.
// A point whose integration reaches one gets NaN for all its stresses: every run refuses such a
// point with a message (StressPreflight.h) rather than show a number from a cut-off sum.

#include <limits>

inline constexpr int kMaxStrips = 1000000;        // strips of one loaded area
inline constexpr int kMaxRowRectangles = 1 << 22; // rectangles of one row (about 4 million)
inline constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();
