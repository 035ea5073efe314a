#include "staged/core/ConsolidationGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

double FdCoefficient(int nFdScheme) {
    return nFdScheme == 0 ? 0.5 : 1.0 / 6.0;
}

double IndependentLayerSpacing(std::span<const double> thicknesses) {
    double dDeltaZ = kStartDeltaZ;
    for (double dThickness : thicknesses)
        if (dThickness / dDeltaZ > kMaxSpacings)
            dDeltaZ = dThickness * (1.0 / kMaxSpacings);
    return dDeltaZ;
}

double InhomogeneousLayerSpacing(double dDeltaZ, double dThickness) {
    const double dRatio = dThickness / dDeltaZ;
    if (dRatio < 101.0)
        dDeltaZ = dThickness / 1580.0;
    else if (dRatio < 201.0)
        dDeltaZ = dThickness / 790.0;
    else if (dRatio < 301.0)
        dDeltaZ = 3.0 * dThickness / 790.0;
    if (dThickness / dDeltaZ > kMaxSpacings)
        dDeltaZ = dThickness / kMaxSpacings;
    return dDeltaZ;
}

double TimeStep(double dDeltaZ, double c, double dCv) {
    return dDeltaZ * dDeltaZ * c / dCv;
}

std::optional<CIntervalStepping> IntervalStepping(double dLongestStep, double c, double dInterval) {
    if (!(dLongestStep > 0.0) || !std::isfinite(dLongestStep) || !(dInterval >= 0.0))
        return std::nullopt;
    const double dSteps = std::max(1.0, std::ceil(dInterval / dLongestStep));
    if (!(dSteps <= std::numeric_limits<int>::max()))
        return std::nullopt;
    const int nSteps = static_cast<int>(dSteps);
    const double dDeltaT = dInterval / nSteps;
    // An interval of whole steps keeps c itself, and with it the plain scheme's weights.
    const double dRatio = dDeltaT == dLongestStep ? c : c * (dDeltaT / dLongestStep);
    return CIntervalStepping{nSteps, dDeltaT, dRatio};
}

namespace {

double Clip(double dValue) {
    return dValue < kStepClip ? 0.0 : dValue;
}

// The value of point p after one step, with every end rule in the order the scheme tests them.
// Neighbours beyond the last point read 0, as the cleared work arrays do.
double EdgePointValue(std::span<const double> oldUe, int n, int p, double c, double dCentre,
                      int nDrainage, bool bFirstInterval) {
    auto at = [&](int i) { return i < n ? oldUe[static_cast<std::size_t>(i)] : 0.0; };
    const bool bTopDrained = nDrainage == 0 || nDrainage == 1;
    const bool bBottomDrained = nDrainage == 0 || nDrainage == 2;
    double dValue;
    if (bFirstInterval && p == 1 && bTopDrained)
        dValue = c * (0.5 * at(0) + at(2));
    else if (p == 0)
        return bTopDrained ? 0.0 : at(1);
    else if (bFirstInterval && p == n - 2 && bBottomDrained)
        dValue = c * (0.5 * at(n - 1) + at(n - 3));
    else if (p == n - 1)
        return bBottomDrained ? 0.0 : at(n - 2);
    else
        dValue = c * (at(p - 1) + at(p + 1));
    return dCentre * at(p) + dValue;
}

// The interior update, where a run spends its time. Each value is computed by the same
// operations in the same order whatever the instruction set (no fused multiply-add, no
// reordering), so the wide vector version the processor may offer gives the same bits as the
// plain one.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx512f", "avx2", "default"), optimize("tree-vectorize")))
#endif
void AdvanceInterior(const double* __restrict pOld, double* __restrict pNew, int nBegin, int nEnd,
                     double c, double dCentre) {
    for (int p = nBegin; p < nEnd; ++p) {
        const double dValue = dCentre * pOld[p] + c * (pOld[p - 1] + pOld[p + 1]);
        pNew[p] = dValue < kStepClip ? 0.0 : dValue;
    }
}

} // namespace

void AdvanceTimeStep(std::span<const double> oldUe, std::span<double> newUe, int nPoints,
                     double dRatio, int nDrainage, bool bFirstInterval) {
    assert(nPoints >= 0 && static_cast<std::size_t>(nPoints) <= oldUe.size() &&
           static_cast<std::size_t>(nPoints) <= newUe.size());
    const double c = dRatio;
    const double dCentre = 1.0 - 2.0 * c;
    const int n = nPoints;
    // The end points follow the end rules, and in the first interval so do the points next to
    // them; every other point takes the plain interior update.
    const int nEdge = bFirstInterval ? 2 : 1;
    if (n < 2 * nEdge + 1) {
        for (int p = 0; p < n; ++p)
            newUe[p] = Clip(EdgePointValue(oldUe, n, p, c, dCentre, nDrainage, bFirstInterval));
        return;
    }
    for (int p = 0; p < nEdge; ++p) {
        newUe[p] = Clip(EdgePointValue(oldUe, n, p, c, dCentre, nDrainage, bFirstInterval));
        newUe[n - 1 - p] =
            Clip(EdgePointValue(oldUe, n, n - 1 - p, c, dCentre, nDrainage, bFirstInterval));
    }
    AdvanceInterior(oldUe.data(), newUe.data(), nEdge, n - nEdge, c, dCentre);
}

double IsochroneArea(std::span<const double> ue, int nPoints, double dDeltaZ) {
    if (nPoints <= 0)
        return 0.0;
    if (nPoints == 1)
        return dDeltaZ * 0.5 * ue[0];
    double dInner = 0.0;
    for (int p = 1; p < nPoints - 1; ++p)
        dInner += ue[static_cast<std::size_t>(p)];
    return dDeltaZ * 0.5 * (ue[0] + 2.0 * dInner + ue[static_cast<std::size_t>(nPoints - 1)]);
}

double IsochroneAreaSpaced(std::span<const double> ue, std::span<const double> z, int nPoints,
                           double dDeltaZ) {
    if (nPoints <= 0)
        return 0.0;
    if (nPoints == 1)
        return dDeltaZ * 0.5 * ue[0];
    double dArea = 0.0;
    for (std::size_t p = 0; p + 1 < static_cast<std::size_t>(nPoints); ++p)
        dArea += (z[p] - z[p + 1]) * 0.5 * (ue[p] + ue[p + 1]);
    return dArea;
}

std::optional<double> DegreeAgainstReference(double dArea0, double dRef, double dArea) {
    if (dArea0 > kSmallestArea && dRef > kSmallestArea)
        return 100.0 - 100.0 * dArea / dRef;
    return std::nullopt;
}

double ConsolidationDegree(double dArea0, double dArea) {
    return DegreeAgainstReference(dArea0, dArea0, dArea).value_or(100.0);
}

int PlaceDepthPoints(std::span<double> z, double dTop, double dBottom, double dGround,
                     const std::function<double(double)>& fnSpacing) {
    double dZ = dTop == dGround ? dTop - 0.0015 : dTop;
    if (dZ < dBottom)
        return 0;
    for (std::size_t p = 0;; ++p) {
        assert(p < z.size() && "the spacing rules keep a layer within its points");
        if (p >= z.size())
            return static_cast<int>(z.size());
        z[p] = dZ;
        const double dDeltaZ = fnSpacing(dZ);
        double dNext = dZ - dDeltaZ;
        if (dNext < dBottom && dNext + 0.45 * dDeltaZ > dBottom)
            dNext = dBottom + 0.0001;
        if (dNext < dBottom)
            return static_cast<int>(p) + 1;
        dZ = dNext;
    }
}

namespace {

// A layer's excess pressures as they are stepped, in two buffers that take turns.
class CLayerStepper {
public:
    CLayerStepper(std::span<const double> initial, int nPoints, int nDrainage)
        : m_nPoints(nPoints), m_nDrainage(nDrainage),
          m_nCount(static_cast<std::size_t>(std::clamp(nPoints, 0, kGridPoints))) {
        std::copy_n(initial.begin(), m_nCount, m_a.begin());
    }
    // The state's views point into the object's own buffers.
    CLayerStepper(const CLayerStepper&) = delete;
    CLayerStepper& operator=(const CLayerStepper&) = delete;

    std::span<double> State() { return m_state; }

    // nSteps steps of the ratio dRatio, none once every value is 0: the state no longer changes.
    void Advance(long long nSteps, double dRatio, bool bFirstInterval) {
        for (long long s = 0; s < nSteps && !m_bSettled; ++s) {
            AdvanceTimeStep(m_state, m_work, m_nPoints, dRatio, m_nDrainage, bFirstInterval);
            std::swap(m_state, m_work);
            // Checking every step whether everything has dissipated would cost as much as the
            // step.
            if (++m_nDone % 256 == 0)
                m_bSettled = std::all_of(m_state.begin(), m_state.begin() + m_nCount,
                                         [](double d) { return d == 0.0; });
        }
    }

private:
    int m_nPoints;
    int m_nDrainage;
    std::size_t m_nCount;
    std::array<double, kGridPoints> m_a{};
    std::array<double, kGridPoints> m_b{};
    std::span<double> m_state{m_a};
    std::span<double> m_work{m_b};
    long long m_nDone = 0;
    bool m_bSettled = false;
};

} // namespace

void TabulateIsochrones(std::span<const double> initial, int nPoints,
                        std::span<const CIntervalStepping> intervals, int nDrainage,
                        const std::function<void(int, std::span<const double>)>& fnStore) {
    assert(nPoints >= 0 && nPoints <= kGridPoints);
    const std::size_t n = static_cast<std::size_t>(std::clamp(nPoints, 0, kGridPoints));
    CLayerStepper layer(initial, nPoints, nDrainage);
    fnStore(0, initial);
    for (std::size_t k = 0; k < intervals.size(); ++k) {
        layer.Advance(intervals[k].nSteps, intervals[k].dRatio, k == 0);
        const std::span<double> state = layer.State();
        for (double& dValue : state.first(n))
            if (dValue < kIntervalClip)
                dValue = 0.0;
        fnStore(static_cast<int>(k) + 1, state);
    }
}

void MarchIsochrone(std::span<const double> initial, int nPoints, double dRatio, int nDrainage,
                    std::span<const long long> counts,
                    const std::function<bool(std::size_t, std::span<const double>)>& fnAt) {
    assert(nPoints >= 0 && nPoints <= kGridPoints);
    CLayerStepper layer(initial, nPoints, nDrainage);
    long long nDone = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > nDone) {
            // The drained ends are 0 after the first step, so only that step has a drained end
            // to count at half its value.
            if (nDone == 0) {
                layer.Advance(1, dRatio, true);
                nDone = 1;
            }
            layer.Advance(counts[i] - nDone, dRatio, false);
            nDone = counts[i];
        }
        if (fnAt(i, layer.State()))
            return;
    }
}
