#include "app/core/InputChecks.h"

#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <utility>

using M = CAppMessage;

std::optional<CCheckMessage> CheckCount(CInputCount eCount, int n) {
    switch (eCount) {
    case CInputCount::FoundLayers:
        if (n > kMaxFoundLayers)
            return NumberedMessage(M::TooManyFoundationLayers);
        if (n < 1)
            return NumberedMessage(M::FoundationLayerRange);
        return std::nullopt;
    case CInputCount::EmbankLayers:
        if (n > kMaxEmbankLayers)
            return NumberedMessage(M::TooManyEmbankmentSoils);
        if (n < 0)
            return NumberedMessage(M::EmbankmentLayerRange);
        return std::nullopt;
    case CInputCount::Footings:
        if (n < 0 || n > kMaxFootings)
            return NumberedMessage(M::FootingRange);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CCountFault> CheckCounts(const CInputCounts& counts) {
    const std::pair<CInputCount, int> inOrder[] = {
        {CInputCount::FoundLayers, counts.m_nFoundLayers},
        {CInputCount::EmbankLayers, counts.m_nEmbankLayers},
        {CInputCount::Footings, counts.m_nFootings},
    };
    for (const auto& [eCount, n] : inOrder) {
        if (auto message = CheckCount(eCount, n))
            return CCountFault{eCount, *message};
    }
    return std::nullopt;
}

CCountEntry EnterCount(CInputCount eCount, int nTyped) {
    if (eCount == CInputCount::EmbankLayers && nTyped > kMaxEmbankLayers)
        return {kMaxEmbankLayers, true, NumberedMessage(M::TypedEmbankmentLayers, {nTyped})};
    auto message = CheckCount(eCount, nTyped);
    const bool bKept = !message;
    return {nTyped, bKept, std::move(message)};
}

std::optional<CCheckMessage> CheckMergedPointCount(int nCount) {
    if (nCount > 100)
        return NumberedMessage(M::TooManyMergedPoints, {nCount});
    return std::nullopt;
}

std::optional<CCheckMessage> CheckSimpleEmbankmentFits(const CVeldoApp& app) {
    // A slope of 0 or 90 degrees or beyond has no run (or a negative one) that could be
    // compared with the footprint; NaN runs must not pass either, hence the negated tests.
    const double dSlope = app.m_dEmbankSlope;
    if (!(dSlope > 0.0 && dSlope < 90.0))
        return NumberedMessage(M::EmbankmentIllogical);
    const double t = std::tan(dSlope * kRadiansPerDegree);
    const double dFoundTop = app.m_dFoundElevCL[0];
    const int n = std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const double r = (app.m_dEmbankCrest[k] - dFoundTop) / t;
        if (!(r <= app.m_dEmbankWidth / 2))
            return NumberedMessage(M::EmbankmentIllogical);
    }
    return std::nullopt;
}

namespace {

std::optional<CCheckMessage> CheckNotSunken(const CVeldoApp& app, int bComplexGeometry,
                                            CAppMessage eName) {
    if (app.m_nGeometryType == kGeometry2D && bComplexGeometry == 0 &&
        app.m_dFoundElevCL[0] >= app.m_dEmbankCrest[0])
        return NumberedMessage(eName);
    return std::nullopt;
}

} // namespace

std::optional<CCheckMessage> CheckNotSunkenOnOk(const CVeldoApp& app, int bComplexGeometry) {
    return CheckNotSunken(app, bComplexGeometry, M::SunkenOnOk);
}

std::optional<CCheckMessage> CheckNotSunkenOnCancel(const CVeldoApp& app, int bComplexGeometry) {
    return CheckNotSunken(app, bComplexGeometry, M::SunkenOnCancel);
}

int UndefinedFoundationSoilCode(const CVeldoApp& app, int nFoundLayers) {
    const int n = std::clamp(nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < n; ++i) {
        // Only a damaged file carries a count below 0; it has no points either.
        if (app.m_nFoundPtsSaved[static_cast<std::size_t>(i)] <= 0)
            return 301 + i;
    }
    return 0;
}

std::optional<CCheckMessage> UndefinedFoundationSoilFault(const CVeldoApp& app) {
    return FoundationEditorMessage(UndefinedFoundationSoilCode(app, app.m_nFoundLayers));
}

std::optional<CCheckMessage> FoundationEditorMessage(int nCode) {
    if (nCode >= 101 && nCode <= 150)
        return NumberedMessage(M::FoundationGamma, {nCode - 100});
    if (nCode >= 201 && nCode <= 250)
        return NumberedMessage(M::FoundationPoisson, {nCode - 200});
    if (nCode >= 301 && nCode <= 350)
        return NumberedMessage(M::FoundationSoilUndefined, {nCode - 300});
    return std::nullopt;
}

std::optional<CCheckMessage> EmbankmentEditorMessage(int nCode) {
    if (nCode >= 301 && nCode <= 320)
        return NumberedMessage(M::EmbankmentGamma, {nCode - 300});
    return std::nullopt;
}

namespace {
// Coordinates that went through the display units and back, or were interpolated, differ from
// their twins by a few units in the last place; a micron is no real fault of a section.
constexpr double kSectionTolerance = 1.0e-6; // m

// a lies beyond b, by more than the noise of arithmetic.
bool Beyond(double a, double b) {
    return a > b + kSectionTolerance;
}
} // namespace

CGeometryCheck CheckEmbankmentGeometry(const CVeldoApp& app, int nEmbankLayers, int nFoundLayers,
                                       double dLengthFactor) {
    const auto nEs = static_cast<std::size_t>(std::clamp(nEmbankLayers, 0, kMaxEmbankLayers));
    const auto nFs = static_cast<std::size_t>(std::clamp(nFoundLayers, 0, kMaxFoundLayers));
    const auto& x1 = app.m_dEmbX1;
    const auto& x2 = app.m_dEmbX2;
    auto fail = [](int nCode, CAppMessage eName, std::initializer_list<CMessageValue> values) {
        return CGeometryCheck{nCode, NumberedMessage(eName, values)};
    };

    for (std::size_t i = 1; i < nEs; ++i) {
        if (Beyond(x1[i], x1[i - 1]))
            return fail(401 + static_cast<int>(i), M::NarrowerFootprintX1,
                        {static_cast<int>(i) + 1});
    }
    for (std::size_t i = 1; i < nEs; ++i) {
        if (Beyond(x2[i - 1], x2[i]))
            return fail(501 + static_cast<int>(i), M::NarrowerFootprintX2,
                        {static_cast<int>(i) + 1});
    }
    // The points first: the merged grid below is built from them, so a point out of place
    // would show there only as a layer above another somewhere else.
    for (std::size_t i = 0; i < nEs; ++i) {
        const int nLayer = static_cast<int>(i) + 1;
        const auto& xs = app.m_dEmbXSaved[i];
        const int n = std::clamp(app.m_nEmbPtsSaved[i], 0, kEmbankPoints);
        for (int k = 0; k < n; ++k) {
            const double x = xs[static_cast<std::size_t>(k)];
            const std::initializer_list<CMessageValue> point{k + 1, nLayer, x * dLengthFactor};
            if (Beyond(x1[i], x))
                return fail(700 + nLayer, M::EmbankmentPointLeftOfX1, point);
            if (Beyond(x, x2[i]))
                return fail(800 + nLayer, M::EmbankmentPointRightOfX2, point);
            if (k > 0 && Beyond(xs[static_cast<std::size_t>(k - 1)], x))
                return fail(1000 + nLayer, M::EmbankmentPointUnordered, point);
        }
    }
    const auto nEmbMerged =
        static_cast<std::size_t>(std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints));
    for (std::size_t i = 0; i + 1 < nEs; ++i) {
        for (std::size_t j = 0; j < nEmbMerged; ++j) {
            const double x = app.m_dEmbMergedX[j];
            if (Beyond(app.m_dEmbZAtMergedX[i][j], app.m_dEmbZAtMergedX[i + 1][j]) && x1[i] < x &&
                x < x2[i]) {
                const int n = static_cast<int>(i) + 1;
                return fail(600 + n, M::EmbankmentLayerAbove, {n, n + 1, x * dLengthFactor});
            }
        }
    }
    // Entry 0 holds real elevations too (the soil editors put each soil's first point there),
    // but its abscissa is a sentinel; a failure there is reported at entry 1, where the same
    // first points lie.
    const auto nFoundMerged =
        static_cast<std::size_t>(std::clamp(app.m_nFoundMergedX, 0, kFoundSlots - 1));
    for (std::size_t i = 0; i + 1 < nFs; ++i) {
        for (std::size_t j = 0; j <= nFoundMerged; ++j) {
            if (Beyond(app.m_dFoundZAtMergedX[i + 1][j], app.m_dFoundZAtMergedX[i][j])) {
                const double x = app.m_dFoundMergedX[j == 0 ? 1 : j];
                const int n = static_cast<int>(i) + 1;
                return fail(900 + n, M::FoundationLayerBelow, {n, n + 1, x * dLengthFactor});
            }
        }
    }
    return {};
}

namespace {

// Indices 0 to n - 1 ordered by key, the key that precedes (bPrecedes) first, the lower index
// first among equals.
template <class Precedes>
void OrderFootings(const std::array<double, kMaxFootings>& keys, std::size_t n,
                   CFixedArray<int, kMaxFootings>& order, Precedes bPrecedes) {
    std::array<bool, kMaxFootings> taken{};
    for (std::size_t out = 0; out < n; ++out) {
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!taken[i] && (best == n || bPrecedes(keys[i], keys[best])))
                best = i;
        }
        taken[best] = true;
        order[out] = static_cast<int>(best);
    }
}

} // namespace

CMessageUnits MessageUnits(const CVeldoApp& app) {
    return {app.m_nUnits, app.m_bCaretUnitLabels};
}

std::optional<CFootingFault> CheckFooting(int nFooting, const CFootingValues& values,
                                          const CMessageUnits& units) {
    const int n = nFooting + 1;
    for (const int k : {0, 1})
        if (!WithinLimits(values[k], 0.0, kSizeLimit))
            return CFootingFault{
                k, NumberedMessage(M::FootingSize, {n, units.Length(values[k]), units.Length(0.0),
                                                    units.Length(kSizeLimit)})};
    for (const int k : {2, 3})
        if (!WithinExtent(values[k]))
            return CFootingFault{
                k, NumberedMessage(M::FootingCentre,
                                   {n, units.Length(values[k]), units.Length(-kCoordinateLimit),
                                    units.Length(kCoordinateLimit)})};
    if (!WithinLimits(values[4], -kMaxFootingLoad, kMaxFootingLoad))
        return CFootingFault{4, NumberedMessage(M::FootingLoad, {n, units.Stress(values[4]),
                                                                 units.Stress(-kMaxFootingLoad),
                                                                 units.Stress(kMaxFootingLoad)})};
    return std::nullopt;
}

double MaxFootingLoad(const CVeldoApp& app) {
    double dMax = 0.0;
    for (int i = 0; i < std::clamp(app.m_nFootings, 0, kMaxFootings); ++i)
        dMax = std::max(dMax, app.m_dFootingQ[static_cast<std::size_t>(i)]);
    return dMax;
}

void UpdateFootingOrders(CVeldoApp& app) {
    const auto n = static_cast<std::size_t>(std::clamp(app.m_nFootings, 0, kMaxFootings));
    std::array<double, kMaxFootings> lowerEdge{};
    std::array<double, kMaxFootings> rightEdge{};
    for (std::size_t i = 0; i < n; ++i) {
        lowerEdge[i] = app.m_dFootingY[i] - app.m_dFootingB[i] / 2;
        rightEdge[i] = app.m_dFootingX[i] + app.m_dFootingL[i] / 2;
    }
    app.m_dMaxFootingLoad = MaxFootingLoad(app);
    OrderFootings(lowerEdge, n, app.m_nFootingOrderY, [](double a, double b) { return a > b; });
    OrderFootings(rightEdge, n, app.m_nFootingOrderX, [](double a, double b) { return a < b; });
}

namespace {

// Visits the consolidating layers until the first whose sub-layers are wrong; nLastVisited is
// the last layer visited (1-based), 0 when none consolidates.
std::optional<CCheckMessage> VisitSubLayers(const CVeldoApp& app, int& nLastVisited) {
    nLastVisited = 0;
    const int nLayers = std::clamp(app.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < nLayers; ++i) {
        const auto L = static_cast<std::size_t>(i);
        if (app.m_bLayerConsolidates[L] != 1)
            continue;
        nLastVisited = i + 1;
        const int n = app.m_nSubLayerCount[L];
        // The total of a damaged file may pass any int.
        long long nSum = 0;
        for (int k = 0; k < std::min(n, kSubLayers); ++k)
            nSum += app.m_nSubLayerPercent[L][static_cast<std::size_t>(k)];
        // More sub-layers than a layer can hold would let the runs index past the table.
        const bool bCount = n >= 1 && n <= kSubLayers;
        // A percentage outside 0..100 may still make a total of 100; the runs would place
        // sub-layers outside their layer. It is named by itself: the total's message would
        // contradict itself ("a total of 100%; it should be exactly 100%").
        for (int k = 0; bCount && k < n; ++k) {
            const int nPercent = app.m_nSubLayerPercent[L][static_cast<std::size_t>(k)];
            if (nPercent < 0 || nPercent > 100)
                return NumberedMessage(M::SubLayerPercentRange, {k + 1, i + 1, nPercent});
        }
        if (!bCount || nSum != 100)
            return NumberedMessage(
                M::SubLayerPercentages,
                {i + 1, n, static_cast<int>(std::clamp<long long>(nSum, INT_MIN, INT_MAX))});
    }
    return std::nullopt;
}

} // namespace

std::optional<CCheckMessage> SubLayerPercentagesFault(const CVeldoApp& app) {
    int nLastVisited = 0;
    return VisitSubLayers(app, nLastVisited);
}

std::optional<CCheckMessage> CheckSubLayerPercentages(CVeldoApp& app) {
    int nLastVisited = 0;
    auto fault = VisitSubLayers(app, nLastVisited);
    if (nLastVisited != 0)
        app.m_nInhomogeneousLayer = nLastVisited;
    return fault;
}

std::optional<CCheckMessage> UnitWeightFault(int nLayer, double dUnitWeight, bool bFoundation) {
    if (WithinLimits(dUnitWeight, kMinUnitWeight, kMaxUnitWeight))
        return std::nullopt;
    return NumberedMessage(bFoundation ? M::FoundationGamma : M::EmbankmentGamma, {nLayer});
}

std::optional<CCheckMessage> PoissonFault(int nLayer, double dPoisson) {
    if (WithinLimits(dPoisson, kMinPoisson, kMaxPoisson))
        return std::nullopt;
    return NumberedMessage(M::FoundationPoisson, {nLayer});
}
