/*
 * Checks drain-input values and builds the messages that refuse or warn about them, on top of
 * DrainSpacingFactor, CheckDrainFactor, CheckInfluenceDiameter and the staged message table. Each
 * check returns the first message that applies, or none. CheckPvdInput chains these checks in the
 * order the OK reports them, and stops at the first refusal. DrainSpacingFactorToStore and
 * SpacingFactorNotice work out ln(D/dw) themselves only for the cases they word differently, and
 * defer to DrainSpacingFactor otherwise, so the two paths stay in step. Nothing is kept between
 * calls.
 */
#include "staged/core/DrainInputChecks.h"

#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"

#include <cmath>

CDrainValue DrainSpacingFactorToStore(double dDiameter, double dDw) {
    // DrainSpacingFactor words a D not above 0 as a ratio it cannot take the log of; the drain
    // input words it, as any spacing too small, by the log it gives.
    if (dDw > 0.0 && std::isfinite(dDw) && !(dDiameter > 0.0)) {
        // The branch needs a finite dw above 0, so a dw of 0 or NaN still reaches
        // DrainSpacingFactor and gets its refusal. With D = 0 and dw = 0.05 the log is -inf; with
        // D = -1 it is NaN. Either way the stored value is 0.
        return CDrainValue{
            0.0, NumberedMessage(CStagedMessage::SpacingFactor, {std::log(dDiameter / dDw)})};
    }
    // For a D above 0, or a dw that fails the test, both the value and the message come from
    // DrainSpacingFactor.
    return DrainSpacingFactor(dDiameter, dDw);
}

std::optional<CCheckMessage> SpacingFactorNotice(double dDiameter, double dDw) {
    // A log that merely stays at or below 3/4 only informs here; a D or dw whose ratio has no
    // log is refused as the spacing factor refuses it.
    const double dLn = std::log(dDiameter / dDw);
    // For D = 1.5 and dw = 0.75, ln 2 ≈ 0.69 gives the notice carrying 0.69. isfinite sends a D of
    // 0 (-inf) or a negative ratio (NaN) on to DrainSpacingFactor. dDw > 0 does the same for a
    // negative dw, even when D is also negative.
    if (dDw > 0.0 && std::isfinite(dLn) && dLn <= 0.75)
        return NumberedMessage(CStagedMessage::SpacingFactorNotice, {dLn});
    // Only the message is kept; the factor's value is dropped.
    return DrainSpacingFactor(dDiameter, dDw).m_message;
}

CDrainValue CheckPvdInput(double dDiameter, double dDw, double dFs, int nUnits) {
    // Every refusal carries a stored value of 0.
    auto refused = [](CCheckMessage message) { return CDrainValue{0.0, std::move(message)}; };
    // A D that no spacing of reason gives is named as such, before the F(n) it spoils.
    if (!(dDiameter <= kMaxInfluenceDiameter))
        if (auto message = CheckInfluenceDiameter(dDiameter, nUnits))
            return refused(*message);
    // !(D <= max) also puts a NaN D to CheckInfluenceDiameter first. A D that check lets pass
    // still comes here.
    CDrainValue factor = DrainSpacingFactorToStore(dDiameter, dDw);
    if (factor.m_message)
        return factor;
    // This asks again for every D, so a D below the lower limit is reported only after F(n) has
    // been accepted.
    if (auto message = CheckInfluenceDiameter(dDiameter, nUnits))
        return refused(*message);
    if (auto message = CheckSmearFactor(dFs))
        return refused(*message);
    // F(n) is range-checked before Fs.
    for (const double d : {factor.m_dValue, dFs})
        if (auto message = CheckDrainFactor(d))
            return refused(*message);
    return factor;
}

std::optional<CPvdLayerFault> CheckPvdLayers(std::span<const CPvdLayerInput> layers,
                                             const CMessageUnits& units) {
    for (std::size_t j = 0; j < layers.size(); ++j) {
        const CPvdLayerInput& layer = layers[j];
        // A layer that does not consolidate is skipped entirely, whatever its Cv and ch hold.
        if (layer.bConsolidates != 1)
            continue;
        const int nLayer = static_cast<int>(j);
        if (!(layer.dCv > 0.0) || !std::isfinite(layer.dCv))
            return CPvdLayerFault{nLayer, false, LayerCvMessage(nLayer + 1)};
        // A NaN ch goes straight to CheckCh, where !(NaN >= 0) refuses it even in a layer without
        // drains. A real ch goes through CheckLayerCh, which checks only drained layers.
        const auto chFault = std::isnan(layer.dCh) ? CheckCh(nLayer + 1, layer.dCh, units)
                                                   : CheckLayerCh(nLayer + 1, layer, units);
        if (chFault)
            return CPvdLayerFault{nLayer, true, *chFault};
    }
    return std::nullopt;
}

std::optional<CCheckMessage> CheckDrainResistanceData(int nFrMethod, double dFraction,
                                                      double dCoefOneWay, double dCoefTwoWay) {
    // Method 0 checks only the fraction. Any other method checks the one-way coefficient, then the
    // two-way one, and ignores the fraction.
    if (nFrMethod == 0)
        return CheckDrainFactor(dFraction);
    if (auto message = CheckDrainFactor(dCoefOneWay))
        return message;
    return CheckDrainFactor(dCoefTwoWay);
}

std::optional<CCheckMessage> CheckCh(int nLayer, double dCh, const CMessageUnits& units) {
    if (!(dCh >= 0.0))
        return NumberedMessage(CStagedMessage::Ch, {nLayer});
    // Infinity fails here. The message gives the value and the limits 0 and kMaxCh, each converted
    // by units.Diffusivity.
    if (!(dCh <= kMaxCh))
        return NumberedMessage(
            CStagedMessage::ChRange,
            {nLayer, units.Diffusivity(dCh), units.Diffusivity(0.0), units.Diffusivity(kMaxCh)});
    return std::nullopt;
}

std::optional<CCheckMessage> CheckLayerCh(int nLayer, const CPvdLayerInput& layer,
                                          const CMessageUnits& units) {
    if (layer.bConsolidates != 1 || layer.bDrains != 1)
        return std::nullopt;
    return CheckCh(nLayer, layer.dCh, units);
}

std::optional<CCheckMessage> CheckDrainDiameterRange(double dDw, int nUnits) {
    if (!(dDw >= 0.0 && dDw <= kMaxDrainSize))
        return DrainSizeRangeMessage(dDw, nUnits);
    return std::nullopt;
}

std::optional<CCheckMessage> CheckSmearFactor(double dFs) {
    if (!(dFs >= 0.0))
        return NumberedMessage(CStagedMessage::SmearFactorNegative, {dFs});
    return std::nullopt;
}

std::optional<CCheckMessage> CheckDiameterOverDw(double dDiameter, double dDw) {
    // A dw of 0 with D above 0 gives +inf and passes. D and dw both 0 give NaN, which is refused.
    if (!(dDiameter / dDw > 0.0))
        return NumberedMessage(CStagedMessage::DiameterOverDw);
    return std::nullopt;
}

std::optional<CCheckMessage> CheckSmearInput(int nMethod, double dFsEntered, double dKhOverKs,
                                             double dMandrelDiameter, double dDsOverDm,
                                             double dDw) {
    if (dFsEntered < 0.0)
        return NumberedMessage(CStagedMessage::FsEnteredNegative);
    if (dKhOverKs < 1.0)
        return NumberedMessage(CStagedMessage::PermeabilityRatioLow);
    // Only the message is returned; the computed Fs itself is not.
    return SmearFactor(nMethod, dFsEntered, dKhOverKs, dMandrelDiameter, dDsOverDm, dDw).m_message;
}
