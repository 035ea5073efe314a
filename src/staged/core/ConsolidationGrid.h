#pragma once
// The explicit finite-difference scheme of one-dimensional (Terzaghi) consolidation that the
// time-rate and stage runs share: grid spacing, time step, the steps of each of the ten
// intervals of a period, one time step with its drained-end rules, the area under an isochrone
// and the average degree it gives.
//
// The grid's spacing ΔZ and the ratio c = Cv ΔT / ΔZ² (1/2 or 1/6) fix the longest step ΔT the
// explicit scheme takes stably. A period is tabulated at ten equal intervals, and each interval
// is cut into the fewest equal steps no longer than ΔT, so that every tabulated time is exactly
// the time it is reported at; a step of ΔT' then uses the ratio c' = Cv ΔT' / ΔZ² = c ΔT' / ΔT
// and keeps the weight 1 - 2 c' on the point itself, which is the plain scheme when c' = c.
//
// Lengths in m, times in days, Cv in m2/day, pore pressures in kPa, degrees in %.

#include <array>
#include <functional>
#include <optional>
#include <span>

// Starting grid spacing (m) and the most spacings a layer may take.
inline constexpr double kStartDeltaZ = 0.1;
inline constexpr int kMaxSpacings = 395;
// Depth points a layer's isochrone holds, and the intervals of a tabulated period (t0..t10).
inline constexpr int kGridPoints = 400;
inline constexpr int kIntervals = 10;
// Values below these (kPa) are set to 0 after a step and at the end of an interval.
inline constexpr double kStepClip = 1e-8;
inline constexpr double kIntervalClip = 1e-10;
// An isochrone area (kPa m) at or below this counts as no initial excess pressure.
inline constexpr double kSmallestArea = 0.00001;

// c = Cv ΔT / ΔZ²: 1/2 for scheme 0, 1/6 for any other scheme.
double FdCoefficient(int nFdScheme);

// Grid spacing (m) shared by independent homogeneous layers: 0.1 m, or the thickest layer's
// thickness / 395 when that is larger. Thicknesses of the consolidating layers, in m.
double IndependentLayerSpacing(std::span<const double> thicknesses);

// Grid spacing (m) of the inhomogeneous layer of thickness dThickness, from the spacing in force
// dDeltaZ: thin layers get H/1580, H/790 or 3H/790 by the ratio H/ΔZ, never more than 395
// spacings. From 0.1 m this is H/395 below 20.1 m, 3H/790 to 30.1 m, 0.1 m to 39.5 m, H/395 above.
double InhomogeneousLayerSpacing(double dDeltaZ, double dThickness);

// The longest time step (days) the scheme takes stably on a grid of spacing dDeltaZ: ΔZ² c / Cv.
double TimeStep(double dDeltaZ, double c, double dCv);

// How one interval is stepped: nSteps equal steps of dDeltaT days, each with the ratio
// dRatio = Cv ΔT' / ΔZ².
struct CIntervalStepping {
    int nSteps = 0;
    double dDeltaT = 0.0;
    double dRatio = 0.0;
};

// The steps of an interval of dInterval days (0 or more) on a grid whose longest step is
// dLongestStep (TimeStep with ratio c): N = max(1, ceil(interval / ΔT)) steps of interval / N,
// each with c' = c ΔT' / ΔT. An interval of 0 days takes one step of 0 days, which only drains
// the drained ends. None when ΔT is not a finite positive length or the interval needs more
// steps than an int counts.
std::optional<CIntervalStepping> IntervalStepping(double dLongestStep, double c, double dInterval);

// One explicit time step of a layer of nPoints points (top first): newUe from oldUe with the
// ratio c' (at most 1/2). Interior points take c' (Ue[p-1] + Ue[p+1]) + (1 - 2 c') Ue[p].
// nDrainage 0 drains top and bottom, 1 the top only, 2 the bottom only; a drained end is 0, an
// undrained end takes the value next to it. In the first interval a point next to a drained end
// counts that end at half its value (it is non-zero only before the very first step). Values
// below 1e-8 become 0. A neighbour beyond the last point reads 0; nothing past nPoints is
// written.
void AdvanceTimeStep(std::span<const double> oldUe, std::span<double> newUe, int nPoints,
                     double dRatio, int nDrainage, bool bFirstInterval);

// Area (kPa m) under an isochrone of evenly spaced points: ΔZ 0.5 (Ue0 + 2 (Ue1 + ... + Ue(n-2))
// + Ue(n-1)) by the trapezoid rule; one point gives ΔZ 0.5 Ue0, none 0.
double IsochroneArea(std::span<const double> ue, int nPoints, double dDeltaZ);

// Area (kPa m) under an isochrone whose points lie at the elevations z (top first, unevenly
// spaced), by the trapezoid rule on the actual spacings; one point gives dDeltaZ 0.5 Ue0.
double IsochroneAreaSpaced(std::span<const double> ue, std::span<const double> z, int nPoints,
                           double dDeltaZ);

// Average degree of consolidation (%) measured against the reference area dRef: 100 - 100 A /
// Aref. None where the initial area A0 or the reference is at most 0.00001, as the degree is
// then not defined. The time-rate run measures against A0 itself; a stage against the initial
// area of a load applied at once that had reached the settlement of the earlier stages.
std::optional<double> DegreeAgainstReference(double dArea0, double dRef, double dArea);

// Average degree of consolidation (%) from the areas at t0 and at t: 100 - 100 A / A0; a layer
// with no initial excess pressure (A0 <= 0.00001) has nothing left to dissipate: 100.
double ConsolidationDegree(double dArea0, double dArea);

// Places the depth points of a layer from dTop down to dBottom (m) into z, top first, and
// returns how many (0 when the layer has no height). The first point lies 0.0015 m below the
// top where the top is the ground (dGround), which keeps it out of the surface, else at the top;
// each next one fnSpacing(z) below the point z above it. A point that would fall less than
// 0.45 ΔZ short of the bottom is moved to 0.0001 m above it, so the last spacing is never a
// sliver. The spacing rules keep a layer within the size of z.
int PlaceDepthPoints(std::span<double> z, double dTop, double dBottom, double dGround,
                     const std::function<double(double)>& fnSpacing);

// The isochrones t0..t10 of one layer of nPoints points (at most kGridPoints): hands initial to
// fnStore as time 0, then for each interval k takes its steps, sets the values below 1e-10 kPa
// to 0 and hands the state (kGridPoints values, 0 past the layer's points) to fnStore as time
// k + 1. intervals[0] is the first interval, whose drained-end rule applies. Once every value
// has been clipped to 0 the state no longer changes, and the remaining steps cost nothing.
void TabulateIsochrones(std::span<const double> initial, int nPoints,
                        std::span<const CIntervalStepping> intervals, int nDrainage,
                        const std::function<void(int, std::span<const double>)>& fnStore);

// A march of one layer of nPoints points (at most kGridPoints) from initial in steps of the one
// ratio dRatio, the first with the drained-end rule of a first interval: hands the state after
// each number of steps in counts (ascending) to fnAt with the index of the count, and ends when
// fnAt returns true or the counts run out. A pass whose steps of ratio c' add up to c times a
// number of steps reaches about the state the march has there, which is how the time-rate run
// guesses which period reaches its target without stepping each one from t0.
void MarchIsochrone(std::span<const double> initial, int nPoints, double dRatio, int nDrainage,
                    std::span<const long long> counts,
                    const std::function<bool(std::size_t, std::span<const double>)>& fnAt);
