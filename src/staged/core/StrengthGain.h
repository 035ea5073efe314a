#pragma once
// Undrained shear strength gained with consolidation (the SHANSEP relation of Ladd and Foott):
//     Su = S σ'vc OCR^m, OCR = σ'p / σ'vc,
// σ'vc being the effective vertical stress reached at time t. Stresses in kPa; S and m are
// dimensionless.

#include "app/core/NumberedMessage.h"

#include <optional>
#include <span>

// Su (kPa) at a point whose effective overburden before loading is dSigmaV0, whose load added
// dDSz and where the excess pore pressure dUe remains, σ'p being dSigmaP: σ' = σ'v0 + Δσ - Ue;
// OCR = σ'p / σ' when both are above 0 and the ratio is at least 1, else 1.
double UndrainedShearStrength(double dS, double dM, double dSigmaV0, double dDSz, double dUe,
                              double dSigmaP);

// S and m of every consolidating layer among the first nLayers must not be negative (0 is
// accepted); the last layer that breaks this is named (Error No.1329).
std::optional<CCheckMessage> CheckShearStrengthInput(int nLayers, std::span<const int> consolidates,
                                                     std::span<const double> s,
                                                     std::span<const double> m);

// Whether a degree of consolidation (%) falls short of complete as the result tables write
// degrees, with two decimals: 99.998 reads 100.00 and counts as complete, 99.994 reads 99.99 and
// does not. The notes that a strength has not been gained yet keep to it, so that they never
// quote, or send the user to, a degree of 100.00 %. A value that is no number falls short of
// nothing.
bool DegreeReadsShortOfComplete(double dUPercent);
