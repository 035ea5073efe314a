#include "app/core/UnitFactors.h"

void SetUnitFactors(CUnitFactors& factors, int nUnits) {
    if (nUnits == 0) {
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
            label += caretForm[i + 1] == '2' ? " \u00B2" : " \u00B3";
            ++i;
        } else {
            label += caretForm[i];
        }
    }
    return label;
}

double StoredValue(double dShown, double dFactor, std::span<const double> stored) {
    for (const double dStored : stored) {
        if (dStored * dFactor == dShown)
            return dStored;
    }
    return dShown / dFactor;
}
