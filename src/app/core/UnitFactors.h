#pragma once
// Display units. Values are stored in SI; a dialog shows stored value x factor and stores an
// entered value / factor. All factors are 1 in SI.

#include <span>
#include <string>
#include <string_view>

struct CUnitFactors {
    double m_dLengthFactor = 1.0;     // ft per m
    double m_dStressFactor = 1.0;     // lb/ft2 per kPa
    double m_dLineLoadFactor = 1.0;   // lb/ft per kN/m
    double m_dForceFactor = 1.0;      // lbf per kN
    double m_dUnitWeightFactor = 1.0; // lb/ft3 per kN/m3
    double m_dAreaFactor = 1.0;       // ft2 per m2 (also ft2/day per m2/day)
    double m_dMillimetreFactor = 1.0; // in per mm
};

// Fills the factors for the unit system: 0 is SI, any other value English.
void SetUnitFactors(CUnitFactors& factors, int nUnits);
// The factors of the unit system, as SetUnitFactors fills them.
CUnitFactors UnitFactorsOf(int nUnits);

// The SI value of a value an editor shows in display units as dShown: that of the stored values
// which shows as it (the same number, or the same 15 significant digits an edit shows), so that a
// value shown and given back unchanged is stored as it was (dividing by the factor again can
// differ in the last bit), else dShown / dFactor.
double StoredValue(double dShown, double dFactor, std::span<const double> stored);

// A unit label in the form the project asks for. The label is written in the caret form
// ("lb/ft^2"); with bCaretUnitLabels 0 the powers become superscripts after a blank
// ("lb/ft ²"), with any other value the caret form is kept.
std::string UnitLabel(std::string_view caretForm, int bCaretUnitLabels);
