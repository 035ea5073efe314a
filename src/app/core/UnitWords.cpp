#include "app/core/UnitWords.h"

#include "app/core/UnitFactors.h"

#include <charconv>

std::string ScreenLengthLabel(int nUnits) {
    return nUnits == 0 ? "[ m ]" : "[ ft ]";
}

std::string ScreenStressUnit(int nUnits, int bCaretUnitLabels) {
    // On screen -1 asks for the superscript as 0 does.
    return nUnits == 0 ? "kPa"
                       : UnitLabel("lb/ft^2", bCaretUnitLabels == -1 ? 0 : bCaretUnitLabels);
}

std::string ScreenStressLabel(int nUnits, int bCaretUnitLabels) {
    return "[ " + ScreenStressUnit(nUnits, bCaretUnitLabels) + " ]";
}

std::string SpacedStressLabel(int nUnits, int bCaretUnitLabels) {
    return nUnits == 0 ? "[ kPa ]" : "[ " + UnitLabel("lb / ft^2", bCaretUnitLabels) + " ]";
}

std::string UnitWeightLabel(int nUnits, int bCaretUnitLabels) {
    return "[" + UnitLabel(nUnits != 0 ? "lb/ft^3" : "kN/m^3", bCaretUnitLabels) + "]";
}

std::string CursorReadout(const char* pszAxis, double dValue, int nUnits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, dValue, std::chars_format::fixed, 2);
    std::string s(pszAxis);
    s += " = ";
    s.append(buffer, result.ptr);
    s += nUnits != 0 ? " ft." : " m.";
    return s;
}
