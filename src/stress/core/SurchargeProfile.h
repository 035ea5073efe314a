#pragma once
// The surcharge profile that the stress dialog draws: the embankment's surcharge sampled along
// the footprint (X-Z view) or along the crest and its end slopes (Y-Z view), with its maximum
// and its length-weighted mean, the equivalent uniform surcharge. For display only; the
// engines integrate the surcharge themselves.
//
// Samples are 2.5 % of the distance from a reference point below the section apart, closest
// near it, at least 5 cm.

#include <array>

class CVeldoApp;

inline constexpr int kSurchargeSamples = 265;

struct CSurchargeProfile {
    // Abscissa of each sample (X or Y, m): entry 0 is -1,000,000, entries without a sample
    // 1,000,000; the entry after the last sample holds the far end.
    std::array<double, kSurchargeSamples> dPos{};
    // Surcharge of each sample (kPa); entry 0 and entries without a sample 0.
    std::array<double, kSurchargeSamples> dValue{};
    double dMax = -1.0; // largest sampled surcharge (kPa), -1 before any sample
    double dMean = 0.0; // length-weighted mean (kPa), 0 for a footprint under 1 mm
    int nSamples = 0;   // samples taken, also those beyond the 264 stored
};

// Along X over the footprint of the embankment, from the reference point (xRef, zRef) in m.
CSurchargeProfile ComputeSurchargeDiagramX(const CVeldoApp& app, double xRef, double zRef);
// Along Y over the approximate 3D embankment at X = xSection (m), from (yRef, zRef) in m.
CSurchargeProfile ComputeSurchargeDiagramY(const CVeldoApp& app, double xSection, double yRef,
                                           double zRef);
