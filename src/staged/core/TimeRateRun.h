#pragma once
// The time-rate run at one point of the ground surface: how the excess pore pressure Ue set up
// by the load (or given by the user) dissipates with time in every consolidating foundation
// layer, by Terzaghi's one-dimensional consolidation solved with the explicit finite-difference
// scheme of ConsolidationGrid.h, with radial drainage to vertical drains (DrainFactors.h) and the
// undrained strength gained (StrengthGain.h).
//
// The object holds the working state of the time-rate dialog: its inputs (days, target degree,
// source of the initial pressures), the point and the layer tops there, the grid spacing and
// the per-layer degrees; members keep the names the dialog uses. Results go into the project:
// m_nDepthPoints, the depth arrays m_dDepthZ/DSz/U0/Sigma0, m_dUe, m_dUeArea, m_dDeltaT,
// m_nTimeIterations, m_dSu and m_dLayerScUserUe; once the degrees of the period reached are
// computed too, the period, the lowest degree and each layer's degree (m_dTimeRateResultDays,
// m_dTimeRateResultUave, m_dTimeRateLayerU) with the record of the input and of the source of the
// pressures it started from (ResultInput.h). Stresses come from the stress source only; the run
// shows nothing itself but sends its numbered messages to the run interface.
//
// A run is refused before anything is written when its input cannot be computed (a target
// degree outside 0 to 100 %, a consolidating lowest layer, days not above 0, Cv not above 0 or
// so large that the steps of an interval cannot be counted, unusable sub-layers or drain
// factors). The period assessed is the first of the days entered, grown by 1 % pass after pass,
// whose pass, computed afresh from t0, brings the lowest degree to the target; every tabulated
// time is a tenth of the period, exactly. Rather than stepping each of those passes in turn the
// run guesses the period from one march of each layer and proves it with the passes around it
// (PassSearch.h). When the target cannot be reached (a period past 1,000,000 days, or one whose
// steps could not be counted) the results of the last pass are written and the run says so.
//
// Lengths and elevations in m, stresses in kPa, times in days, degrees in %.

#include "app/core/FixedArrays.h"
#include "app/core/RunInterface.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/StressSource.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/ConsolidationLayers.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

struct CCheckMessage;

// The target degree (%) a run may take: 0 to 100, or Error No.1311.
std::optional<CCheckMessage> CheckTargetDegree(double dTarget);

class CTimeRateRun {
public:
    enum class EOutcome {
        Completed,        // the target degree was reached
        TargetNotReached, // results of the last pass written; a message said why it stopped
        Refused,          // nothing computed; a message said why
    };

    // Takes the dialog's inputs from the project (days, target, source of the initial
    // pressures) and clears the time-rate bookkeeping there (m_nDepthPoints, m_dDeltaT,
    // m_nTimeIterations).
    CTimeRateRun(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui);
    CTimeRateRun(const CTimeRateRun&) = delete;
    CTimeRateRun& operator=(const CTimeRateRun&) = delete;

    // Where the settlement dialog's section starts (m): its first point is analysed.
    double m_dFromX = 0.0;
    int m_bAlongY = 0; // the section runs along Y at m_dAtX, from m_dFromY
    double m_dAtX = 0.0;
    double m_dFromY = 0.0;
    double m_dAtY = 0.0; // Y of a section along X under footings
    // Integration settings handed to the stress engine.
    int m_nIncrements1 = 50;
    int m_nIncrements2 = 50;
    double m_dTolerance = 13.0;

    // The dialog's inputs.
    double m_dDays = 0.0;    // days entered
    double m_dUTarget = 0.0; // %
    int m_nUe0Radio = 0;     // 0 pressures from the load, 1 user-defined

    // Working state and per-layer results.
    CLayerTops m_dLayerTop{}; // layer tops at the point; kNoLayerTop from m_nFoundLayers on
    double m_dPointX = 0.0;
    double m_dDeltaZ = kStartDeltaZ;     // spacing in force; after a run, the one of the areas
    double m_dDeltaZBase = kStartDeltaZ; // spacing chosen for the run
    double m_dCvMin = 0.0;               // smallest sub-layer Cv of the inhomogeneous layer
    int m_nCvMinSubLayer = 0;
    double m_dDaysAssessed = 0.0; // after a run: the period reached, 1 decimal
    double m_dPeriod = 0.0;       // after a run: the period reached, days, as computed
    double m_dUMin = 0.0;         // lowest degree over the layers at the end of the run
    double m_dUReached = 0.0;     // the same, 1 decimal
    double m_dUeMax = kNoMaximum;
    double m_dSuMax = kNoMaximum;
    CFixedArray<double, kMaxFoundLayers> m_dUh{};        // radial degree, %
    CFixedArray<double, kMaxFoundLayers> m_dUCombined{}; // combined degree, %
    CFixedArray<double, kMaxFoundLayers> m_dScAtTime{};  // display length units
    int m_nUe0SourceUsed = -1;
    int m_bResultsComputed = 0;
    int m_bProfileBuilt = 0;
    // Layer tops of the settlement under user-defined pressures; the slot after the last layer
    // is the lowest layer's undefined bottom.
    CLayerTops m_dLayerTopUserUe{};

    // The analysed point (m): X and Y of the section's first point.
    double PointX() const;
    double PointY() const;
    // Locates the point and interpolates the layer tops there (m_dPointX, m_dLayerTop).
    void LocatePoint();

    // What the dialog's Calculate computes at (x, y), all of it: the run, then, when it was not
    // refused, the settlement under the user-defined pressures (when those were used) and the
    // degrees and settlements at the period reached. bDegrees is false when one of the latter
    // refused (message sent).
    struct CCalculation {
        EOutcome eOutcome = EOutcome::Refused;
        bool bDegrees = false;
    };
    CCalculation Calculate(double x, double y);
    // The whole run at (x, y): depth profile (once), passes until the target degree, the
    // tabulated isochrones, areas and strengths of the period reached.
    EOutcome ComputeTimeRateAtPoint(double x, double y);
    // Depth points of every consolidating layer with the initial excess pressure, the pore
    // pressure and the overburden there, from the stress source (one call per point).
    void BuildDepthProfile(double x, double y);
    // σ'p (kPa) at elevation z of the layer, σ'v0 being the effective overburden there.
    double ComputePreconsolidationStress(double z, int nLayer, double dSigmaV0) const;
    // m_dUh, m_dUCombined and m_dScAtTime at the end of the period the run reached (after
    // ComputeUserUe0Settlement when the pressures are user-defined); false (message sent) when
    // the drain data cannot be used.
    bool ComputeLayerConsolidationDegree();
    // m_dLayerScUserUe: the ultimate settlement of every layer under the user-defined initial
    // pressures, slice by slice (slice thickness from m_nAccuracy[3]), with the layer tops of
    // GetBoundaryElevation for the walk and those of LocatePoint for σ'p; false (message sent)
    // when it cannot be computed.
    bool ComputeUserUe0Settlement();
    // The next run rebuilds the depth profile (the source of the initial pressures changed).
    void InvalidateProfile() { m_bProfileBuilt = 0; }

private:
    static constexpr double kNoMaximum = -10000000.0;
    using CLayerStepping = std::array<CIntervalStepping, kIntervals>;

    std::optional<CCheckMessage> CheckRunInput() const;
    // Error No.2134 for the first depth point at x whose stresses are not finite.
    std::optional<CCheckMessage> DepthProfileFault(double x) const;
    void ComputeGridSpacing();
    void ComputeTimeSteps();
    // How the layer steps the ten intervals of a period of dDays; none when it cannot.
    std::optional<CLayerStepping> LayerStepping(int nLayer, double dDays) const;
    std::optional<CCheckMessage> UnsteppableLayer(double dDays) const;
    // Steps the layer from t0 through the intervals, handing each isochrone to fnStore (when
    // given); returns its degree at t10 (%).
    double StepLayer(int nLayer, std::span<const CIntervalStepping> stepping,
                     const std::function<void(int, std::span<const double>)>& fnStore) const;
    // Whether every one of the layers reaches the target after dDays.
    bool PassReachesTarget(double dDays, std::span<const int> layers) const;
    bool DegreesReachTarget(std::span<const double> degrees, std::span<const int> layers) const;
    // The index of the period whose pass a march of each layer at the plain time step finds to
    // reach the target first; periods.size() when the march does not reach it.
    std::size_t GuessFirstReachingPass(std::span<const double> periods,
                                       std::span<const int> layers) const;
    // After a first pass short of the target: the period whose pass reaches it first, as trying
    // the periods in turn finds it, into nPass, tabulated into the project with its degrees;
    // false, with the last period tabulated, when none does.
    bool SearchFirstReachingPass(std::span<const double> periods, std::span<const int> layers,
                                 std::span<double> degrees, std::size_t& nPass);
    // The isochrones t0..t10 of the layers after dDays in m_dUe, their degrees in degrees, and
    // the steps taken in m_nTimeIterations and m_dDeltaT.
    void TabulateLayers(double dDays, std::span<const int> layers, std::span<double> degrees);
    void StoreLayerStrengths(int nLayer);
    double LayerArea(int nLayer, std::span<const double> ue) const;
    CStressValues InitialPressureAt(double x, double y, double z) const;
    CStressValues UserPressureAt(double x, double y, double z) const;
    std::optional<double> UserUe0SliceSettlement(int nLayer, double z, double dBottom,
                                                 double dThickness, const CStressValues& stress);
    // A slice of the walk at (dX, dY): its point, its top and its thickness (m).
    struct CUserUe0Slice {
        double dX, dY;
        double dPoint, dTop, dThickness;
    };
    // The settlement of a slice whose point gave stress: whole, or, where sub-layer boundaries
    // cut it, part by part, each at its middle. Nothing when the slice's point or a part
    // refuses (message sent).
    std::optional<double> UserUe0SlicesSettlement(int nLayer, const CUserUe0Slice& slice,
                                                  double dBottom, const CStressValues& stress);
    void Refuse(const CCheckMessage& message);

    CVeldoApp& m_app;
    const CStressSource& m_stress;
    CRunInterface& m_ui;
    std::array<double, kMaxFoundLayers> m_dLayerCvMin{}; // per-layer smallest sub-layer Cv
    // Per layer and interval: the longest stable step (days).
    CFixedArray<double, kMaxFoundLayers, kIntervals> m_dLongestStep{};
};
