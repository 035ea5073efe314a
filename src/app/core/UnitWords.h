#pragma once
// The words of the display units that dialogs, drawings, tables, exports and the report show
// beside their numbers. nUnits 0 is SI, any other value English; bCaretUnitLabels is the
// project's caret flag (UnitLabel, UnitFactors.h). Every choice between an SI and an English
// word is made here, so a caption elsewhere only says which quantity it shows and how it
// frames the word.

#include <string>
#include <string_view>

// The quantities shown with a unit.
enum class EUnit {
    Length,             // "m" / "ft"
    Millimetre,         // "mm" / "inch": drain sizes and wells
    Stress,             // "kPa" / "lb/ft^2"
    StressKn,           // "kN/m^2" / "lb/ft^2": the report's load and pressure columns
    UnitWeight,         // "kN/m^3" / "lb/ft^3"
    Consolidation,      // "m^2/day" / "ft^2/day": coefficients of consolidation
    ConsolidationPanel, // "m^2 / day" / "ft^2/day": Cv as the consolidation panels head it
    Permeability,       // "m/day" / "ft/day": the horizontal permeability around a drain
    DischargeCapacity,  // "m^3/day" / "ft^3/day": a drain's discharge capacity
    Volume,             // "m^3" / "ft^3": the report writes qw as a volume "./ day"
};

// The bare word of a unit, in the caret form ("lb/ft^2").
std::string_view UnitWord(EUnit unit, int nUnits);
// The word in the form the project's caret flag asks for ("lb/ft ²" with the flag 0).
std::string UnitText(EUnit unit, int nUnits, int bCaretUnitLabels);
// A word with blanks around its slashes, as the plots and strength tables write it: "lb / ft^2".
std::string SpacedSlashes(std::string_view word);
// A word in brackets: "[m]", or with bSpaced "[ m ]".
std::string Bracketed(std::string_view word, bool bSpaced);
// The end of a sentence that gives a length: " m." or " ft.".
std::string LengthSentenceEnd(int nUnits);

// The stress unit on screen: "kPa", or "lb/ft^2" ("lb/ft ²" when the project's caret flag is
// 0 or -1).
std::string ScreenStressUnit(int nUnits, int bCaretUnitLabels);
// Unit labels under the column headings on screen: "[ m ]" or "[ ft ]", and the stress unit in
// brackets, "[ kPa ]".
std::string ScreenLengthLabel(int nUnits);
std::string ScreenStressLabel(int nUnits, int bCaretUnitLabels);
// The stress unit of the plots and strength tables, spaced out: "[ kPa ]" or "[ lb / ft^2 ]",
// whose caret form any non-zero flag keeps.
std::string SpacedStressLabel(int nUnits, int bCaretUnitLabels);

// The unit label beside a page's unit weight: "[kN/m ³]" or "[lb/ft ³]", in the caret form
// ("[kN/m^3]") when bCaretUnitLabels is nonzero.
std::string UnitWeightLabel(int nUnits, int bCaretUnitLabels);

// The text of a readout: "X = " and the value with two decimals, then " m." or " ft.".
std::string CursorReadout(const char* pszAxis, double dValue, int nUnits);

// The end of a readout under the cursor that gives a stress: " kPa." in SI units; in English
// units a blank and the word with no closing dot, its powers set close ("lb/ft²") or, with
// bSpaced, with blanks around the slash and before the power ("lb / ft ²"). Any non-zero
// bCaretUnitLabels keeps the caret form ("lb/ft^2").
std::string StressReadoutEnd(int nUnits, int bCaretUnitLabels, bool bSpaced);
// The word with its power written as a superscript straight after it, "lb/ft²" or "kN/m³", when
// bCaretUnitLabels is 0; otherwise in the caret form.
std::string TightUnitText(EUnit unit, int nUnits, int bCaretUnitLabels);
