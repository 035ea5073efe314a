#pragma once
// Scales and texts of the time-rate plots: the isochrones of the time-rate dialog, the
// user-defined initial pressures and the settlement and degree of consolidation against time.
// Values are in display units (the caller multiplies by its unit factors); texts are written
// without regard to the process locale.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Ue axis of a profile plot whose largest value is dMax, drawn dLength long: the step
// between labelled divisions (2, 4, 10, 20, 40, 100, ... up to 400,000), the divisions that
// cover dMax, one more than whole steps fit below it, and the length of each. A value that is
// not a number or below 0 counts as 0.
struct CUeAxis {
    double dStep = 2.0;
    int nDivisions = 1;
    double dDivision = 1.0;
    // Distance from the axis's origin to the value dUe, and the value at a distance.
    double Offset(double dUe) const { return dUe * dDivision / dStep; }
    double ValueAt(double dOffset) const { return dStep * dOffset / dDivision; }
};
CUeAxis UeAxisFor(double dMax, double dLength = 1.0);

// The top of the settlement scale (display length units) for the largest ultimate settlement
// dScMax: rounded up to the next tenth, so that no bar passes the frame, and 0.1 when it is
// below 0.001.
double SettlementScaleMax(double dScMax);

// The labels of a time axis at the days given, left to right. rooms[i] is the distance from the
// left of label i to the left of the text after it (the next label, or the axis caption after
// the last), in the measure of width, which gives a text's width in the font the labels are drawn
// in. Every label has one decimal as usual; where any of them would come nearer than a space to
// the text after it, they all drop the decimal, then are written in thousands of days with one
// decimal and then none ("12.5k", "125k"), so that an axis reads in one form. A shorter form
// that would write two neighbours alike is passed over. Where no form keeps them apart, the one
// that oversteps its room least.
std::vector<std::string> DayAxisLabels(std::span<const double> days, std::span<const int> rooms,
                                       const std::function<int(std::string_view)>& width);

// The caption of the tabulated-results button after a run of about dDays days.
std::string TabulatedResultsCaption(double dDays);
// The caption of the shear-strength button after a run; with drains the strengths are those
// of full consolidation.
std::string ShearResultsCaption(bool bDrains);

// "Z = 12.35 m" (nUnits 0) or "... ft", with sEnd after the unit ("." for the readouts).
std::string ElevationText(double dDisplayZ, int nUnits, const char* sEnd = "");
// "Excess Ue = 12.3 kPa." or "... lb/ft²" under the cursor.
std::string ExcessUeText(double dDisplayUe, int nUnits);
// The isochrone under the cursor: its elapsed time (days) and its layer (1-based).
std::string IsochroneTimeText(double dDays, int nLayer);
