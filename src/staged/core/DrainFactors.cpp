/*
 * Computes the vertical-drain factors as free functions: checks return an optional message, and
 * formulas that can fail return a CDrainValue whose value is 0 when refused. A caller builds D
 * from the spacing and dw from the band's sizes, then F(n) from D and dw and Fs from dw, adds Fr'
 * and passes the total to RadialConsolidationDegree. Range tests are written as negated
 * comparisons, so a NaN input fails them and is refused rather than passed on.
 */
#include "staged/core/DrainFactors.h"

#include "staged/core/StagedMessages.h"

#include <cmath>

namespace {

CDrainValue Refused(CCheckMessage message) {
    return CDrainValue{0.0, std::move(message)};
}

// Error No.1301, its limit worded in m (nUnits 0) or in ft.
CCheckMessage InfluenceDiameterMessage(int nUnits) {
    return NumberedMessage(nUnits == 0 ? CStagedMessage::InfluenceDiameterMetric
                                       : CStagedMessage::InfluenceDiameterFeet);
}

// NaN fails the first test and +infinity the second.
bool PositiveFinite(double dValue) {
    return dValue > 0.0 && std::isfinite(dValue);
}

} // namespace

CCheckMessage DrainSizeRangeMessage(double dSize, int nUnits) {
    // The size and the 0 to 1,000 m range are converted to the display units of nUnits.
    const CMessageUnits units(nUnits, 0);
    return NumberedMessage(CStagedMessage::DrainSizeRange,
                           {units.Length(dSize), units.Length(0.0), units.Length(kMaxDrainSize)});
}

std::optional<CCheckMessage> CheckDrainFactor(double dFactor) {
    // ±infinity exceed the bound and NaN fails the comparison, so both are refused.
    if (!(std::abs(dFactor) <= kMaxDrainFactor))
        return NumberedMessage(CStagedMessage::DrainFactorRange, {MessageFactor(dFactor)});
    return std::nullopt;
}

double InfluenceDiameter(int nPattern, double dSpacing) {
    // A 1.5 m square spacing gives D = 1.695 m; 1.5 m triangular gives 1.575 m.
    return nPattern == 0 ? dSpacing * 1.13 : dSpacing * 1.05;
}

std::optional<CCheckMessage> CheckInfluenceDiameter(double dDiameter, int nUnits) {
    // NaN fails this test and gets the 1301 message; +infinity passes it and gets the range
    // message.
    if (!(dDiameter >= kMinInfluenceDiameter))
        return InfluenceDiameterMessage(nUnits);
    if (!(dDiameter <= kMaxInfluenceDiameter)) {
        const CMessageUnits units(nUnits, 0);
        return NumberedMessage(CStagedMessage::InfluenceDiameterRange,
                               {units.Length(dDiameter), units.Length(kMinInfluenceDiameter),
                                units.Length(kMaxInfluenceDiameter)});
    }
    return std::nullopt;
}

double EquivalentDrainDiameter(int nMethod, double dWidth, double dThickness, double dDwEntered) {
    // A 0.1 m by 0.004 m band gives 0.104 × 0.6366 ≈ 0.0662 m; method 1 gives 0.052 m.
    if (nMethod == 0)
        return (dWidth + dThickness) * 0.6366197730950255;
    if (nMethod == 1)
        return (dWidth + dThickness) * 0.5;
    // Any method other than 0 or 1 returns the typed value.
    return dDwEntered;
}

std::optional<CCheckMessage> CheckDrainDimensions(double dWidth, double dThickness,
                                                  double dDwEntered, int nUnits) {
    if (!(dDwEntered > 0.0) || !(dWidth > 0.0) || !(dThickness > 0.0))
        return NumberedMessage(CStagedMessage::DrainDimensions);
    // The first size out of range, in this order, is the one named in the message.
    for (const double dSize : {dWidth, dThickness, dDwEntered})
        if (!(dSize <= kMaxDrainSize))
            return DrainSizeRangeMessage(dSize, nUnits);
    return std::nullopt;
}

CDrainValue DrainSpacingFactor(double dDiameter, double dDw) {
    if (!PositiveFinite(dDw))
        return Refused(NumberedMessage(CStagedMessage::DrainDiameter));
    const double dRatio = dDiameter / dDw;
    // A zero or NaN D fails here; a very small dw can make the ratio infinite, which also fails.
    if (!(dRatio > 0.0) || !std::isfinite(dRatio))
        return Refused(NumberedMessage(CStagedMessage::DiameterRatio));
    const double dLn = std::log(dRatio);
    // D 1.13 m and dw 0.066 m give ln(17.1) ≈ 2.84 and F(n) ≈ 2.09; the 0.75 bound keeps F(n)
    // above 0.
    if (!(dLn > 0.75))
        return Refused(NumberedMessage(CStagedMessage::SpacingFactor, {dLn}));
    return CDrainValue{dLn - 0.75, std::nullopt};
}

CDrainValue SmearFactor(int nMethod, double dFsEntered, double dKhOverKs, double dMandrelDiameter,
                        double dDsOverDm, double dDw) {
    double dFs = dFsEntered;
    // Any method other than 0 computes Fs from the smear zone.
    if (nMethod != 0) {
        if (!PositiveFinite(dDw))
            return Refused(NumberedMessage(CStagedMessage::DrainDiameter));
        const double dSmearRatio = dDsOverDm * dMandrelDiameter / dDw;
        if (!PositiveFinite(dSmearRatio))
            return Refused(NumberedMessage(CStagedMessage::SmearData));
        // ds/dm 2, dm 0.1 m, dw 0.066 m and kh/ks 3 give ln(3.03) × 2 ≈ 2.22; a ratio or kh/ks
        // below 1 makes Fs negative, which is kept.
        dFs = std::log(dSmearRatio) * (dKhOverKs - 1.0);
    }
    // The typed Fs of method 0 goes through the same range check.
    if (auto message = CheckDrainFactor(dFs))
        return Refused(*message);
    return CDrainValue{dFs, std::nullopt};
}

CDrainResistanceCoefficients DrainResistanceCoefficients(double dKh, double dQw) {
    // A NaN kh fails kh >= 0; on refusal both coefficients are 0.
    if (!PositiveFinite(dQw) || !(dKh >= 0.0) || !std::isfinite(dKh))
        return CDrainResistanceCoefficients{0.0, 0.0,
                                            NumberedMessage(CStagedMessage::DischargeCapacity)};
    // kh 0.0001 m/day and qw 100 m3/day give about 2.09e-6 one-way and 5.24e-7 two-way per m².
    const double c = dKh * 3.1415926535;
    return CDrainResistanceCoefficients{c * 0.6666666666666666 / dQw, c * 0.16666666666666666 / dQw,
                                        std::nullopt};
}

double DrainResistance(int nFrMethod, double dFraction, double dFn, int nDrainage,
                       double dLayerThickness, double dCoefOneWay, double dCoefTwoWay) {
    if (nFrMethod == 0)
        return dFn * dFraction;
    const double l = dLayerThickness;
    // nDrainage 1 and 2 both take the one-way coefficient; a 10 m layer drained at both ends with
    // 5.24e-7 gives Fr' ≈ 5.2e-5.
    return l * l * (nDrainage == 0 ? dCoefTwoWay : dCoefOneWay);
}

CDrainValue RadialConsolidationDegree(double dCh, double dDays, double dDiameter, double dTotalF,
                                      int nLayer, int nUnits) {
    // Checks run in this order and the first failure is returned; t = 0 passes and gives Uh 0.
    if (!(dCh >= 0.0) || !std::isfinite(dCh))
        return Refused(NumberedMessage(CStagedMessage::Ch, {nLayer}));
    if (!(dDays >= 0.0) || !std::isfinite(dDays))
        return Refused(NumberedMessage(CStagedMessage::Days));
    if (!PositiveFinite(dDiameter))
        return Refused(InfluenceDiameterMessage(nUnits));
    if (!PositiveFinite(dTotalF))
        return Refused(NumberedMessage(CStagedMessage::TotalDrainFactor, {dTotalF}));
    // ch 0.01 m2/day, 100 days, D 1.13 m and F 4.3 give exp(-1.457) ≈ 0.233, so Uh ≈ 76.7%.
    return CDrainValue{100.0 *
                           (1.0 - std::exp(-8.0 * dCh * dDays / (dDiameter * dDiameter * dTotalF))),
                       std::nullopt};
}

double CombinedConsolidationDegree(double dUv, double dUh) {
    // Uv 50 and Uh 80 give 100 (1 - 0.5 × 0.2) = 90.
    return 100.0 * (1.0 - (1.0 - 0.01 * dUv) * (1.0 - 0.01 * dUh));
}

bool CompleteConsolidationValid(double dUave) {
    // Both ends are inclusive; NaN fails.
    return dUave >= 60.0 && dUave <= 100.0;
}

double CompleteConsolidationForEditing(double dStored) {
    // A stored 60 is kept, and a NaN is returned as stored because NaN < 60 is false.
    return dStored < 60.0 ? kDefaultCompleteConsolidation : dStored;
}
