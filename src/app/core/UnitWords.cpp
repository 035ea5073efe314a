/*
 * Gives the unit word of each EUnit in SI or English and builds from it the labels and readout
 * endings the dialogs show. Each word is written in caret form: UnitLabel turns powers into a
 * blank and a superscript, TightUnitText into a superscript with no blank. SpacedSlashes and
 * Bracketed add spacing and brackets. nUnits 0 is SI and any other value English, as in
 * UnitFactors.
 */
#include "app/core/UnitWords.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"

#include <utility>

std::string_view UnitWord(EUnit unit, int nUnits) {
    const bool bSi = nUnits == 0;
    switch (unit) {
    case EUnit::Length:
        return bSi ? "m" : "ft";
    case EUnit::Millimetre:
        return bSi ? "mm" : "inch";
    case EUnit::Stress:
        return bSi ? "kPa" : "lb/ft^2";
    case EUnit::StressKn:
        return bSi ? "kN/m^2" : "lb/ft^2";
    case EUnit::UnitWeight:
        return bSi ? "kN/m^3" : "lb/ft^3";
    case EUnit::Consolidation:
        return bSi ? "m^2/day" : "ft^2/day";
    case EUnit::ConsolidationPanel:
        return bSi ? "m^2 / day" : "ft^2/day";
    case EUnit::Permeability:
        return bSi ? "m/day" : "ft/day";
    case EUnit::DischargeCapacity:
        return bSi ? "m^3/day" : "ft^3/day";
    case EUnit::Volume:
        return bSi ? "m^3" : "ft^3";
    }
    // Reached only for a value outside the listed enumerators; the empty word then gives empty
    // labels.
    return {};
}

std::string UnitText(EUnit unit, int nUnits, int bCaretUnitLabels) {
    return UnitLabel(UnitWord(unit, nUnits), bCaretUnitLabels);
}

std::string SpacedSlashes(std::string_view word) {
    std::string s;
    for (const char c : word) {
        // "lb/ft^2" becomes "lb / ft^2", and the caret is left for UnitLabel to handle afterwards.
        if (c == '/')
            s += " / ";
        else
            s += c;
    }
    return s;
}

std::string Bracketed(std::string_view word, bool bSpaced) {
    const char* pszBlank = bSpaced ? " " : "";
    // With bSpaced, "m" gives "[ m ]"; without it, "[m]".
    return std::string("[") + pszBlank + std::string(word) + pszBlank + "]";
}

std::string LengthSentenceEnd(int nUnits) {
    return " " + std::string(UnitWord(EUnit::Length, nUnits)) + ".";
}

std::string ScreenLengthLabel(int nUnits) {
    return Bracketed(UnitWord(EUnit::Length, nUnits), true);
}

std::string ScreenStressUnit(int nUnits, int bCaretUnitLabels) {
    // On screen -1 asks for the superscript as 0 does.
    return UnitText(EUnit::Stress, nUnits, bCaretUnitLabels == -1 ? 0 : bCaretUnitLabels);
}

std::string ScreenStressLabel(int nUnits, int bCaretUnitLabels) {
    return Bracketed(ScreenStressUnit(nUnits, bCaretUnitLabels), true);
}

std::string SpacedStressLabel(int nUnits, int bCaretUnitLabels) {
    // The slashes are spaced before UnitLabel runs, so English with superscripts gives "[ lb / ft
    // ² ]".
    return Bracketed(UnitLabel(SpacedSlashes(UnitWord(EUnit::Stress, nUnits)), bCaretUnitLabels),
                     true);
}

std::string UnitWeightLabel(int nUnits, int bCaretUnitLabels) {
    return Bracketed(UnitText(EUnit::UnitWeight, nUnits, bCaretUnitLabels), false);
}

std::string CursorReadout(const char* pszAxis, double dValue, int nUnits) {
    // The length word and a full stop end the readout, as in "X = <value> ft.".
    return std::string(pszAxis) + " = " + FixedText(dValue, 2) + LengthSentenceEnd(nUnits);
}

std::string StressReadoutEnd(int nUnits, int bCaretUnitLabels, bool bSpaced) {
    // SI ends with "kPa." and a full stop; English ends without one, with its label spaced or
    // tight as asked.
    if (nUnits == 0)
        return " " + std::string(UnitWord(EUnit::Stress, nUnits)) + ".";
    if (bSpaced)
        return " " + SpacedSlashes(UnitText(EUnit::Stress, nUnits, bCaretUnitLabels));
    return " " + TightUnitText(EUnit::Stress, nUnits, bCaretUnitLabels);
}

std::string TightUnitText(EUnit unit, int nUnits, int bCaretUnitLabels) {
    std::string sWord(UnitWord(unit, nUnits));
    // Any nonzero value keeps the caret form, -1 included, since only ScreenStressUnit maps -1 to
    // 0.
    if (bCaretUnitLabels == 0) {
        for (const auto& [pszCaret, pszSuperscript] :
             {std::pair{"^2", "\u00b2"}, {"^3", "\u00b3"}}) {
            if (const std::size_t n = sWord.find(pszCaret); n != std::string::npos) {
                // Only the first occurrence of each power is replaced: "m^2/day" becomes "m²/day"
                // with no blank before the superscript.
                sWord.replace(n, 2, pszSuperscript);
            }
        }
    }
    return sWord;
}
