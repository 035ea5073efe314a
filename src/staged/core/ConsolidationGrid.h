#pragma once
// The explicit finite-difference scheme of one-dimensional (Terzaghi) consolidation that the
// time-rate and stage runs share: grid spacing, time step, steps per interval, one time step
// with its drained-end rules, the area under an isochrone and the average degree it gives.
//
// The scheme keeps c = Cv ΔT / ΔZ² fixed (1/2 or 1/6), so a step is the same arithmetic whatever
// Cv is: Cv only decides how long a step lasts. Every formula is evaluated in the order written
// here (dZ * dZ * c / Cv, 0.1 * days / ΔT) because step counts sit on exact ties: ΔT = 0.25 from
// 0.1 * 0.1 * 0.5 / 0.02 is 0.25000000000000006, and 0.1 * 100 / ΔT must give 39.99999999999999.
//
// Lengths in m, times in days, Cv in m2/day, pore pressures in kPa, degrees in %.

#include <array>
#include <functional>
#include <optional>
#include <span>

// Starting grid spacing (m) and the most spacings a layer may take.
inline constexpr double kStartDeltaZ = 0.1;
inline constexpr int kMaxSpacings = 395;
// A time step shorter than this (days) makes every interval a single step.
inline constexpr double kShortestTimeStep = 0.0001;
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

// Time step (days) that keeps c on a grid of spacing dDeltaZ: ΔZ² c / Cv.
double TimeStep(double dDeltaZ, double c, double dCv);

// Steps of one interval: 1 when dDeltaT is shorter than 0.0001 day, else 1 + trunc(0.1 days /
// ΔT), so that ten intervals last a little more than dDays. dDays at most 1,010,000 and
// dDeltaT finite and positive (the run checks both first).
int StepCount(double dDeltaT, double dDays);

// One explicit time step of a layer of nPoints points (top first): newUe from oldUe. Interior
// points average their neighbours (c = 1/2) or add (2/3) of their own value (c = 1/6). nDrainage
// 0 drains top and bottom, 1 the top only, 2 the bottom only; a drained end is 0, an undrained
// end takes the value next to it. In the first interval a point next to a drained end counts
// that end at half its value (it is non-zero only before the very first step). Values below
// 1e-8 become 0. A neighbour beyond the last point reads 0; nothing past nPoints is written.
void AdvanceTimeStep(std::span<const double> oldUe, std::span<double> newUe, int nPoints,
                     int nFdScheme, int nDrainage, bool bFirstInterval);

// Area (kPa m) under an isochrone of evenly spaced points: ΔZ 0.5 (Ue0 + 2 (Ue1 + ... + Ue(n-2))
// + Ue(n-1)) by the trapezoid rule; one point gives ΔZ 0.5 Ue0, none 0.
double IsochroneArea(std::span<const double> ue, int nPoints, double dDeltaZ);

// Area (kPa m) under an isochrone whose points lie at the elevations z (top first, unevenly
// spaced), by the trapezoid rule on the actual spacings; one point gives dDeltaZ 0.5 Ue0.
double IsochroneAreaSpaced(std::span<const double> ue, std::span<const double> z, int nPoints,
                           double dDeltaZ);

// Average degree of consolidation (%) from the areas at t0 and at t: 100 - 100 A / A0; a layer
// with no initial excess pressure (A0 <= 0.00001) has nothing left to dissipate: 100.
double ConsolidationDegree(double dArea0, double dArea);

// The finite-difference state of one layer of up to 400 points, advanced step by step from its
// initial excess pressures. A step depends only on the state before it (c is the same in every
// interval; Cv only sets how long a step lasts), so the state after S steps is the same however
// the steps are grouped into intervals: a longer period continues from a shorter one instead of
// starting again from t0. The first-interval rule differs from the plain rule only in the very
// first step, while a drained end still holds its initial value. Once every value has been
// clipped to 0 the state no longer changes, and further steps cost nothing.
class CConsolidationStepper {
public:
    static constexpr int kPoints = 400;

    // Back to t0 with the first nPoints values of initial (at most 400).
    void Reset(std::span<const double> initial, int nPoints);
    // The current values; the entries beyond the layer's points are 0.
    std::span<double> State() { return m_bStateInA ? std::span(m_a) : std::span(m_b); }
    // Steps taken since t0.
    long long Steps() const { return m_nSteps; }
    // Takes steps until nTarget have been taken since t0; the first nFirstIntervalSteps steps
    // since t0 belong to the first interval.
    void AdvanceTo(long long nTarget, int nFdScheme, int nDrainage, long long nFirstIntervalSteps);

private:
    std::array<double, kPoints> m_a{};
    std::array<double, kPoints> m_b{};
    int m_nPoints = 0;
    bool m_bStateInA = true;
    long long m_nSteps = 0;
    bool m_bSettled = false;
};

// Places the depth points of a layer from dTop down to dBottom (m) into z, top first, and
// returns how many (0 when the layer has no height). The first point lies 0.0015 m below the
// top where the top is the ground (dGround), which keeps it out of the surface, else at the top;
// each next one fnSpacing(z) below the point z above it. A point that would fall less than
// 0.45 ΔZ short of the bottom is moved to 0.0001 m above it, so the last spacing is never a
// sliver. The spacing rules keep a layer within the size of z.
int PlaceDepthPoints(std::span<double> z, double dTop, double dBottom, double dGround,
                     const std::function<double(double)>& fnSpacing);

// The isochrones t0..t10 of one layer: resets stepper to the nPoints values of initial, hands
// them to fnStore as time 0, then for each interval k takes steps[k] steps, sets the values
// below 1e-10 kPa to 0 and hands the state to fnStore as time k + 1. steps[0] is the first
// interval, whose drained-end rule applies.
void TabulateIsochrones(CConsolidationStepper& stepper, std::span<const double> initial,
                        int nPoints, std::span<const int> steps, int nFdScheme, int nDrainage,
                        const std::function<void(int, std::span<const double>)>& fnStore);
