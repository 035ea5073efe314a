/*
 * Runs the time-rate analysis at one point. It checks the input, spaces the depth grid, finds each
 * consolidating layer's time steps, and builds the initial excess-pressure profile. It then steps
 * the isochrones over periods that grow by 1 % per pass until every consolidating layer reaches
 * the target degree, or the list of periods ends. Results are written into the app's arrays (depth
 * points, Ue rows, areas, step counts) and into members read afterwards. Calculate drives
 * ComputeTimeRateAtPoint, then the settlement under user-defined pressures when that source was
 * chosen, then the combined vertical and radial degrees. ComputeGridSpacing must precede
 * ComputeTimeSteps, which must precede any LayerStepping call.
 */
#include "staged/core/TimeRateRun.h"

#include "app/core/InputChecks.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/UnitFactors.h"
#include "settlement/core/ConsolidationSoil.h"
#include "settlement/core/ConsolidationStrain.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/NodeParallel.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SettlementPreflight.h"
#include "staged/core/DrainFactors.h"
#include "staged/core/PassSearch.h"
#include "staged/core/StagedMessages.h"
#include "staged/core/StagedPreflight.h"
#include "stress/core/StressPreflight.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <thread>
#include <vector>

namespace {

// Growth of the assessed period per pass, and the longest period assessed (days).
constexpr double kPeriodGrowth = 1.01;
// The list of periods never passes this length. The first growth that would exceed it ends the
// list with the period-limit message, and Days refuses any start period above it.
constexpr double kLongestPeriod = 1000000.0;
// Bottom of the walk of the settlement under user-defined pressures (m).
constexpr double kDeepestWalk = -999900.0;

// Ties the isochrone grid to the depth arrays and makes the intervals one fewer than the tabulated
// times. Interval k therefore runs from time row k to row k + 1, and the last row index equals
// kIntervals.
static_assert(kGridPoints == kDepthPoints && kIntervals == kTimes - 1);

// A negative int would wrap to a huge index, so this only receives counters that start at 0.
std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

// The period, the target and the pressure source come from the app when the run is created. Layer
// tops start as kNoLayerTop. The app's depth-point counts, step counts and time steps are cleared,
// so no figures from an earlier run survive into this one.
CTimeRateRun::CTimeRateRun(CVeldoApp& app, const CStressSource& stress, CRunInterface& ui)
    : m_dDays(app.m_dTimeRateDays), m_dUTarget(app.m_dTimeRateU), m_nUe0Radio(app.m_nUe0Source),
      m_app(app), m_stress(stress), m_ui(ui) {
    m_dLayerTop.fill(kNoLayerTop);
    m_dLayerTopUserUe.fill(kNoLayerTop);
    m_app.m_nDepthPoints.fill(0);
    FillAll(m_app.m_nTimeIterations, 0);
    FillAll(m_app.m_dDeltaT, 0.0);
}

double CTimeRateRun::PointX() const {
    // Along Y the point keeps the fixed m_dAtX; otherwise its X is m_dFromX.
    return m_bAlongY ? m_dAtX : m_dFromX;
}

double CTimeRateRun::PointY() const {
    if (m_bAlongY)
        return m_dFromY;
    // Off the Y direction, only footing geometry reads m_dAtY; other geometries use Y 0.
    return IsFootingGeometry(m_app.m_nGeometryType) ? m_dAtY : 0.0;
}

void CTimeRateRun::LocatePoint() {
    m_dPointX = PointX();
    // Layer tops depend on X, so they must be refreshed before any thickness or spacing is read.
    m_dLayerTop = LayerTopsAt(m_app, m_dPointX);
}

double CTimeRateRun::ComputePreconsolidationStress(double z, int nLayer, double dSigmaV0) const {
    // The tops of the layer and of the next one bound it, so m_dLayerTop must hold an entry at
    // nLayer + 1.
    return ::ComputePreconsolidationStress(m_app, nLayer, z, m_dLayerTop[Index(nLayer)],
                                           m_dLayerTop[Index(nLayer + 1)], dSigmaV0);
}

void CTimeRateRun::Refuse(const CCheckMessage& message) {
    // The interface takes the text first and the number second, the reverse of the message's own
    // order.
    m_ui.ShowPolicingMessage(message.m_sWhatIsWrong, message.m_sErrorNo, message.m_nCaptionCode);
}

// ---- Input checks ---------------------------------------------------------------------------

std::optional<CCheckMessage> CheckTargetDegree(double dTarget) {
    // 0 and 100 are both accepted. NaN fails both comparisons and is refused.
    if (dTarget >= 0.0 && dTarget <= 100.0)
        return std::nullopt;
    return NumberedMessage(CStagedMessage::UTarget);
}

std::optional<CCheckMessage> CTimeRateRun::CheckRunInput() const {
    // No degree exceeds 100 %: a target above it would have every period up to 1,000,000 days
    // stepped in vain.
    if (auto message = CheckTargetDegree(m_dUTarget))
        return message;
    const int nLayers = FoundationLayerCount(m_app);
    // The lowest layer reaches down to -1,000,000 m: its spacing would be about 2,532 m and
    // every layer's profile meaningless.
    if (nLayers > 0 && LayerConsolidates(m_app, nLayers - 1))
        return NumberedMessage(CStagedMessage::LowestLayerConsolidates);
    // Written as a negation so that NaN days are refused too, along with 0 and anything past
    // 1,000,000.
    if (!(m_dDays > 0.0 && m_dDays <= kLongestPeriod))
        return NumberedMessage(CStagedMessage::Days);
    // Model 1 is the one whose consolidating layer is divided into sub-layers with their own Cv.
    const bool bSubLayers = m_app.m_nConsolLayerModel == 1;
    // The sub-layer percentages are checked before any Cv, so a bad split is reported first.
    if (bSubLayers)
        if (auto message = SubLayerPercentagesFault(m_app))
            return message;
    for (int j = 0; j < nLayers; ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        const std::size_t jj = Index(j);
        if (bSubLayers) {
            // The sub-layer Cv also spaces the points, whether Cv varies with time or not.
            for (int s = 0; s < m_app.m_nSubLayerCount[jj]; ++s)
                if (!(m_app.m_dSubLayerCv[jj][Index(s)] > 0.0))
                    return SubLayerCvMessage(s + 1);
        }
        // With Cv varying in time, every tabulated time must hold a positive Cv. The message
        // receives the 0-based k.
        if (m_app.m_bCvVaries == 1) {
            for (int k = 0; k < kTimes; ++k)
                if (!(m_app.m_dCvAtTime[jj][Index(k)] > 0.0))
                    return NumberedMessage(CSettlementMessage::CvAtTime, {k});
        } else if (!bSubLayers && !(m_app.m_dCv[jj] > 0.0)) {
            // With constant Cv, only the layer's own Cv is checked, and only outside the sub-layer
            // model; the sub-layer values were checked above. The layer number is made 1-based for
            // the user.
            return LayerCvMessage(j + 1);
        }
    }
    // The drain checks run last and are given the whole assessed period.
    return DrainInputFault(m_app, m_dLayerTop, nLayers, m_dDays);
}

// Reports the first consolidating layer, in layer order, whose intervals cannot be stepped over
// dDays. It serves before the run and again to end the list of periods.
std::optional<CCheckMessage> CTimeRateRun::UnsteppableLayer(double dDays) const {
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        if (LayerConsolidates(m_app, j) && !LayerStepping(j, dDays))
            return NumberedMessage(CStagedMessage::TimeStep, {j + 1});
    return std::nullopt;
}

// ---- Grid, time steps, step counts ----------------------------------------------------------

void CTimeRateRun::ComputeGridSpacing() {
    // kStartDeltaZ remains the spacing in the sub-layer model when no layer consolidates.
    double dDeltaZ = kStartDeltaZ;
    if (m_app.m_nConsolLayerModel == 1) {
        for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
            if (!LayerConsolidates(m_app, j))
                continue;
            // The smallest Cv sets the time step: every other sub-layer gets a wider spacing,
            // which keeps the profile within its 400 points.
            const auto& cv = m_app.m_dSubLayerCv[Index(j)];
            // The search for the smallest Cv starts at 1,000,000. A layer with no sub-layers keeps
            // that value and sub-layer 0.
            double dCvMin = 1000000.0;
            int nCvMinSubLayer = 0;
            for (int s = 0; s < m_app.m_nSubLayerCount[Index(j)]; ++s) {
                if (cv[Index(s)] < dCvMin) {
                    dCvMin = cv[Index(s)];
                    nCvMinSubLayer = s;
                }
            }
            m_dLayerCvMin[Index(j)] = dCvMin;
            // These two members are overwritten for each consolidating layer, so after the loop
            // they hold the values of the last one.
            m_dCvMin = dCvMin;
            m_nCvMinSubLayer = nCvMinSubLayer;
            // Each call receives the spacing left by the previous layer, so the result depends on
            // the order of the layers.
            dDeltaZ = InhomogeneousLayerSpacing(dDeltaZ, LayerThickness(m_dLayerTop, j));
        }
    } else {
        std::vector<double> thicknesses;
        for (int j = 0; j < FoundationLayerCount(m_app); ++j)
            if (LayerConsolidates(m_app, j))
                thicknesses.push_back(LayerThickness(m_dLayerTop, j));
        // One spacing serves every consolidating layer, derived from all their thicknesses
        // together.
        dDeltaZ = IndependentLayerSpacing(thicknesses);
    }
    // The base spacing stays fixed for the run. m_dDeltaZ is a working copy that BuildDepthProfile
    // overwrites.
    m_dDeltaZBase = dDeltaZ;
    m_dDeltaZ = dDeltaZ;
}

void CTimeRateRun::ComputeTimeSteps() {
    const double c = FdCoefficient(m_app.m_nFdScheme);
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        const std::size_t jj = Index(j);
        for (std::size_t k = 0; k < kIntervals; ++k) {
            double dCv;
            // Cv varying in time takes precedence, then the sub-layer minimum, then the layer's
            // Cv, the same order in which CheckRunInput validated them.
            if (m_app.m_bCvVaries == 1)
                dCv = m_app.m_dCvAtTime[jj][k];
            else if (m_app.m_nConsolLayerModel == 1)
                dCv = m_dLayerCvMin[jj];
            else
                dCv = m_app.m_dCv[jj];
            // Every interval's step uses the base spacing. The per-sub-layer spacings in
            // BuildDepthProfile keep the same ratio with the larger Cv values.
            m_dLongestStep[jj][k] = TimeStep(m_dDeltaZBase, c, dCv);
        }
    }
}

std::optional<CTimeRateRun::CLayerStepping> CTimeRateRun::LayerStepping(int nLayer,
                                                                        double dDays) const {
    const double c = FdCoefficient(m_app.m_nFdScheme);
    CLayerStepping stepping{};
    for (std::size_t k = 0; k < kIntervals; ++k) {
        // Each interval receives an equal share of dDays. One interval that cannot be stepped
        // makes the whole layer unsteppable, and the result is nullopt.
        const auto interval =
            IntervalStepping(m_dLongestStep[Index(nLayer)][k], c, dDays / kIntervals);
        if (!interval)
            return std::nullopt;
        stepping[k] = *interval;
    }
    return stepping;
}

// ---- Depth profile --------------------------------------------------------------------------

CStressValues CTimeRateRun::UserPressureAt(double x, double y, double z) const {
    // Footings always use mode 1; sections use 1 along Y and 0 across.
    const int nMode = IsFootingGeometry(m_app.m_nGeometryType) ? 1 : (m_bAlongY ? 1 : 0);
    return m_stress.InitialStressAt(x, y, z, nMode, m_nIncrements1, m_nIncrements2, m_dTolerance);
}

CStressValues CTimeRateRun::InitialPressureAt(double x, double y, double z) const {
    // Radio value 1 selects the user-defined initial pressures; every other value uses the load's
    // own stress.
    if (m_nUe0Radio == 1)
        return UserPressureAt(x, y, z);
    if (IsFootingGeometry(m_app.m_nGeometryType))
        return m_stress.FootingStressAt(x, y, z, 1, m_nIncrements1, m_nIncrements2, m_dTolerance);
    return m_stress.EmbankmentStressForSettlement(x, y, z, m_bAlongY ? 1 : 0, m_nIncrements1,
                                                  m_nIncrements2, m_dTolerance,
                                                  m_app.m_nEmbankLayers);
}

void CTimeRateRun::BuildDepthProfile(double x, double y) {
    // Identifies one depth point by its layer and its position in that layer's arrays, so the
    // threads can share out the work.
    struct CPoint {
        int nLayer;
        int nPoint;
    };
    std::vector<CPoint> points;
    const bool bSubLayers = m_app.m_nConsolLayerModel == 1;
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        if (!LayerConsolidates(m_app, j))
            continue;
        const std::size_t jj = Index(j);
        const double dTop = m_dLayerTop[jj];
        const double dBottom = m_dLayerTop[jj + 1];
        // Spacing by sub-layer keeps Cv ΔT / ΔZ² = c in each: sqrt(Cv / Cv_min) ΔZ.
        double dDeltaZ = m_dDeltaZBase;
        // dDeltaZ carries over between calls of the callback, so points at or above the top keep
        // the previous spacing. Below the top, Cv 4 against a minimum of 1 doubles the base
        // spacing.
        const int n = PlaceLayerDepthPoints(m_app, j, m_dLayerTop, [&](double z) {
            if (bSubLayers && z < dTop) {
                const int s = SubLayerAt(m_app, j, z, dTop, dBottom);
                dDeltaZ = std::sqrt(m_app.m_dSubLayerCv[jj][Index(s)] / m_dLayerCvMin[jj]) *
                          m_dDeltaZBase;
            }
            return dDeltaZ;
        });
        // m_dDeltaZ keeps the spacing of the last point placed in a layer that has points. The run
        // later restores it to the base spacing.
        if (n > 0)
            m_dDeltaZ = dDeltaZ;
        for (int p = 0; p < n; ++p)
            points.push_back({j, p});
    }

    // Each point costs one integration of the load; the points are independent and the stress
    // source is safe to call from several threads.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // Each index is claimed through the atomic counter, so each point, and each array cell it
        // fills, is written by exactly one thread.
        for (std::size_t i = next++; i < points.size(); i = next++) {
            const std::size_t jj = Index(points[i].nLayer);
            const std::size_t pp = Index(points[i].nPoint);
            const CStressValues v = InitialPressureAt(x, y, m_app.m_dDepthZ[jj][pp]);
            m_app.m_dDepthDSz[jj][pp] = v[kStressDSz];
            m_app.m_dDepthU0[jj][pp] = v[kStressPorePressure];
            m_app.m_dDepthSigma0[jj][pp] = v[kStressOverburden];
        }
    };
    const std::size_t nThreads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, points.size() / 8 + 1);
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < nThreads; ++t)
        threads.emplace_back(worker);
    // The calling thread works as well, so a single thread means no extra thread is started.
    worker();
    // Clearing the vector joins every jthread, so all points are filled before the profile is
    // marked built.
    threads.clear();
    m_bProfileBuilt = 1;
}

std::optional<CCheckMessage> CTimeRateRun::DepthProfileFault(double x) const {
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        const std::size_t jj = Index(j);
        // Only points within each layer's m_nDepthPoints are checked. A layer left with 0 points
        // is skipped.
        for (std::size_t p = 0; p < Index(m_app.m_nDepthPoints[jj]); ++p)
            if (const auto message =
                    StressValuesFault({m_app.m_dDepthDSz[jj][p], m_app.m_dDepthU0[jj][p],
                                       m_app.m_dDepthSigma0[jj][p]},
                                      x, m_app.m_dDepthZ[jj][p], MessageUnits(m_app)))
                return message;
    }
    return std::nullopt;
}

// ---- The run --------------------------------------------------------------------------------

double CTimeRateRun::LayerArea(int nLayer, std::span<const double> ue) const {
    const std::size_t jj = Index(nLayer);
    const int n = m_app.m_nDepthPoints[jj];
    // The inhomogeneous layer's points are spaced per sub-layer: one spacing would weigh the
    // slow sub-layer's points, which lie closer together, as much as the fast ones.
    if (m_app.m_nConsolLayerModel == 1)
        return IsochroneAreaSpaced(ue, m_app.m_dDepthZ[jj], n, m_dDeltaZBase);
    return IsochroneArea(ue, n, m_dDeltaZBase);
}

double
CTimeRateRun::StepLayer(int nLayer, std::span<const CIntervalStepping> stepping,
                        const std::function<void(int, std::span<const double>)>& fnStore) const {
    const std::size_t jj = Index(nLayer);
    double dArea = 0.0;
    // fnStore sees every tabulated time. The area is kept only at the last time, kIntervals.
    TabulateIsochrones(m_app.m_dDepthDSz[jj], m_app.m_nDepthPoints[jj], stepping,
                       m_app.m_nDrainage[jj], [&](int nTime, std::span<const double> ue) {
                           if (fnStore)
                               fnStore(nTime, ue);
                           if (nTime == kIntervals)
                               dArea = LayerArea(nLayer, ue);
                       });
    // The degree compares the area of the initial excess pressure (the DSz profile) with the area
    // left at the end of the period.
    return ConsolidationDegree(LayerArea(nLayer, m_app.m_dDepthDSz[jj]), dArea);
}

bool CTimeRateRun::PassReachesTarget(double dDays, std::span<const int> layers) const {
    for (const int j : layers)
        if (StepLayer(j, *LayerStepping(j, dDays), {}) < m_dUTarget)
            return false;
    return true;
}

bool CTimeRateRun::DegreesReachTarget(std::span<const double> degrees,
                                      std::span<const int> layers) const {
    return std::all_of(layers.begin(), layers.end(),
                       [&](int j) { return degrees[Index(j)] >= m_dUTarget; });
}

std::size_t CTimeRateRun::GuessFirstReachingPass(std::span<const double> periods,
                                                 std::span<const int> layers) const {
    const double c = FdCoefficient(m_app.m_nFdScheme);
    std::vector<std::size_t> guesses(layers.size(), 0);
    RunNodesInOrder(
        static_cast<int>(layers.size()),
        [&](int i) {
            const int j = layers[Index(i)];
            const std::size_t jj = Index(j);
            // A pass of P days steps each interval k in N_k steps of c' = c (P / 10) / (N_k ΔT_k),
            // in all as far as P / 10 Σ 1 / ΔT_k steps of the ratio c.
            double dStepsPerDay = 0.0;
            for (std::size_t k = 0; k < kIntervals; ++k)
                dStepsPerDay += 0.1 / m_dLongestStep[jj][k];
            std::vector<long long> counts(periods.size());
            std::transform(periods.begin(), periods.end(), counts.begin(),
                           [&](double dDays) { return std::llround(dDays * dStepsPerDay); });
            const double dArea0 = LayerArea(j, m_app.m_dDepthDSz[jj]);
            // periods.size() stands for no pass reaching the target; the caller clamps it to the
            // last pass.
            std::size_t nGuess = periods.size();
            MarchIsochrone(m_app.m_dDepthDSz[jj], m_app.m_nDepthPoints[jj], c,
                           m_app.m_nDrainage[jj], counts,
                           [&](std::size_t nPass, std::span<const double> ue) {
                               // A pass whose degree falls below the target returns false. The
                               // first that reaches it is recorded and returns true.
                               if (ConsolidationDegree(dArea0, LayerArea(j, ue)) < m_dUTarget)
                                   return false;
                               nGuess = nPass;
                               return true;
                           });
            guesses[Index(i)] = nGuess;
            return true;
        },
        [](int) {}, [](int) {});
    // The slowest layer decides: the guess is the latest first-reaching pass among all layers.
    return *std::max_element(guesses.begin(), guesses.end());
}

bool CTimeRateRun::SearchFirstReachingPass(std::span<const double> periods,
                                           std::span<const int> layers, std::span<double> degrees,
                                           std::size_t& nPass) {
    const std::size_t nLast = periods.size() - 1;
    // A single period means only the first one exists, and the caller has already found it short.
    if (nLast == 0)
        return false;
    // -1 while a pass has not been tried, else whether it reached the target; the first failed.
    std::vector<signed char> outcomes(periods.size(), -1);
    // Pass 0 is marked failed without stepping, because the search only runs after the first
    // period fell short.
    outcomes[0] = 0;
    auto reaches = [&](std::size_t i) {
        if (outcomes[i] < 0)
            outcomes[i] = PassReachesTarget(periods[i], layers) ? 1 : 0;
        return outcomes[i] == 1;
    };
    // The guess and the pass before it are usually the answer and the proof that no shorter
    // period reaches the target: both at once, the guess into the project.
    const std::size_t nGuess =
        std::clamp<std::size_t>(GuessFirstReachingPass(periods, layers), 1, nLast);
    {
        // The jthread tests the pass below the guess while the guess itself is tabulated. The two
        // write different elements of outcomes, and leaving the block joins the thread before the
        // search reads them.
        std::jthread below;
        if (nGuess > 1)
            below = std::jthread([&] { reaches(nGuess - 1); });
        TabulateLayers(periods[nGuess], layers, degrees);
        outcomes[nGuess] = DegreesReachTarget(degrees, layers) ? 1 : 0;
    }
    // nullopt means no pass up to nLast reaches the target. The run then ends on the last pass.
    const std::optional<std::size_t> nFirst = FirstReachingPass(nLast, nGuess, reaches);
    nPass = nFirst.value_or(nLast);
    // The project holds the guess's tables. Any other answer, including the last pass when none
    // reaches the target, is tabulated again.
    if (nPass != nGuess)
        TabulateLayers(periods[nPass], layers, degrees);
    return nFirst.has_value();
}

void CTimeRateRun::TabulateLayers(double dDays, std::span<const int> layers,
                                  std::span<double> degrees) {
    for (int j = 0; j < FoundationLayerCount(m_app); ++j)
        StoreIntervalStepping(
            m_app, j, LayerConsolidates(m_app, j) ? *LayerStepping(j, dDays) : CLayerStepping{});
    // Each layer writes only its own rows.
    RunNodesInOrder(
        static_cast<int>(layers.size()),
        [&](int i) {
            const int j = layers[Index(i)];
            const std::size_t jj = Index(j);
            const int n = m_app.m_nDepthPoints[jj];
            // degrees is indexed by layer number, not by position in layers, so the caller's array
            // must span every layer.
            degrees[jj] =
                StepLayer(j, *LayerStepping(j, dDays), [&](int nTime, std::span<const double> ue) {
                    auto& row = m_app.m_dUe[jj][Index(nTime)];
                    // The row is zeroed past n before the copy, so points beyond the layer's count
                    // read 0.
                    std::fill(row.begin(), row.end(), 0.0);
                    std::copy_n(ue.begin(), n, row.begin());
                });
            return true;
        },
        [](int) {}, [](int) {});
}

void CTimeRateRun::StoreLayerStrengths(int nLayer) {
    const std::size_t jj = Index(nLayer);
    const int n = m_app.m_nDepthPoints[jj];
    for (int k = 0; k < kTimes; ++k) {
        const auto& row = m_app.m_dUe[jj][Index(k)];
        // The maximum starts from m_dUeMax and runs across all times and layers. The run resets it
        // to kNoMaximum beforehand.
        m_dUeMax = std::accumulate(row.begin(), row.begin() + n, m_dUeMax,
                                   [](double a, double b) { return std::max(a, b); });
        StoreUndrainedStrengths(
            m_app, nLayer, k, row,
            [&](double z, double dSigmaV0) {
                return ComputePreconsolidationStress(z, nLayer, dSigmaV0);
            },
            m_dSuMax);
    }
}

CTimeRateRun::EOutcome CTimeRateRun::ComputeTimeRateAtPoint(double x, double y) {
    // Records the pressure source actually used, so Calculate and the settlement read the same
    // source even if the radio changes later.
    m_nUe0SourceUsed = m_nUe0Radio;
    m_dPointX = x;
    // The tops are taken at the x passed in rather than at PointX, so the checks and the spacing
    // match the point being run.
    m_dLayerTop = LayerTopsAt(m_app, x);
    if (const auto message = CheckRunInput()) {
        Refuse(*message);
        return EOutcome::Refused;
    }
    if (const auto message = TimeRateRunFault(m_app, x, y, m_nUe0Radio)) {
        Refuse(*message);
        return EOutcome::Refused;
    }
    const int nLayers = FoundationLayerCount(m_app);
    ComputeGridSpacing();
    ComputeTimeSteps();
    if (const auto message = UnsteppableLayer(m_dDays)) {
        Refuse(*message);
        return EOutcome::Refused;
    }
    // A profile already built is reused, and only the input checks and the stepping run again.
    if (!m_bProfileBuilt)
        BuildDepthProfile(x, y);
    if (const auto message = DepthProfileFault(x)) {
        // A faulty profile is dropped before the refusal, so the next run rebuilds it.
        InvalidateProfile();
        Refuse(*message);
        return EOutcome::Refused;
    }
    // Restores the base spacing, since BuildDepthProfile may have left a sub-layer spacing in
    // m_dDeltaZ.
    m_dDeltaZ = m_dDeltaZBase;

    // The periods the run may assess, each 1 % longer than the one before, up to the first that
    // is too long or whose steps cannot be counted.
    std::vector<double> periods{m_dDays};
    std::optional<CCheckMessage> stop;
    while (!stop) {
        const double dNext = periods.back() * kPeriodGrowth;
        // From 100 days, growth of 1.01 gives 101, 102.01, ... and about 926 periods before
        // passing 1,000,000. stop keeps the reason the list ended, and the run reports it if the
        // target is never reached.
        stop = dNext > kLongestPeriod ? NumberedMessage(CStagedMessage::PeriodLimit, {m_dUTarget})
                                      : UnsteppableLayer(dNext);
        if (!stop)
            periods.push_back(dNext);
    }

    // The first period, in every layer; a later pass has failed as soon as one layer falls
    // short of the target, so the layers furthest from it are stepped first.
    std::vector<int> layers;
    for (int j = 0; j < nLayers; ++j)
        if (LayerConsolidates(m_app, j))
            layers.push_back(j);
    // Non-consolidating layers keep a degree of 0; the target test only looks at the listed
    // layers.
    std::array<double, kMaxFoundLayers> degrees{};
    TabulateLayers(periods[0], layers, degrees);
    bool bReached = DegreesReachTarget(degrees, layers);
    std::size_t nLast = 0; // the period the run ends with
    if (!bReached) {
        // Lowest degree first. stable_sort keeps layer order among equal degrees.
        std::stable_sort(layers.begin(), layers.end(),
                         [&](int a, int b) { return degrees[Index(a)] < degrees[Index(b)]; });
        bReached = SearchFirstReachingPass(periods, layers, degrees, nLast);
    }
    // Reaching the target discards the reason the list ended, so no message is shown.
    if (bReached)
        stop.reset();
    // nLast stays 0 when the first period already reaches the target.
    const double dDays = periods[nLast];

    // 101 lies above any degree, so the first layer always lowers it. A layer that does not
    // consolidate counts as 100.
    double dUMin = 101.0;
    m_dUeMax = kNoMaximum;
    m_dSuMax = kNoMaximum;
    for (int j = 0; j < nLayers; ++j) {
        if (LayerConsolidates(m_app, j)) {
            dUMin = std::min(dUMin, degrees[Index(j)]);
            StoreLayerStrengths(j);
        } else {
            dUMin = std::min(dUMin, 100.0);
        }
        for (int k = 0; k < kTimes; ++k)
            m_app.m_dUeArea[Index(j)][Index(k)] = LayerArea(j, m_app.m_dUe[Index(j)][Index(k)]);
    }
    m_dUMin = dUMin;
    m_dUReached = CVeldoApp::RoundToDecimals(dUMin, 1);
    m_dPeriod = dDays;
    m_dDaysAssessed = CVeldoApp::RoundToDecimals(dDays, 1);
    m_bResultsComputed = 1;
    // The results stay stored even when the target is not reached; only the outcome and the
    // message differ.
    if (stop) {
        Refuse(*stop);
        return EOutcome::TargetNotReached;
    }
    return EOutcome::Completed;
}

CTimeRateRun::CCalculation CTimeRateRun::Calculate(double x, double y) {
    CCalculation calculation;
    calculation.eOutcome = ComputeTimeRateAtPoint(x, y);
    if (calculation.eOutcome == EOutcome::Refused)
        return calculation;
    // Settlement at the assessed time needs the settlement of the same pressures.
    calculation.bDegrees =
        (m_nUe0SourceUsed != 1 || ComputeUserUe0Settlement()) && ComputeLayerConsolidationDegree();
    if (!calculation.bDegrees) {
        DropResults(m_app, CResultKind::TimeRate);
        return calculation;
    }
    m_app.m_dTimeRateResultDays = m_dDaysAssessed;
    m_app.m_dTimeRateResultUave = m_dUReached;
    // m_dUCombined holds one combined degree per layer, copied in layer order.
    std::copy(m_dUCombined.begin(), m_dUCombined.end(), m_app.m_dTimeRateLayerU.begin());
    KeepResults(m_app, CResultKind::TimeRate, {m_nUe0SourceUsed});
    return calculation;
}

// ---- Degrees and settlement at the assessed time -------------------------------------------

bool CTimeRateRun::ComputeLayerConsolidationDegree() {
    // The radial degree is that of the period the isochrones reached, so that both degrees the
    // combined one joins are taken at the same time.
    if (const auto message =
            DrainInputFault(m_app, m_dLayerTop, FoundationLayerCount(m_app), m_dPeriod)) {
        // The refusal leaves m_dUh, m_dUCombined and m_dScAtTime as they were.
        Refuse(*message);
        return false;
    }
    CUnitFactors factors;
    SetUnitFactors(factors, m_app.m_nUnits);
    for (int j = 0; j < FoundationLayerCount(m_app); ++j) {
        const std::size_t jj = Index(j);
        // A consolidating layer without initial excess pressure has nothing left to dissipate
        // and counts as consolidated, as it does in the target loop; a layer that does not
        // consolidate has no degree.
        const double dUv =
            LayerConsolidates(m_app, j)
                ? ConsolidationDegree(m_app.m_dUeArea[jj][0], m_app.m_dUeArea[jj][10])
                : 0.0;
        double dUh = 0.0;
        if (LayerConsolidates(m_app, j) && LayerHasDrains(m_app, j))
            dUh = LayerRadialDegree(m_app, j, LayerThickness(m_dLayerTop, j), m_dPeriod).m_dValue;
        m_dUh[jj] = dUh;
        m_dUCombined[jj] = CombinedConsolidationDegree(dUv, dUh);
        const double dSc =
            m_nUe0SourceUsed == 1 ? m_app.m_dLayerScUserUe[jj] : m_app.m_dLayerSc[jj][0];
        // 0.01 turns the percentage into a fraction, and the length factor converts to display
        // units: 50 % of 0.4 m gives 0.2 m before the factor.
        m_dScAtTime[jj] = 0.01 * m_dUCombined[jj] * dSc * factors.m_dLengthFactor;
    }
    return true;
}

// ---- Settlement under user-defined initial pressures ----------------------------------------

std::optional<double> CTimeRateRun::UserUe0SliceSettlement(int nLayer, double z, double dBottom,
                                                           double dThickness,
                                                           const CStressValues& stress) {
    // A slice without thickness adds 0 and skips every check, including the stress check.
    if (!(dThickness > 0.0))
        return 0.0;
    const std::size_t jj = Index(nLayer);
    // The effective overburden is the total overburden less the pore pressure.
    const double dSigmaV0 = stress[kStressOverburden] - stress[kStressPorePressure];
    const double dSigmaF = dSigmaV0 + stress[kStressDSz];
    // The stress values are checked before the effective-stress tests, so a stress fault is
    // reported first.
    if (const auto message = StressValuesFault(stress, PointX(), z, MessageUnits(m_app))) {
        Refuse(*message);
        return std::nullopt;
    }
    // The logarithms of the strain need both effective stresses above 0.
    if (!(dSigmaV0 > 0.0)) {
        Refuse(NumberedMessage(CSettlementMessage::NegativeEffectiveStress));
        return std::nullopt;
    }
    if (!(dSigmaF > 0.0)) {
        Refuse(NumberedMessage(CSettlementMessage::NegativeFinalStress));
        return std::nullopt;
    }
    // σ'p comes from the same function the strength uses, between the layer's tops as the run
    // knows them.
    const double dSigmaP = ComputePreconsolidationStress(z, nLayer, dSigmaV0);
    // In the inhomogeneous model only the sub-layer's flag is ever edited: it decides both
    // strain terms.
    const CCompressionProperties soil =
        CompressionPropertiesAt(m_app, nLayer, z, m_dLayerTopUserUe[jj], dBottom);
    const double dStrain =
        ConsolidationStrain(soil.dCc, soil.dCr, soil.bOverConsolidated, dSigmaV0, dSigmaP, dSigmaF);
    return SliceSettlement(dThickness, dStrain, soil.dE0, m_app.m_bE0NotGiven == 1);
}

std::optional<double> CTimeRateRun::UserUe0SlicesSettlement(int nLayer, const CUserUe0Slice& slice,
                                                            double dBottom,
                                                            const CStressValues& stress) {
    const auto dWhole =
        UserUe0SliceSettlement(nLayer, slice.dPoint, dBottom, slice.dThickness, stress);
    // A failure, or a slice without thickness, is returned as it is, without splitting.
    if (!dWhole || !(slice.dThickness > 0.0))
        return dWhole;
    const CSliceParts parts =
        SubLayerSliceParts(m_app, nLayer, m_dLayerTopUserUe[Index(nLayer)], dBottom, slice.dTop,
                           slice.dTop - slice.dThickness);
    // No parts means the slice lies within one sub-layer, so the whole-slice value stands.
    if (parts.nCount == 0)
        return dWhole;
    double dSum = 0.0;
    for (int k = 0; k < parts.nCount; ++k) {
        const CSlicePart& part = parts.parts[static_cast<std::size_t>(k)];
        // Each part is evaluated at its own midpoint with the pressure there. The parts' sum
        // replaces the whole-slice value.
        const auto ds = UserUe0SliceSettlement(nLayer, part.dPoint, dBottom, part.dThickness,
                                               UserPressureAt(slice.dX, slice.dY, part.dPoint));
        if (!ds)
            return std::nullopt;
        dSum += *ds;
    }
    return dSum;
}

bool CTimeRateRun::ComputeUserUe0Settlement() {
    const int nLayers = FoundationLayerCount(m_app);
    // Cleared before any refusal, so a refused run leaves no settlement behind.
    m_app.m_dLayerScUserUe.fill(0.0);
    if (nLayers > 0 && LayerConsolidates(m_app, nLayers - 1)) {
        Refuse(NumberedMessage(CStagedMessage::LowestLayerConsolidates));
        return false;
    }
    const double dXU = PointX();
    const double dYU = m_bAlongY ? m_dFromY : 0.0;
    if (const auto message = TimeRateRunFault(m_app, dXU, dYU, 1)) {
        Refuse(*message);
        return false;
    }
    // d is the slice thickness from the accuracy sliders, and h is half of it.
    const double d = AccuracyFromSliders(m_app.m_nAccuracy).dSubLayerDZ;
    const double h = d / 2.0;
    m_dLayerTopUserUe.fill(kNoLayerTop);
    for (int j = 0; j < nLayers; ++j)
        m_dLayerTopUserUe[Index(j)] = m_stress.GetBoundaryElevation(dXU, j);
    int nLastConsolidating = -1;
    for (int j = 0; j < nLayers; ++j)
        if (LayerConsolidates(m_app, j))
            nLastConsolidating = j;
    // Without a consolidating layer there is nothing to settle. All layers keep 0 and the call
    // succeeds.
    if (nLastConsolidating < 0)
        return true;
    const double dGround = m_stress.GetBoundaryElevation(dXU, 0);
    if (const auto message =
            WalkDepthFault(dXU, dGround, m_dLayerTopUserUe[Index(nLastConsolidating + 1)], d,
                           MessageUnits(m_app))) {
        Refuse(*message);
        return false;
    }

    // Slices of thickness d from 0.0015 m below the ground, each layer's last slice being the
    // remainder down to its bottom; the walk ends below the last consolidating layer.
    double z = dGround + h - 0.0015;
    int j = 0;
    double dSum = 0.0;
    double dPrevious = 0.0;
    int nSlices = 0;
    do {
        // Caps the walk at the slice limit plus two per layer for remainders, refusing rather than
        // looping forever.
        if (++nSlices > kMaxWalkSlices + 2 * kMaxFoundLayers) {
            m_app.m_dLayerScUserUe.fill(0.0);
            Refuse(WalkTooDeepMessage(dXU, MessageUnits(m_app)));
            return false;
        }
        z = z - d;
        const double dBottom = m_dLayerTopUserUe[Index(j + 1)];
        if (LayerConsolidates(m_app, j)) {
            CStressValues stress{};
            // A point at or above the ground keeps zero stresses.
            if (z < dGround)
                stress = UserPressureAt(dXU, dYU, z);
            double dPoint = z;
            double dThickness = d;
            const double dSliceTop = z + h;
            // The slice reaches the layer bottom, so it becomes the remainder from its top down to
            // that bottom, evaluated at the remainder's midpoint.
            const bool bRemainder = z - h <= dBottom;
            if (bRemainder) {
                dPoint = (dBottom + dSliceTop) / 2.0 - 0.0015;
                stress = UserPressureAt(dXU, dYU, dPoint);
                // A bottom above the slice top gives thickness 0, which adds no settlement.
                dThickness = dBottom > dSliceTop ? 0.0 : dSliceTop - dBottom;
            }
            const auto ds = UserUe0SlicesSettlement(j, {dXU, dYU, dPoint, dSliceTop, dThickness},
                                                    dBottom, stress);
            if (!ds) {
                m_app.m_dLayerScUserUe.fill(0.0);
                return false;
            }
            dSum = dSum + *ds;
            // Setting z to the bottom makes the next test close the layer.
            if (bRemainder)
                z = dBottom;
        }
        if (z - h <= dBottom) {
            // The layer's share is the growth of the running sum since the last layer closed.
            m_app.m_dLayerScUserUe[Index(j)] = dSum - dPrevious;
            dPrevious = dSum;
            // The next layer starts at its top plus h, so the next subtraction puts its first
            // slice centre h below the top.
            z = dBottom + h;
            ++j;
        }
    } while (j <= nLastConsolidating && m_dLayerTopUserUe[Index(j + 1)] <= z - h &&
             z >= kDeepestWalk);
    return true;
}
