#pragma once
// One-dimensional consolidation strain of a soil element (Terzaghi), shared by the ultimate
// settlement, time-rate and stage runs.

#include <cmath>

// Vertical strain (dimensionless, before the division by 1 + e0) of an element loaded from the
// effective stress dSigmaO to dSigmaF, with preconsolidation stress dSigmaP (all kPa, σ'o and
// σ'f above 0). Normally consolidated: Cc log10(σ'f/σ'o). Over-consolidated: Cr log10(σ'f/σ'o)
// while σ'f <= σ'p, else Cr log10(σ'p/σ'o) + Cc log10(σ'f/σ'p). One flag decides both the
// recompression and the virgin branch: mixing the flag of a layer with that of its sub-layer
// would add a recompression term to a normally consolidated strain.
inline double ConsolidationStrain(double dCc, double dCr, bool bOverConsolidated, double dSigmaO,
                                  double dSigmaP, double dSigmaF) {
    if (!bOverConsolidated)
        return dCc * std::log10(dSigmaF / dSigmaO);
    if (dSigmaF <= dSigmaP)
        return dCr * std::log10(dSigmaF / dSigmaO);
    return dCr * std::log10(dSigmaP / dSigmaO) + dCc * std::log10(dSigmaF / dSigmaP);
}

// Settlement (m) of a slice dThickness m thick under strain dStrain: dThickness ε / (1 + e0),
// or dThickness ε when e0 is not given (the input Cc and Cr then already hold Cc / (1 + e0)).
inline double SliceSettlement(double dThickness, double dStrain, double dE0, bool bE0NotGiven) {
    return bE0NotGiven ? dThickness * dStrain : dThickness * dStrain / (1.0 + dE0);
}
