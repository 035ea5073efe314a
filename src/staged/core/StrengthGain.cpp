/*
 * Computes the undrained shear strength at a point from the effective stress it has reached,
 * checks the strength parameters of consolidating layers, and decides whether a degree of
 * consolidation falls short of 100 % once it is written to two decimals. The three functions share
 * no state and can be called in any order.
 */
#include "staged/core/StrengthGain.h"

#include "app/core/NumberText.h"
#include "staged/core/StagedMessages.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

double UndrainedShearStrength(double dS, double dM, double dSigmaV0, double dDSz, double dUe,
                              double dSigmaP) {
    // A load increment raises the effective stress and the excess pressure still present lowers
    // it: 50 + 30 - 20 gives 60 kPa.
    const double dSigma = dSigmaV0 + dDSz - dUe;
    double dOcr = 1.0;
    // Stresses not above 0, or a ratio under 1, leave OCR at 1. For example, σ'p 90 over σ' 60
    // gives OCR 1.5.
    if (dSigmaP > 0.0 && dSigma > 0.0 && dSigmaP / dSigma >= 1.0)
        dOcr = dSigmaP / dSigma;
    return dS * dSigma * std::pow(dOcr, dM);
}

std::optional<CCheckMessage> CheckShearStrengthInput(int nLayers, std::span<const int> consolidates,
                                                     std::span<const double> s,
                                                     std::span<const double> m) {
    int nBadLayer = 0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(nLayers) && j < consolidates.size(); ++j)
        if (consolidates[j] == 1 && (s[j] < 0.0 || m[j] < 0.0))
            nBadLayer = static_cast<int>(j) + 1;
    if (nBadLayer == 0)
        return std::nullopt;
    return NumberedMessage(CStagedMessage::ShearInput, {nBadLayer});
}

bool DegreeReadsShortOfComplete(double dUPercent) {
    // Decided on the figure itself, so that the rule and the degree shown cannot disagree at the
    // edge of rounding.
    const std::string sFigure = FixedText(dUPercent, 2);
    double dFigure = 0.0;
    const auto result = std::from_chars(sFigure.data(), sFigure.data() + sFigure.size(), dFigure);
    return result.ec == std::errc() && dFigure < 100.0;
}
