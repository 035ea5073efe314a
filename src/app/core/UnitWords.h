#pragma once
// The words of the display units that dialogs, drawings and tables of several subsystems show
// beside their numbers: the unit labels under column headings and beside fields, and the
// readouts of the section point under the mouse. nUnits 0 is SI, any other value English;
// bCaretUnitLabels is the project's caret flag (UnitLabel, UnitFactors.h).

#include <string>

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
