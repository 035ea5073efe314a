#pragma once
// The rules of the two water editors: the phreatic surface (points X, Z along the section) and
// the prescribed water pressure lines (rows Z, U), with the unit weight of water.
//
// The editors hold their tables in display units; the commits divide by the unit factors (a value
// given back as it was shown is stored as it was) and write the project's slots, filling the unused
// ones so that the walks along the water line that read all slots find ascending, far-away values:
// phreatic slots n+1..114 get X = 10000001 m and the Z of the last point, pressure slots n..113 get
// Z = 10000001 m and the U of the last row (slot 114 keeps its value). The walks take the points as
// ascending X and the rows as ascending Z, so both commits sort the table stably first; points of
// equal X keep their table order, a vertical step of the water line.

#include "app/core/NumberedMessage.h"
#include "app/core/SectionScene.h"

#include <optional>
#include <span>
#include <vector>

class CVeldoApp;
struct CUnitFactors;

// Rows of the phreatic table (slot 0 of the project is a sentinel) and of the pressure table.
inline constexpr int kMaxPhreaticPoints = 114;
inline constexpr int kMaxPressureRows = 115;
inline constexpr double kWaterSlotFiller = 10000001.0; // m

struct CWaterRow {
    double m_dFirst = 0.0;  // X of a point, or Z of a pressure line (display length units)
    double m_dSecond = 0.0; // Z of a point (display length), or U of a line (display stress)
};

// Sorts rows by their first value (X of a point, Z of a pressure line), keeping the table order
// of equal ones.
void SortWaterRows(std::vector<CWaterRow>& rows);

// Error No.1242 when the unit weight of water (display units) lies outside 5 to 15 kN/m3
// converted by the factor, ends included; the unit in the project's form.
std::optional<CCheckMessage> CheckGammaWater(double dGammaShown, int nUnits, int bCaretUnitLabels);

// Writes the phreatic surface: the water flag, the points (sorted by X, stably) and the unit
// weight. With no water an empty table keeps the stored points. Returns the message that
// refuses the input, the project unchanged: an empty table with water present.
std::optional<CCheckMessage> CommitPhreaticSurface(CVeldoApp& app, bool bWaterPresent,
                                                   std::vector<CWaterRow> rows, double dGammaShown,
                                                   const CUnitFactors& factors);

// Error No.1244 when any pressure row has a negative U; the pressure editor checks it before
// anything else.
std::optional<CCheckMessage> CheckNegativePressure(std::span<const CWaterRow> rows);
// Writes the pressure lines (sorted by Z, stably) and the unit weight. Returns the message that
// refuses the input, the project unchanged: an empty table (the stress analysis needs a row) or
// more rows than the project holds.
std::optional<CCheckMessage> CommitWaterPressure(CVeldoApp& app, std::vector<CWaterRow> rows,
                                                 double dGammaShown, const CUnitFactors& factors);

// The hydrostatic pressure (display stress units) at the elevation Z (m) under a water table at
// the reference elevation Zo (m): (Zo - Z) gamma x length factor, 0 above Zo.
double HydrostaticPressure(double Z, double Zo, double dGammaShown, double dLengthFactor);

// The index of the last row whose value lies strictly within dTolerance of dValue, or -1. The
// mouse picks of the water editors take the last hit in table order.
int LastRowWithin(const std::vector<double>& values, double dValue, double dTolerance);
// The same for points: the last whose x and y both lie strictly within dTolerance.
int LastPointWithin(std::span<const CDrawPoint> points, CDrawPoint at, int nTolerance);

// The pressure editor's diagram of U against Z at the right edge of a w x h client: the axis at
// x = w - 20, U growing to the left, the largest U (display units, at least 10) drawn 150 pixels
// long. The outline runs through the rows (y of each line, in the order given), then holds the
// last row's U up to the reference level y0 and the first row's U down to the bottom edge.
struct CPressureDiagram {
    double m_dPixelsPerUnit = 15.0; // 150 / largest U
    CDrawOutline m_outline;
    std::vector<CDrawPoint> m_rowPoints; // the point of each row on the curve, in the order given
};
// ys: the y of each row's line (pixels), us: its U (display units).
CPressureDiagram PressureDiagram(int nWidth, int nHeight, double y0, std::span<const double> ys,
                                 std::span<const double> us);
