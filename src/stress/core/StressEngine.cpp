// The stress engine: boundary elevations, overburden, pore pressure, surcharge functions and the
// Boussinesq integration under footings and embankments. See StressEngine.h.

#include "stress/core/StressEngine.h"

#include "app/core/ProjectModes.h"
#include "stress/core/IntegrationLimits.h"
#include "stress/core/PointLoadKernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double kFloor = -1000000.0; // lower boundary of the lowest foundation layer

int FoundLayerCount(const CVeldoApp& app) {
    return std::clamp(app.m_nFoundLayers, 0, 50);
}
int EmbankLayerCount(int nLayers) {
    return std::clamp(nLayers, 0, kMaxEmbankLayers);
}

// Index of the first of entries 0..99 of the merged foundation list for which pred holds, or
// kMergedScan when none does.
template <class Pred> int FirstMerged(const CVeldoApp& app, Pred pred) {
    for (int i = 0; i < kMergedScan; ++i)
        if (pred(app.m_dFoundMergedX[i]))
            return i;
    return kMergedScan;
}

// Linear interpolation on segment c..c+1 of the merged foundation list, with the node value when
// the two abscissae are closer than 1e-7. c is kept inside 0..98: a point beyond either end of
// the list gets the end segment extended.
double OnMergedSegment(const CVeldoApp& app, const CFixedArray<double, kFoundSlots>& z, int c,
                       double x) {
    c = std::clamp(c, 0, kMergedScan - 2);
    const auto& xm = app.m_dFoundMergedX;
    const double dx = xm[c + 1] - xm[c];
    if (dx >= 1e-7)
        return z[c] + (x - xm[c]) * (z[c + 1] - z[c]) / dx;
    return z[c];
}

// Line through (x1, z1) and (x2, z2) at x; the first end's z when the abscissae nearly coincide.
double OnLine(double x1, double z1, double x2, double z2, double x) {
    if (std::abs(x2 - x1) < 1e-8)
        return z1;
    return z1 + (x - x1) * (z2 - z1) / (x2 - x1);
}

// The foundation column at x: boundary elevations, the layer containing z, σ0, u and k.
struct CSoilColumn {
    std::array<double, kMaxFoundLayers + 1> dZb{};
    int nLayers = 0;
    int nContaining = 0;
    double dSigma0 = 0.0;
    double dU = 0.0;
    double dK = 0.0; // (1 - 2ν) / 3 of the containing layer
};

double PorePressure(const CVeldoApp& app, double x, double z, double& dSigma0) {
    if (app.m_nWaterMode == kWaterPressures)
        return app.WaterValueAt(z);
    if (app.m_bWaterPresent != 1)
        return 0.0;
    const int cw = FirstMerged(app, [x](double xm) { return xm > x; }) - 1;
    const double zw = OnMergedSegment(app, app.m_dWaterZAtMergedX, cw, x);
    const double zg = OnMergedSegment(app, app.m_dFoundZAtMergedX[0], cw, x);
    if (zw > zg) // ponded water loads the ground
        dSigma0 += app.m_dGammaWater * (zw - zg);
    return std::max(app.m_dGammaWater * (zw - z), 0.0);
}

CSoilColumn SoilColumnAt(const CVeldoApp& app, double x, double z) {
    CSoilColumn col;
    col.nLayers = FoundLayerCount(app);
    col.dZb.fill(kFloor);
    const int c = FirstMerged(app, [x](double xm) { return !(xm < x); }) - 1;
    for (int b = 0; b < col.nLayers; ++b)
        col.dZb[b] = OnMergedSegment(app, app.m_dFoundZAtMergedX[b], c, x);
    if (col.nLayers == 0)
        return col;
    // A point on a boundary belongs to the layer above it.
    int nL = col.nLayers - 1;
    for (int b = 0; b < col.nLayers; ++b) {
        if (col.dZb[b + 1] <= z) {
            nL = b;
            break;
        }
    }
    col.nContaining = nL;
    double s = 0.0;
    for (int b = 0; b < nL; ++b)
        s += app.m_dFoundUnitWeight[b] * (col.dZb[b] - col.dZb[b + 1]);
    s += app.m_dFoundUnitWeight[nL] * (col.dZb[nL] - z);
    col.dU = PorePressure(app, x, z, s);
    col.dSigma0 = s;
    col.dK = (1.0 - 2.0 * app.m_dFoundPoisson[nL]) / 3.0;
    return col;
}

// Node value of the ground at the first merged abscissa beyond xFrom (entry 99 when none): the
// elevation of the plane the loads act on.
double LoadPlaneElevation(const CVeldoApp& app, double xFrom) {
    const int i =
        std::min(FirstMerged(app, [xFrom](double xm) { return xm > xFrom; }), kMergedScan - 1);
    return app.m_dFoundZAtMergedX[0][i];
}

CStressValues Finish(const CKernelSums& s, const CSoilColumn& col) {
    CStressValues r{};
    r[0] = s.dSz;
    r[1] = s.dSx;
    r[2] = s.dSy;
    r[3] = s.dTxy;
    r[4] = s.dTyz;
    r[5] = s.dTzx;
    r[6] = std::sqrt((s.dSz - s.dSx) / 2 * ((s.dSz - s.dSx) / 2) + s.dTzx * s.dTzx);
    r[7] = std::sqrt((s.dSz - s.dSy) / 2 * ((s.dSz - s.dSy) / 2) + s.dTyz * s.dTyz);
    r[8] = col.dSigma0;
    r[9] = col.dU;
    r[10] = col.dSigma0;
    r[11] = col.dSigma0;
    return r;
}

int AtLeastOne(int n) {
    return std::max(n, 1);
}
double UsableTolerance(double d) {
    return d > 1e-13 ? d : 1e-13;
}

// ---- Surcharge ----------------------------------------------------------------------------

// The ground line on the merged segment that contains x0, extended beyond it.
struct CGroundSegment {
    double dX0 = 0.0, dZ0 = 0.0, dX1 = 0.0, dZ1 = 0.0;
    CGroundSegment(const CVeldoApp& app, double x0) {
        const int i =
            std::clamp(FirstMerged(app, [x0](double xm) { return x0 < xm; }), 1, kMergedScan - 1);
        dX0 = app.m_dFoundMergedX[i - 1];
        dX1 = app.m_dFoundMergedX[i];
        dZ0 = app.m_dFoundZAtMergedX[0][i - 1];
        dZ1 = app.m_dFoundZAtMergedX[0][i];
    }
    double At(double x) const {
        if (dX1 == dX0)
            return dZ0;
        return dZ0 + (dZ1 - dZ0) * (x - dX0) / (dX1 - dX0);
    }
};

int EmbMergedCount(const CVeldoApp& app) {
    return std::clamp(app.m_nEmbMergedX, 0, kEmbankPoints);
}

// First index below the merged embankment count with x < Xm[m], -1 when none.
int FirstEmbMerged(const CVeldoApp& app, double x) {
    const int n = EmbMergedCount(app);
    for (int m = 0; m < n; ++m)
        if (x < app.m_dEmbMergedX[m])
            return m;
    return -1;
}

// Elevation of layer i's boundary at xi as the 2D surcharge sees it: the merged table, with
// run-outs from the first edited point to the left end and from the last to the right end.
double EditedLayerTop(const CVeldoApp& app, int i, double xi, const CGroundSegment& ground) {
    if (xi < app.m_dEmbX1[i] || xi > app.m_dEmbX2[i])
        return ground.At(xi);
    const int m = FirstEmbMerged(app, xi);
    const int nPts = std::clamp(app.m_nEmbPtsWork[i], 1, kEmbankPoints);
    const double xFirst = app.m_dEmbXWork[i][0];
    const double xLast = app.m_dEmbXWork[i][nPts - 1];
    const auto& xm = app.m_dEmbMergedX;
    const auto& zm = app.m_dEmbZAtMergedX[i];
    if (m != -1 && (m == 0 || xi < xFirst))
        return OnLine(app.m_dEmbX1[i], app.m_dEmbZ1[i], xm[m], zm[m], xi);
    if (m == -1 || xi > xLast)
        return OnLine(xLast, app.m_dEmbZWork[i][nPts - 1], app.m_dEmbX2[i], app.m_dEmbZ2[i], xi);
    return OnLine(xm[m - 1], zm[m - 1], xm[m], zm[m], xi);
}

double SurchargeAtAbscissa(const CVeldoApp& app, double xi, int nLayers,
                           const CGroundSegment& ground) {
    double q = 0.0;
    double below = ground.At(xi);
    for (int i = 0; i < nLayers; ++i) {
        const double top = EditedLayerTop(app, i, xi, ground);
        q += app.m_dEmbankUnitWeight[i] * (top - below);
        below = top;
    }
    return q;
}

// Elevation of layer i's boundary at x as the approximate 3D surcharge sees it: the merged
// table alone, with run-outs to both ends.
double MergedLayerTop(const CVeldoApp& app, int i, double x, const CGroundSegment& ground) {
    if (x < app.m_dEmbX1[i] || x > app.m_dEmbX2[i])
        return ground.At(x);
    const int n = EmbMergedCount(app);
    const int m = FirstEmbMerged(app, x);
    const auto& xm = app.m_dEmbMergedX;
    const auto& zm = app.m_dEmbZAtMergedX[i];
    if (m == 0)
        return OnLine(app.m_dEmbX1[i], app.m_dEmbZ1[i], xm[0], zm[0], x);
    if (m == -1) {
        if (n == 0)
            return ground.At(x);
        return OnLine(xm[n - 1], zm[n - 1], app.m_dEmbX2[i], app.m_dEmbZ2[i], x);
    }
    return OnLine(xm[m - 1], zm[m - 1], xm[m], zm[m], x);
}

} // namespace

// The cross-section of the approximate 3D embankment at one X, ready to give the surcharge at
// any Y: the layer tops and where each layer's end slope reaches the reference elevation.
CSurchargeSection::CSurchargeSection(const CVeldoApp& app, double x, int nLayers)
    : m_nLayers(EmbankLayerCount(nLayers)), m_dHalfCrest(app.m_dEmbCrestLengthY / 2),
      m_dT(EndSlopeTangent(app.m_dEmbEndSlopeAngle)) {
    const double zRef = app.m_dFoundZAtMergedX[0][0];
    const CGroundSegment ground(app, x);
    double below = zRef;
    m_dSlopeEnd = m_dHalfCrest;
    for (int i = 0; i < m_nLayers; ++i) {
        const double top = MergedLayerTop(app, i, x, ground);
        m_dGamma[i] = app.m_dEmbankUnitWeight[i];
        m_dCrest[i] = m_dGamma[i] * (top - below);
        m_dM[i] = m_dHalfCrest + (top - zRef) / m_dT;
        m_dSlopeEnd = std::max(m_dSlopeEnd, m_dM[i]);
        m_dCrestSum += m_dCrest[i];
        below = top;
    }
}

template <bool bSlope> CSurchargeSection::CLinear CSurchargeSection::EndSlopes(double eta) const {
    CLinear s;
    // Each layer's top falls by t per metre away from the crest.
    const double dw = eta < 0.0 ? m_dT : -m_dT;
    double wBelow = 0.0;
    double dwBelow = 0.0;
    for (int i = 0; i < m_nLayers; ++i) {
        const double m = m_dM[i];
        if ((-m <= eta && eta <= -m_dHalfCrest) || (m_dHalfCrest <= eta && eta < m)) {
            const double w = (m - std::abs(eta)) * m_dT;
            s.dValue += m_dGamma[i] * (w - wBelow);
            wBelow = w;
            if constexpr (bSlope) {
                s.dSlope += m_dGamma[i] * (dw - dwBelow);
                dwBelow = dw;
            }
        } else {
            wBelow = 0.0;
            dwBelow = 0.0;
        }
    }
    return s;
}

template CSurchargeSection::CLinear CSurchargeSection::EndSlopes<false>(double) const;
template CSurchargeSection::CLinear CSurchargeSection::EndSlopes<true>(double) const;

double CSurchargeSection::NextBreak(double eta) const {
    double next = eta < m_dHalfCrest ? m_dHalfCrest : std::numeric_limits<double>::infinity();
    for (int i = 0; i < m_nLayers; ++i)
        if (eta < m_dM[i])
            next = std::min(next, m_dM[i]);
    return next;
}

double CVeldoApp::WaterValueAt(double z) const {
    const int n = std::clamp(m_nPressurePoints, 0, kFoundSlots);
    if (n == 0)
        return 0.0;
    const auto& p = m_dPressureZ;
    const auto& u = m_dPressureU;
    if (z >= p[n - 1])
        return u[n - 1];
    if (z < p[0])
        return u[0];
    int i = 1;
    while (i < n - 1 && !(z < p[i]))
        ++i;
    const double d = p[i] - p[i - 1];
    if (d < 0.0001)
        return u[i];
    return u[i] + (u[i - 1] - u[i]) * (p[i] - z) / d;
}

double CVeldoApp::LayerBoundaryAt(double x, int b) const {
    b = std::clamp(b, 0, kMaxEmbankLayers - 1);
    const double x1 = m_dEmbX1[b];
    const double x2 = m_dEmbX2[b];
    const int n = EmbMergedCount(*this);
    if (x < x1 || x > x2 || n == 0)
        return m_dRefZ;
    const int j = FirstEmbMerged(*this, x);
    const auto& xm = m_dEmbMergedX;
    const auto& zm = m_dEmbZAtMergedX[b];
    if (j == -1) {
        const double d = x2 - xm[n - 1];
        if (d <= 0.00001)
            return zm[n - 1];
        return zm[n - 1] - (zm[n - 1] - m_dRefZ) * (x - xm[n - 1]) / d;
    }
    if (j == 0) {
        const double d = xm[0] - x1;
        if (d <= 0.00001)
            return m_dRefZ;
        return zm[0] - (zm[0] - m_dRefZ) * (xm[0] - x) / d;
    }
    return zm[j - 1] + (zm[j] - zm[j - 1]) * (x - xm[j - 1]) / (xm[j] - xm[j - 1]);
}

double CVeldoApp::SurchargeAtX(double x, double hx, int nLayers) const {
    const CGroundSegment ground(*this, x);
    const int n = EmbankLayerCount(nLayers);
    return 0.5 * (SurchargeAtAbscissa(*this, x, n, ground) +
                  SurchargeAtAbscissa(*this, x + hx, n, ground));
}

double CVeldoApp::SurchargeAtXY(double x, double y, double hy, int nLayers) const {
    const CSurchargeSection section(*this, x, nLayers);
    return 0.5 * (section.At(y) + section.At(y + hy));
}

// ---- Footings --------------------------------------------------------------------------------

CStressValues FootingStress(const CVeldoApp& app, double x, double y, double z,
                            const CStressSettings& settings) {
    const CSoilColumn col = SoilColumnAt(app, x, z);
    CKernelSums sums;
    const double c = LoadPlaneElevation(app, 0.0) - z;
    const int nFootings = std::clamp(app.m_nFootings, 0, kMaxFootings);
    if (col.nLayers == 0)
        return {};
    if (c > 0.0) {
        const CPointLoadKernel kernel(c, col.dK);
        const int nIncX = AtLeastOne(settings.nIncX);
        const double hyFull = std::max(c / AtLeastOne(settings.nIncY), 0.001);
        for (int i = 0; i < nFootings; ++i) {
            const double q = std::max(app.m_dFootingQ[i], 0.0);
            const double x1 = app.m_dFootingX[i] - app.m_dFootingL[i] / 2;
            const double x2 = app.m_dFootingX[i] + app.m_dFootingL[i] / 2;
            const double y1 = app.m_dFootingY[i] - app.m_dFootingB[i] / 2;
            const double y2 = app.m_dFootingY[i] + app.m_dFootingB[i] / 2;
            if (q == 0.0 || !(x1 < x2) || !(y1 < y2))
                continue;
            // Rectangles along Y are the same for every strip: the last one ends at the edge.
            const CUniformRow row{y1, y2, y, hyFull};
            double xs = x1;
            for (int nStrip = 0; xs < x2; ++nStrip) {
                if (nStrip == kMaxStrips) {
                    sums.dSz = kNotComputed;
                    break;
                }
                double hx = std::max(std::sqrt((xs - x) * (xs - x) + c * c) / nIncX, 0.001);
                const bool bLast = xs + hx >= x2;
                if (bLast)
                    hx = x2 - xs;
                kernel.AddRow(sums, q * hx, xs - x + hx / 2, row);
                xs = bLast ? x2 : xs + hx;
            }
        }
    }
    return Finish(sums, col);
}

// ---- Embankments -----------------------------------------------------------------------------

namespace {

// What one embankment integration computes: the full stress state, or dσz alone for the
// settlement runs (whose mode 1 also takes wider minimum widths).
struct CEmbankmentJob {
    int nLayers = 0;
    bool bAllComponents = true;
    double dMinWidthMode1 = 0.001;
};

CKernelSums IntegrateEmbankment(const CVeldoApp& app, double x, double y, double c, double dPlane,
                                double dK, const CStressSettings& settings,
                                const CEmbankmentJob& job) {
    CKernelSums sums;
    const int n = job.nLayers;
    const double xa = app.m_dEmbX1[n - 1];
    const double xb = app.m_dEmbX2[n - 1];
    const int nIncX = AtLeastOne(settings.nIncX);
    const int nIncY = AtLeastOne(settings.nIncY);
    const bool bMode1 = settings.nMode == 1;
    const double minWidth = bMode1 ? job.dMinWidthMode1 : 0.001;
    const CPointLoadKernel kernel(c, dK);
    const int nType = app.m_nGeometryType;
    const double halfCrest = app.m_dEmbCrestLengthY / 2;
    const double t = EndSlopeTangent(app.m_dEmbEndSlopeAngle);
    const double tol = UsableTolerance(settings.dTolerance);
    double hyMirrored = c / nIncY;
    if (nType != kGeometry2D)
        hyMirrored = std::max(hyMirrored, 0.001);
    CMirroredRow row(y, hyMirrored);
    double xs = xa;
    for (int nStrip = 0; xs < xb; ++nStrip) {
        if (nStrip == kMaxStrips) {
            sums.dSz = kNotComputed;
            break;
        }
        double hx = std::max(std::sqrt((xs - x) * (xs - x) + c * c) / nIncX, minWidth);
        // Both modes end the last strip at the footprint's end, so no load is put beyond it.
        const bool bLast = xs + hx >= xb;
        if (bLast)
            hx = xb - xs;
        const double a = xs - x + hx / 2;
        if (bMode1) {
            // The surcharge and the loaded length are taken at the strip's centre, so a
            // symmetric embankment loads its centre line symmetrically.
            const double xm = xs + hx / 2;
            const double height = app.LayerBoundaryAt(xm, n - 1) - dPlane;
            const double lh = halfCrest + std::min(height / t, kMaxEndSlopeRun);
            const double hy = std::max(c / nIncY, minWidth);
            const CSurchargeSection section(app, xm, n);
            kernel.AddLoadedRow(sums, hx, a, -lh, lh, y, hy, section, job.bAllComponents);
        } else {
            const double q = std::max(app.SurchargeAtX(xs, hx, n), 0.0);
            const double hy = row.Hy();
            if (nType == kGeometry3D) {
                const CSurchargeSection section(app, xs, n);
                kernel.AddMirroredTapered(sums, q * hx, hx, a, y, hy, halfCrest, section, tol);
                // The surcharge tapers to 0 along the end slopes; the components other than dσz
                // take the whole row to the end of the slope, past the tolerance stop of dσz,
                // with the end slopes of the strip's centre: taken at its start, as dσz takes
                // them, the slopes of a wide strip far from the point would load one side of a
                // symmetric embankment more than the other.
                if (job.bAllComponents) {
                    const CSurchargeSection centre(app, xs + hx / 2, n);
                    kernel.AddMirroredTaperedLine(
                        sums, q * hx, hx, a, y, halfCrest,
                        std::min(centre.SlopeEnd(), halfCrest + kMaxEndSlopeRun), centre);
                }
            } else {
                const double yStop =
                    kernel.AddMirrored(sums, q * hx, a, row, tol, job.bAllComponents);
                // The load goes on along Y for ever: its analytic remainder closes every
                // component but dσz, whose sum stops at the tolerance.
                if (job.bAllComponents)
                    kernel.AddMirroredTail(sums, q * hx, a, yStop);
            }
        }
        xs = bLast ? xb : xs + hx;
    }
    return sums;
}

} // namespace

CStressValues EmbankmentStress(const CVeldoApp& app, double x, double y, double z,
                               const CStressSettings& settings) {
    const CSoilColumn col = SoilColumnAt(app, x, z);
    if (col.nLayers == 0)
        return {};
    const int n = EmbankLayerCount(app.m_nEmbankLayers);
    CKernelSums sums;
    if (n >= 1) {
        const double plane = LoadPlaneElevation(app, app.m_dEmbX1[n - 1]);
        const double c = plane - z;
        if (c > 0.0)
            sums = IntegrateEmbankment(app, x, y, c, plane, col.dK, settings, {n, true, 0.001});
    }
    return Finish(sums, col);
}

CSettlementStress EmbankmentSettlementStress(const CVeldoApp& app, double x, double y, double z,
                                             const CStressSettings& settings, int nLayers) {
    const CSoilColumn col = SoilColumnAt(app, x, z);
    CSettlementStress r;
    if (col.nLayers == 0)
        return r;
    r.dSigma0 = col.dSigma0;
    r.dU = col.dU;
    const int n = EmbankLayerCount(nLayers);
    if (n >= 1) {
        const double plane = LoadPlaneElevation(app, app.m_dEmbX1[n - 1]);
        const double c = plane - z;
        if (c > 0.0)
            r.dSz =
                IntegrateEmbankment(app, x, y, c, plane, col.dK, settings, {n, false, 0.05}).dSz;
    }
    return r;
}

CInitialStress InitialStress(const CVeldoApp& app, double x, double z) {
    const CSoilColumn col = SoilColumnAt(app, x, z);
    CInitialStress r;
    if (col.nLayers == 0)
        return r;
    r.dSigma0 = col.dSigma0;
    r.dU = col.dU;
    // The layer whose top is the last boundary at or above the point; a point on a boundary
    // belongs to the layer below it here. Above the ground there is no layer.
    int j = col.nLayers - 1;
    for (int i = 0; i < col.nLayers; ++i) {
        if (z > col.dZb[i]) {
            j = i - 1;
            break;
        }
    }
    if (j < 0)
        return r;
    const int m = std::clamp(app.m_nUserUe0Points[j], 0, kUserUe0Points);
    if (m == 0)
        return r;
    const double h = col.dZb[j] - col.dZb[j + 1];
    const double zeta = h > 0.0 ? (col.dZb[j] - z) / h : 0.0;
    std::array<double, kUserUe0Points> zh{};
    std::array<double, kUserUe0Points> u{};
    std::copy_n(app.m_dUserUe0ZH[j].begin(), m, zh.begin());
    std::copy_n(app.m_dUserUe0[j].begin(), m, u.begin());
    // Points given out of order would turn the profile upside down.
    const auto nPoints = static_cast<std::size_t>(m);
    SortUe0Points(std::span(zh).first(nPoints), std::span(u).first(nPoints));
    if (zeta < zh[0]) {
        r.dUe0 = u[0];
    } else if (zeta >= zh[m - 1]) {
        r.dUe0 = u[m - 1];
    } else {
        int s = 0;
        while (s < m - 2 && !(zeta < zh[s + 1]))
            ++s;
        if (h * (zh[s + 1] - zh[s]) < 0.0001)
            r.dUe0 = u[s + 1];
        else
            r.dUe0 = u[s + 1] - (u[s + 1] - u[s]) * (zh[s + 1] - zeta) / (zh[s + 1] - zh[s]);
    }
    return r;
}

void SortUe0Points(std::span<double> zh, std::span<double> ue) {
    // An insertion sort: stable, and nothing to allocate for ten points.
    for (std::size_t i = 1; i < zh.size() && i < ue.size(); ++i) {
        const double dZH = zh[i];
        const double dUe = ue[i];
        std::size_t k = i;
        for (; k > 0 && zh[k - 1] > dZH; --k) {
            zh[k] = zh[k - 1];
            ue[k] = ue[k - 1];
        }
        zh[k] = dZH;
        ue[k] = dUe;
    }
}

CStressValues StressAtPoint(const CVeldoApp& app, double x, double y, double z,
                            const CStressSettings& settings) {
    if (IsFootingGeometry(app.m_nGeometryType))
        return FootingStress(app, x, y, z, settings);
    return EmbankmentStress(app, x, y, z, settings);
}

// ---- The CVeldoApp methods -----------------------------------------------------------------

void CVeldoApp::FootingStressAt(double x, double y, double z, int mode, int nIncX, int nIncY,
                                double tolerance) {
    m_dStressResult = FootingStress(*this, x, y, z, {mode, nIncX, nIncY, tolerance});
}

void CVeldoApp::EmbankmentStressAt(double x, double y, double z, int mode, int nIncX, int nIncY,
                                   double tolerance) {
    m_dStressResult = EmbankmentStress(*this, x, y, z, {mode, nIncX, nIncY, tolerance});
}

void CVeldoApp::EmbankmentStressForSettlement(double x, double y, double z, int mode, int nIncX,
                                              int nIncY, double tolerance, int nLayers) {
    const CSettlementStress r =
        EmbankmentSettlementStress(*this, x, y, z, {mode, nIncX, nIncY, tolerance}, nLayers);
    m_dStressResult[0] = r.dSz;
    m_dStressResult[8] = r.dSigma0;
    m_dStressResult[9] = r.dU;
}

void CVeldoApp::InitialStressAt(double x, double /*y*/, double z, int /*mode*/, int /*nIncX*/,
                                int /*nIncY*/, double /*tolerance*/) {
    const CInitialStress r = InitialStress(*this, x, z);
    m_dStressResult[0] = r.dUe0;
    m_dStressResult[8] = r.dSigma0;
    m_dStressResult[9] = r.dU;
}
