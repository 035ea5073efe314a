#pragma once
// What the drain input dialogs refuse or warn about, in the order they show it, and the factors
// they store. The drain input dialog works in display units; these checks take SI values
// (lengths in m, ch and Cv in m2/day). Pure functions of their arguments.

#include "staged/core/DrainFactors.h"

#include <optional>
#include <span>

// F(n) as the drain input's OK stores it: refused for a dw not above 0 (never computed, Error
// No.1305) and for an ln(D/dw) not above 3/4 or undefined, a D not above 0 included (Error
// No.1302).
CDrainValue DrainSpacingFactorToStore(double dDiameter, double dDw);

// What the drain input tells the user once the dw dialog has closed, for the diameter D of the
// pattern and the dw then stored: dw not above 0 (Error No.1305), D/dw not above 0 (Error
// No.1303), ln(D/dw) not above 3/4 (Warning No.1302, for information only).
std::optional<CCheckMessage> SpacingFactorNotice(double dDiameter, double dDw);

// The drain input's OK, after the dw dialog has been opened once: F(n) to store, or the first
// refusal: a D that is not a number up to 1,000 m (CheckInfluenceDiameter), F(n)
// (DrainSpacingFactorToStore), D below 0.15 m (Error No.1301 in the units of nUnits), Fs below 0
// (Warning No.1302), then F(n) and Fs as the runs take them (CheckDrainFactor).
CDrainValue CheckPvdInput(double dDiameter, double dDw, double dFs, int nUnits);

// A foundation layer's row of the drain grid.
struct CPvdLayerInput {
    int bConsolidates = 0;
    double dCv = 0.0; // m2/day
    double dCh = 0.0; // m2/day
    int bDrains = 0;  // drains pass through the layer
};
// The first value of the drain grid that the drain input refuses at OK: for the consolidating
// layers, Cv not above 0 (Error No.1900, as the consolidation data refuses it), then ch as the
// runs refuse it (CheckLayerCh), worded in units; a ch that is no number (its cell held none)
// is refused as below 0 wherever it stands, as the drain input cannot store it.
struct CPvdLayerFault {
    int m_nLayer = 0;   // 0-based
    bool m_bCh = false; // the fault is ch's, otherwise Cv's
    CCheckMessage m_message;
};
std::optional<CPvdLayerFault> CheckPvdLayers(std::span<const CPvdLayerInput> layers,
                                             const CMessageUnits& units);

// ---- Checks that the runs' preflight and the drain dialogs share, so that a value the dialogs
// take is one the runs take, refused with the same message.

// Besides these: F(n) and Fs by CheckDrainFactor, a, b and the typed dw by CheckDrainDimensions
// (DrainFactors.h).

// The Fr' data a run reads (CheckDrainFactor): the fraction of F(n) with method 0, the two
// coefficients (1/m2) of kh/qw with any other.
std::optional<CCheckMessage> CheckDrainResistanceData(int nFrMethod, double dFraction,
                                                      double dCoefOneWay, double dCoefTwoWay);
// ch (m2/day) of foundation layer nLayer (1-based): below 0 or not a number, Error No.1900;
// above kMaxCh, Error No.2166 worded in units.
std::optional<CCheckMessage> CheckCh(int nLayer, double dCh, const CMessageUnits& units);
// ch of foundation layer nLayer (1-based) as a run reads it: only a consolidating layer that
// drains pass through has its ch read, and checked by CheckCh; any other ch is taken.
std::optional<CCheckMessage> CheckLayerCh(int nLayer, const CPvdLayerInput& layer,
                                          const CMessageUnits& units);
// dw (m) in use beyond 1,000 m: Error No.2167 in the units of nUnits. A dw of 0 is one never
// computed, which F(n) refuses in its own words.
std::optional<CCheckMessage> CheckDrainDiameterRange(double dDw, int nUnits);

// Fs below 0 (or undefined): Warning No.1302. The drain input warns about it after the Fs dialog
// and refuses it at OK.
std::optional<CCheckMessage> CheckSmearFactor(double dFs);

// The dw dialog's OK, once a, b and dw are stored: a D over dw not above 0 (Error No.1212).
std::optional<CCheckMessage> CheckDiameterOverDw(double dDiameter, double dDw);

// The Fs dialog's OK: the typed Fs below 0 (Warning No.1311) and kh/ks below 1 (Warning
// No.1312) whatever the method, then what SmearFactor refuses in the method chosen.
std::optional<CCheckMessage> CheckSmearInput(int nMethod, double dFsEntered, double dKhOverKs,
                                             double dMandrelDiameter, double dDsOverDm, double dDw);
