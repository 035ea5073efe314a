#pragma once
// The rules of the two water editors: the phreatic surface (points X, Z along the section) and
// the prescribed water pressure lines (rows Z, U), with the unit weight of water.
//
// The editors hold their tables in display units; the commits divide by the unit factors and
// write the project's slots, filling the unused ones so that the walks along the water line
// that read all slots find ascending, far-away values: phreatic slots n+1..114 get
// X = 10000001 m and the Z of the last point, pressure slots n..113 get Z = 10000001 m and the
// U of the last row (slot 114 keeps its value). The walks take the points as ascending X and
// the rows as ascending Z, so both commits sort the table stably first; points of equal X keep
// their table order, a vertical step of the water line.

#include "app/core/NumberedMessage.h"

#include <optional>
#include <vector>

class CVeldoApp;

// Rows of the phreatic table (slot 0 of the project is a sentinel) and of the pressure table.
inline constexpr int kMaxPhreaticPoints = 114;
inline constexpr int kMaxPressureRows = 115;
inline constexpr double kWaterSlotFiller = 10000001.0; // m

struct CWaterRow {
    double m_dFirst = 0.0;  // X of a point, or Z of a pressure line (display length units)
    double m_dSecond = 0.0; // Z of a point (display length), or U of a line (display stress)
};

struct CWaterFactors {
    double m_dLength = 1.0;     // ft per m
    double m_dStress = 1.0;     // lb/ft2 per kPa
    double m_dUnitWeight = 1.0; // lb/ft3 per kN/m3
};

// Error No.1242 when the unit weight of water (display units) lies outside 5 to 15 kN/m3
// converted by the factor, ends included; the unit in the project's form.
std::optional<CCheckMessage> CheckGammaWater(double dGammaShown, int nUnits, int bCaretUnitLabels);

// The largest footing load (kPa) of the project's footings, 0 when none is positive.
double MaxFootingLoad(const CVeldoApp& app);
// The height in pixels of a footing's block in the water editors' drawing: 100 for the largest
// load, 0 when no footing is loaded.
double FootingBlockHeight(double dLoad, double dMaxLoad);

// Writes the phreatic surface: the water flag, the points (sorted by X, stably) and the unit
// weight. With no water an empty table keeps the stored points. Returns the message that
// refuses the input, the project unchanged: an empty table with water present.
std::optional<CCheckMessage> CommitPhreaticSurface(CVeldoApp& app, bool bWaterPresent,
                                                   std::vector<CWaterRow> rows, double dGammaShown,
                                                   const CWaterFactors& factors);

// Checks the pressure rows: Error No.1244 for a negative U (checked first, before anything
// else), or the refusal of an empty table.
std::optional<CCheckMessage> CheckPressureRows(const std::vector<CWaterRow>& rows);
// Writes the pressure lines (sorted by Z, stably) and the unit weight; the rows must have
// passed CheckPressureRows.
void CommitWaterPressure(CVeldoApp& app, std::vector<CWaterRow> rows, double dGammaShown,
                         const CWaterFactors& factors);

// The hydrostatic pressure (display stress units) at the elevation Z (m) under a water table at
// the reference elevation Zo (m): (Zo - Z) gamma x length factor, 0 above Zo.
double HydrostaticPressure(double Z, double Zo, double dGammaShown, double dLengthFactor);

// The index of the last row whose value lies strictly within dTolerance of dValue, or -1. The
// mouse picks of the water editors take the last hit in table order.
int LastRowWithin(const std::vector<double>& values, double dValue, double dTolerance);
