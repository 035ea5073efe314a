// Section-geometry helpers of CVeldoApp: snapping, rounding, the soil palette, ground
// elevations, and the two merges that turn the boundary polylines into the common, ascending
// lists of abscissae that the engines and drawings read.
//
// Operation order is kept exactly as the program has always used it (snapping and rounding
// results at halves depend on it). Truncation is done in double, so magnitudes beyond the
// range of a 32-bit integer round like any other value.
#include "app/core/SectionGeometry.h"

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace {

// Only the first 100 entries of a merged list are searched by the elevation helpers.
constexpr int kSearchedEntries = 100;
// Abscissae closer than this are treated as one point when interpolating.
constexpr double kCloseAbscissae = 0.00001;
// The phreatic-surface editor's sentinel abscissa in slot 0; no point lies at or below it.
constexpr double kPhreaticSentinelX = -100000.0;

// First index i below nCount with x < xs[i] (strictly); nCount when there is none.
template <class A> int FirstIndexAbove(const A& xs, int nCount, double x) {
    int i = 0;
    while (i < nCount && !(x < xs[static_cast<std::size_t>(i)]))
        ++i;
    return i;
}

double Interpolate(double x0, double z0, double x1, double z1, double x) {
    return z0 + (z1 - z0) * (x - x0) / (x1 - x0);
}

// Elevation at x of a ground line given by its first 100 abscissae xs and elevations zs, the
// segment searched, and abscissae too close to interpolate between told, on coordinates scaled
// by f. The elevation itself is interpolated in metres: scaled there and back it could differ in
// the last bit with the units, and an embankment's ends would take other elevations each time
// the footprint is updated in the other unit system. Outside the searched entries it is the
// elevation of entry 0.
template <class A> double GroundLineElevation(const A& xs, const A& zs, double x, double f) {
    const double xf = x * f;
    int j = 0;
    while (j < kSearchedEntries && !(xf < xs[static_cast<std::size_t>(j)] * f))
        ++j;
    if (j == 0 || j == kSearchedEntries)
        return zs[0];
    const auto hi = static_cast<std::size_t>(j);
    if (std::fabs(xs[hi] * f - xs[hi - 1] * f) < kCloseAbscissae)
        return zs[hi - 1];
    return Interpolate(xs[hi - 1], zs[hi - 1], xs[hi], zs[hi], x);
}

// Stores a layer end's ground elevation: end 1 left, end 2 right, anything else nowhere.
void StoreEmbankEnd(CVeldoApp& app, int nEnd, int nLayer, double z) {
    if (nEnd == 1)
        app.m_dEmbZ1[static_cast<std::size_t>(nLayer)] = z;
    else if (nEnd == 2)
        app.m_dEmbZ2[static_cast<std::size_t>(nLayer)] = z;
}

// A working point count as the merges read it: 0 becomes 1 (also in the model), and a count
// outside the arrays is read only as far as they go.
int UsablePointCount(int& nPoints, int nCapacity) {
    if (nPoints == 0)
        nPoints = 1;
    return std::clamp(nPoints, 1, nCapacity);
}

// Smallest abscissa of the first n points of xs that lies strictly between dPrev and dBest,
// or dBest. The points ascend, so the first one above dPrev decides.
template <class A> double NextAbscissa(const A& xs, int n, double dPrev, double dBest) {
    for (int k = 0; k < n; ++k) {
        const double x = xs[static_cast<std::size_t>(k)];
        if (dPrev < x && x < dBest)
            return x;
    }
    return dBest;
}

// First point index h below n with xs[h] >= d, or -1 when every point lies below d.
template <class A> int FirstPointAtOrAbove(const A& xs, int n, double d) {
    for (int h = 0; h < n; ++h) {
        if (xs[static_cast<std::size_t>(h)] >= d)
            return h;
    }
    return -1;
}

// Elevation of embankment layer L's working polyline (n points, ends (X1, Z1) and (X2, Z2))
// at the merged abscissa d. At or beyond X2 the layer has no boundary; it is given Z2 there,
// the ground at its right end, so that no entry keeps a value from an earlier merge.
double EmbankLayerZAtMerged(const CVeldoApp& app, std::size_t L, int n, double d) {
    const auto& xs = app.m_dEmbXWork[L];
    const auto& zs = app.m_dEmbZWork[L];
    const int h = FirstPointAtOrAbove(xs, n, d);
    if (h == 0) {
        if (d <= app.m_dEmbX1[L])
            return zs[0];
        return Interpolate(app.m_dEmbX1[L], app.m_dEmbZ1[L], xs[0], zs[0], d);
    }
    if (h > 0) {
        const auto k = static_cast<std::size_t>(h);
        return Interpolate(xs[k - 1], zs[k - 1], xs[k], zs[k], d);
    }
    const auto last = static_cast<std::size_t>(n - 1);
    if (d < app.m_dEmbX2[L])
        return Interpolate(xs[last], zs[last], app.m_dEmbX2[L], app.m_dEmbZ2[L], d);
    return app.m_dEmbZ2[L];
}

} // namespace

double CVeldoApp::SnapCoordinate(double dValue) const {
    // Each step is applied as: add half a step, scale up, truncate, scale down.
    struct CSnapStep {
        double dHalf;
        double dScale;
        double dStep;
    };
    static constexpr CSnapStep kEnglishSteps[] = {
        {0.5, 1.0, 1.0}, {0.25, 2.0, 0.5}, {0.05, 10.0, 0.1}};
    static constexpr CSnapStep kSiSteps[] = {
        {0.25, 2.0, 0.5}, {0.05, 10.0, 0.1}, {0.005, 100.0, 0.01}};
    if (m_nSnapMode < 0 || m_nSnapMode > 2)
        return dValue;
    const CSnapStep& s = (m_nUnits != 0 ? kEnglishSteps : kSiSteps)[m_nSnapMode];
    if (dValue >= 0)
        return std::trunc((dValue + s.dHalf) * s.dScale) * s.dStep;
    return std::trunc((dValue - s.dHalf) * s.dScale) * s.dStep;
}

double CVeldoApp::RoundToDecimals(double dValue, int nDecimals) {
    double m = 100000.0;
    switch (nDecimals) {
    case 1:
        m = 10.0;
        break;
    case 2:
        m = 100.0;
        break;
    case 3:
        m = 1000.0;
        break;
    case 4:
        m = 10000.0;
        break;
    default:
        break;
    }
    if (dValue >= 0)
        return std::trunc(m * (dValue + 0.5 / m)) / m;
    return std::trunc(m * (dValue - 0.5 / m)) / m;
}

int CVeldoApp::SoilColorComponent(int nComponent, int nCode) {
    // Codes 10-59: Brown1-10, Green1-10, Red1-10, Blue1-10, Gray1-10.
    static constexpr unsigned char kPalette[50][3] = {
        {255, 225, 131}, {204, 174, 80},  {255, 128, 64},  {255, 204, 51},  {255, 255, 51},
        {204, 153, 51},  {198, 126, 47},  {183, 134, 62},  {169, 130, 75},  {159, 130, 85},
        {122, 239, 5},   {24, 220, 83},   {37, 207, 58},   {96, 199, 46},   {55, 189, 62},
        {100, 179, 66},  {100, 167, 78},  {103, 154, 90},  {114, 145, 100}, {115, 135, 109},
        {144, 0, 67},    {230, 15, 96},   {214, 31, 146},  {205, 39, 64},   {191, 53, 102},
        {179, 66, 128},  {167, 78, 151},  {155, 89, 113},  {145, 100, 145}, {133, 112, 123},
        {4, 122, 240},   {13, 171, 232},  {19, 91, 225},   {44, 24, 220},   {35, 87, 209},
        {45, 103, 200},  {58, 106, 186},  {73, 135, 171},  {85, 85, 159},   {108, 112, 136},
        {255, 255, 255}, {234, 234, 234}, {215, 215, 215}, {168, 168, 168}, {140, 140, 140},
        {125, 125, 125}, {110, 110, 110}, {88, 88, 88},    {58, 58, 58},    {0, 0, 0}};
    if (nComponent < 1 || nComponent > 3 || nCode < 10 || nCode > 59)
        return 0;
    return kPalette[nCode - 10][nComponent - 1];
}

double CVeldoApp::GroundElevationAt(int nEnd, double x, int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const double z = GroundLineElevation(m_dFoundMergedX, m_dFoundZAtMergedX[0], x, 1.0);
    StoreEmbankEnd(*this, nEnd, nLayer, z);
    MarkGroundNodesUnderLayer(nLayer);
    return z;
}

double CVeldoApp::WorkingGroundElevationAt(int nEnd, double x, int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const double z = GroundLineElevation(m_dFoundXWork[0], m_dFoundZWork[0], x, 1.0);
    StoreEmbankEnd(*this, nEnd, nLayer, z);
    return z;
}

void CVeldoApp::MarkGroundNodesUnderLayer(int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const auto L = static_cast<std::size_t>(nLayer);
    for (std::size_t j = 0; j < kSearchedEntries; ++j) {
        const bool bInside = m_dEmbX1[L] < m_dFoundMergedX[j] && m_dFoundMergedX[j] < m_dEmbX2[L];
        m_nEmbGroundNodeIndex[L][j] = bInside ? static_cast<int>(j) : -1;
    }
}

int CVeldoApp::MergeEmbankmentLayers() {
    const int nLayers = std::clamp(m_nGeomEmbankLayers, 0, kMaxEmbankLayers);
    int nFound = 0;
    double dPrev = -kMergeLimit;
    for (;;) {
        double d = kMergeLimit;
        for (std::size_t L = 0; L < static_cast<std::size_t>(nLayers); ++L) {
            const int n = UsablePointCount(m_nEmbPtsWork[L], kEmbankPoints);
            d = NextAbscissa(m_dEmbXWork[L], n, dPrev, d);
        }
        if (d == kMergeLimit)
            break;
        // Beyond the 100 entries the list keeps, abscissae are only counted.
        if (nFound < kEmbankPoints) {
            const auto i = static_cast<std::size_t>(nFound);
            m_dEmbMergedX[i] = d;
            m_nEmbMergedX = nFound + 1;
            for (std::size_t L = 0; L < static_cast<std::size_t>(nLayers); ++L) {
                const int n = UsablePointCount(m_nEmbPtsWork[L], kEmbankPoints);
                m_dEmbZAtMergedX[L][i] = EmbankLayerZAtMerged(*this, L, n, d);
            }
        }
        ++nFound;
        dPrev = d;
    }
    // Padding keeps the list rising and repeats each layer's last elevation. An empty merge
    // has no last entry to pad from and writes nothing.
    if (nFound > 0 && nFound < kEmbankPoints) {
        const double dLastX = m_dEmbMergedX[static_cast<std::size_t>(nFound - 1)];
        for (std::size_t j = static_cast<std::size_t>(nFound); j < kEmbankPoints; ++j) {
            m_dEmbMergedX[j] = dLastX + 1000 + 10 * static_cast<double>(j);
            for (auto& row : m_dEmbZAtMergedX)
                row[j] = row[j - 1];
        }
    }
    return nFound;
}

int CVeldoApp::MergeFoundationLayers() {
    const int nLayers = std::clamp(m_nGeomFoundationLayers, 0, kMaxFoundLayers);
    const bool bWater = HasPhreaticSurface(m_bWaterPresent, m_nWaterMode);
    const int nPhreatic = std::clamp(m_nPhreaticPoints, 1, kFoundSlots - 1);
    constexpr int kMaxEntries = kFoundSlots - 1; // entries 1-114
    int nEntries = 0;
    double dPrev = -kMergeLimit;
    for (int i = 0;; ++i) {
        double d = kMergeLimit;
        for (std::size_t L = 0; L < static_cast<std::size_t>(nLayers); ++L) {
            const int n = UsablePointCount(m_nFoundPtsWork[L], kFoundSlots);
            d = NextAbscissa(m_dFoundXWork[L], n, dPrev, d);
        }
        if (bWater) {
            // Slot 0 is the sentinel, never a point, whatever it holds (0 until the
            // phreatic-surface editor first opens).
            for (std::size_t k = 1; k <= static_cast<std::size_t>(nPhreatic); ++k) {
                const double x = m_dPhreaticX[k];
                if (dPrev < x && x < d && x > kPhreaticSentinelX) {
                    d = x;
                    break;
                }
            }
        }
        // A list that found anything always gets a second entry (10,000,000 if nothing else).
        if (d == kMergeLimit && i != 1)
            break;
        nEntries = i + 1;
        if (nEntries <= kMaxEntries) {
            const auto e = static_cast<std::size_t>(nEntries);
            m_dFoundMergedX[e] = d;
            m_nFoundMergedX = nEntries;
            for (std::size_t L = 0; L < static_cast<std::size_t>(nLayers); ++L) {
                const auto& xs = m_dFoundXWork[L];
                const auto& zs = m_dFoundZWork[L];
                auto& row = m_dFoundZAtMergedX[L];
                const int n = UsablePointCount(m_nFoundPtsWork[L], kFoundSlots);
                const int h = FirstPointAtOrAbove(xs, n, d);
                if (h == 0) {
                    row[e] = zs[0];
                } else if (h > 0) {
                    const auto k = static_cast<std::size_t>(h);
                    row[e] = Interpolate(xs[k - 1], zs[k - 1], xs[k], zs[k], d);
                } else {
                    row[e] = row[e - 1]; // beyond the last point the last elevation is held
                }
            }
        }
        if (d == kMergeLimit)
            break; // nothing lies beyond the upper limit
        dPrev = d;
    }
    if (nEntries == 0)
        return 0; // nothing found: the list is left as it was
    const int nKept = std::min(nEntries, kMaxEntries);
    // Padding continues from the last entry, up to entry 99.
    const double dLastX = m_dFoundMergedX[static_cast<std::size_t>(nKept)];
    for (std::size_t j = static_cast<std::size_t>(nKept) + 1; j < kSearchedEntries; ++j) {
        m_dFoundMergedX[j] = dLastX + 1000 + 10 * static_cast<double>(j);
        for (auto& row : m_dFoundZAtMergedX)
            row[j] = row[j - 1];
    }
    if (bWater) {
        // Water elevations on the merged abscissae: the phreatic index advances past every
        // point below x (repeated or unordered points cannot stall it); before point 1 the
        // surface is level at point 1, beyond the last point level at the last point. Every
        // entry gets a water elevation.
        m_dWaterZAtMergedX[0] = m_dPhreaticZ[1];
        const auto n = static_cast<std::size_t>(nPhreatic);
        std::size_t k = 1;
        for (std::size_t j = 1; j <= static_cast<std::size_t>(nKept); ++j) {
            const double x = m_dFoundMergedX[j];
            while (k <= n && m_dPhreaticX[k] < x)
                ++k;
            if (k > n)
                m_dWaterZAtMergedX[j] = m_dPhreaticZ[n];
            else if (m_dPhreaticX[k] == x || k == 1)
                m_dWaterZAtMergedX[j] = m_dPhreaticZ[k];
            else
                m_dWaterZAtMergedX[j] = Interpolate(m_dPhreaticX[k - 1], m_dPhreaticZ[k - 1],
                                                    m_dPhreaticX[k], m_dPhreaticZ[k], x);
        }
        for (std::size_t j = static_cast<std::size_t>(nKept) + 1; j < kFoundSlots; ++j)
            m_dWaterZAtMergedX[j] = m_dPhreaticZ[n];
    }
    return nEntries;
}

double CVeldoApp::WaterTableElevationAt(double x, int /*nIgnored*/) const {
    const int k = FirstIndexAbove(m_dFoundMergedX, kSearchedEntries, x);
    // Outside the searched entries the surface is level at the first or last of them.
    if (k == 0)
        return m_dWaterZAtMergedX[0];
    if (k == kSearchedEntries)
        return m_dWaterZAtMergedX[kSearchedEntries - 1];
    const auto i = static_cast<std::size_t>(k);
    return Interpolate(m_dFoundMergedX[i - 1], m_dWaterZAtMergedX[i - 1], m_dFoundMergedX[i],
                       m_dWaterZAtMergedX[i], x);
}

double EmbankLayerTopElevationAt(const CVeldoApp& app, double x, int nLayer) {
    assert(nLayer >= 0 && nLayer < kMaxEmbankLayers);
    const auto b = static_cast<std::size_t>(nLayer);
    const auto& xm = app.m_dEmbMergedX;
    const auto& zm = app.m_dEmbZAtMergedX[b];
    const double x1 = app.m_dEmbX1[b];
    const double x2 = app.m_dEmbX2[b];
    const double zRef = app.m_dRefZ;
    const int i = FirstIndexAbove(xm, kEmbankPoints, x);
    if (x < x1 || x > x2)
        return zRef;
    if (i == kEmbankPoints) {
        const auto n = static_cast<std::size_t>(std::clamp(app.m_nEmbMergedX, 1, kEmbankPoints));
        const double xn = xm[n - 1];
        const double zn = zm[n - 1];
        if (x2 - xn > kCloseAbscissae)
            return zn - (zn - zRef) * (x - xn) / (x2 - xn);
        return zn;
    }
    if (i == 0) {
        const double x0 = xm[0];
        const double z0 = zm[0];
        if (x0 - x1 > kCloseAbscissae)
            return z0 - (z0 - zRef) * (x0 - x) / (x0 - x1);
        return zRef;
    }
    const auto k = static_cast<std::size_t>(i);
    return Interpolate(xm[k - 1], zm[k - 1], xm[k], zm[k], x);
}

double EmbankLayerTopElevationAt(double x, int nLayer) {
    return EmbankLayerTopElevationAt(theApp, x, nLayer);
}

double GetBoundaryElevation(const CVeldoApp& app, double x, int nBoundary) {
    const int b = std::clamp(nBoundary, 0, kMaxFoundLayers - 1);
    const int i = std::clamp(FirstIndexAbove(app.m_dFoundMergedX, kSearchedEntries, x), 1,
                             kSearchedEntries - 1);
    const auto& xm = app.m_dFoundMergedX;
    const auto& zm = app.m_dFoundZAtMergedX[b];
    if (xm[i] == xm[i - 1])
        return zm[i - 1];
    return zm[i - 1] + (zm[i] - zm[i - 1]) * (x - xm[i - 1]) / (xm[i] - xm[i - 1]);
}

double GetBoundaryElevation(double x, int nBoundary) {
    return GetBoundaryElevation(theApp, x, nBoundary);
}

double EndSlopeTangent(double dAngle) {
    if (dAngle <= 0.01)
        return 0.0002;
    if (dAngle >= 89.999)
        return 57300.0;
    return std::tan(dAngle * 0.0174532925194444);
}

void UpdateFootprintNodes(CVeldoApp& app, double dLengthFactor) {
    if (app.m_nGeometryType == kGeometryFootings || app.m_nGeometryType == kGeometry3D) {
        auto& ground = app.m_dFoundZAtMergedX[0];
        ground.fill(double{ground[1]});
    }
    const auto& xs = app.m_dFoundMergedX;
    const auto& zs = app.m_dFoundZAtMergedX[0];
    for (std::size_t L = 0; L < kMaxEmbankLayers; ++L) {
        app.m_dEmbZ1[L] = GroundLineElevation(xs, zs, app.m_dEmbX1[L], dLengthFactor);
        app.m_dEmbZ2[L] = GroundLineElevation(xs, zs, app.m_dEmbX2[L], dLengthFactor);
        app.MarkGroundNodesUnderLayer(static_cast<int>(L));
    }
}
