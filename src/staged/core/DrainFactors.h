#pragma once
// Radial consolidation towards prefabricated vertical drains (Hansbo's solution for a drain with
// smear and well resistance): the diameter of the cylinder of influence, the equivalent drain
// diameter of a band drain, the factors F(n), Fs and Fr' and the average degree of consolidation
// by horizontal drainage they give,
//     Uh = 1 - exp(-8 ch t / (D² (F(n) + Fs + Fr'))).
// Pure functions of their arguments. Lengths in m, ch in m2/day, kh in m/day, qw in m3/day,
// times in days, degrees in %. A function that could only give an infinite or undefined value
// refuses its input with the numbered message the drain dialogs show instead.

#include "app/core/NumberedMessage.h"

#include <optional>

// A computed factor, or the message that refuses its input (the value is then 0).
struct CDrainValue {
    double m_dValue = 0.0;
    std::optional<CCheckMessage> m_message;
};

// What the drains may measure: D up to 1,000 m, the drain's sizes a, b and dw above 0 and up to
// 1,000 m, F(n), Fs and the Fr' data within ±1,000,000, ch up to 1,000,000 m2/day.
inline constexpr double kMinInfluenceDiameter = 0.15;   // m
inline constexpr double kMaxInfluenceDiameter = 1000.0; // m
inline constexpr double kMaxDrainSize = 1000.0;         // m
inline constexpr double kMaxDrainFactor = 1.0e6;
inline constexpr double kMaxCh = 1.0e6; // m2/day

// F(n), Fs or an Fr' datum that is not a value from -1,000,000 to 1,000,000: Error No.2165.
std::optional<CCheckMessage> CheckDrainFactor(double dFactor);

// D = 1.13 S for the square pattern (0), 1.05 S for the triangular one (any other pattern).
double InfluenceDiameter(int nPattern, double dSpacing);
// D (m) below 0.15 m cannot take drains (Error No.1301, worded in the units of nUnits); one that
// is not a finite value up to 1,000 m, from a spacing beyond reason, is refused with Error
// No.2164.
std::optional<CCheckMessage> CheckInfluenceDiameter(double dDiameter, int nUnits);

// Equivalent diameter dw of a band drain a wide and b thick: method 0 2(a+b)/π (as (a+b) times
// 0.6366197730950255), method 1 (a+b)/2, method 2 the typed dDwEntered.
double EquivalentDrainDiameter(int nMethod, double dWidth, double dThickness, double dDwEntered);
// a, b and the typed dw (m) must all be above 0, whatever the method (Error No.1211), and
// finite values up to 1,000 m (Error No.2167, worded in the units of nUnits).
std::optional<CCheckMessage> CheckDrainDimensions(double dWidth, double dThickness,
                                                  double dDwEntered, int nUnits);
// Error No.2167 for a drain size dSize (m), worded in the units of nUnits.
CCheckMessage DrainSizeRangeMessage(double dSize, int nUnits);

// Drain spacing factor F(n) = ln(D/dw) - 0.75. Refused: dw not above 0 (never computed, Error
// No.1305), D/dw not above 0 (Error No.1303), ln(D/dw) not above 3/4 (Error No.1302).
CDrainValue DrainSpacingFactor(double dDiameter, double dDw);

// Smear factor Fs: the typed dFsEntered (method 0), or from the smear zone (method 1):
// ln(ds/dw) (kh/ks - 1) with ds = (ds/dm) dm, dm being the mandrel's equivalent diameter.
// Refused in method 1: dw not above 0 (Error No.1305), ds/dw not above 0 (Warning No.1313); in
// either method an Fs that is not a finite value within ±1,000,000 (Error No.2165). A negative
// Fs is a value, not a refusal: the dialogs warn about it.
CDrainValue SmearFactor(int nMethod, double dFsEntered, double dKhOverKs, double dMandrelDiameter,
                        double dDsOverDm, double dDw);

// Coefficients (1/m2) of the layer-averaged drain resistance Fr' = l² coefficient: one-way
// (2/3) π kh / qw and two-way (1/6) π kh / qw.
struct CDrainResistanceCoefficients {
    double m_dOneWay = 0.0;
    double m_dTwoWay = 0.0;
    std::optional<CCheckMessage> m_message;
};
// Refused (Error No.1302): qw not above 0 or kh below 0.
CDrainResistanceCoefficients DrainResistanceCoefficients(double dKh, double dQw);

// Fr' of a layer dLayerThickness thick: method 0 dFraction F(n); otherwise l² times the two-way
// coefficient for a layer drained at top and bottom (nDrainage 0), the one-way one otherwise.
double DrainResistance(int nFrMethod, double dFraction, double dFn, int nDrainage,
                       double dLayerThickness, double dCoefOneWay, double dCoefTwoWay);

// Uh (%) after dDays days: 100 (1 - exp(-8 ch t / (D² F))), F = F(n) + Fs + Fr'. Refused: ch
// below 0 (Error No.1900 naming nLayer, 1-based), t below 0 (Error No.2004), D not above 0
// (Error No.1301), F not a finite value above 0 (Error No.1302).
CDrainValue RadialConsolidationDegree(double dCh, double dDays, double dDiameter, double dTotalF,
                                      int nLayer, int nUnits);

// Combined degree (%) of vertical degree dUv and radial degree dUh (%):
// 100 (1 - (1 - 0.01 Uv)(1 - 0.01 Uh)).
double CombinedConsolidationDegree(double dUv, double dUh);

// The average degree (%) counted as complete consolidation in staged construction with drains
// may lie from 60 to 100; a stored value below 60 is replaced by 99 when it is edited.
inline constexpr double kDefaultCompleteConsolidation = 99.0;
bool CompleteConsolidationValid(double dUave);
double CompleteConsolidationForEditing(double dStored);
