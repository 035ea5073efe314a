/*
 * Fills the display-unit factors for SI or English units, rewrites caret unit labels with
 * superscripts, and maps a shown value back to its stored SI value. StoredValue compares values in
 * the 15-digit form that edits show, so an unchanged English value goes back as the exact stored
 * double.
 */
#include "app/core/UnitFactors.h"

#include <charconv>
#include <string>

void SetUnitFactors(CUnitFactors& factors, int nUnits) {
    if (nUnits == 0) {
        // Resetting to the default factors of 1 means switching back from English leaves no factor
        // behind.
        factors = CUnitFactors{};
        return;
    }
    factors.m_dLengthFactor = 3.28084;
    factors.m_dStressFactor = 20.8846;
    factors.m_dLineLoadFactor = 68.519;
    factors.m_dForceFactor = 224.8;
    factors.m_dUnitWeightFactor = 6.365627;
    factors.m_dAreaFactor = 10.763911;
    factors.m_dMillimetreFactor = 0.0393701;
}

CUnitFactors UnitFactorsOf(int nUnits) {
    CUnitFactors factors;
    SetUnitFactors(factors, nUnits);
    return factors;
}

std::string UnitLabel(std::string_view caretForm, int bCaretUnitLabels) {
    if (bCaretUnitLabels != 0)
        return std::string(caretForm);
    std::string label;
    for (std::size_t i = 0; i < caretForm.size(); ++i) {
        if (caretForm[i] == '^' && i + 1 < caretForm.size() &&
            (caretForm[i + 1] == '2' || caretForm[i + 1] == '3')) {
            // Only ^2 and ^3 change: "lb/ft^2" becomes "lb/ft ²", while a caret before any other
            // character, or at the end, stays as written.
            label += caretForm[i + 1] == '2' ? " \u00B2" : " \u00B3";
            ++i;
        } else {
            label += caretForm[i];
        }
    }
    return label;
}

namespace {

// A number as an edit shows it, to 15 significant digits.
std::string ShownDigits(double dValue) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, dValue, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

} // namespace

double StoredValue(double dShown, double dFactor, std::span<const double> stored) {
    for (const double dStored : stored) {
        const double dStoredShown = dStored * dFactor;
        // The exact product is tried first, then the 15-digit text. The first stored value that
        // matches wins, and with no match the shown value is divided afresh.
        if (dStoredShown == dShown || ShownDigits(dStoredShown) == ShownDigits(dShown))
            return dStored;
    }
    return dShown / dFactor;
}
