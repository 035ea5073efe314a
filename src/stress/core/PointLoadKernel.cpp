// Rows of point loads summed in batches of four rectangles. Each batch is evaluated lane by lane
// with the same operations in the same order whatever the processor, and the four lane sums are
// folded in a fixed order, so a point's result never depends on the machine or the thread that
// computes it.

#include "stress/core/PointLoadKernel.h"

#include "stress/core/KernelBatch.h"

#include <algorithm>
#include <cmath>

namespace {

// Lane sums of one row; folded into the caller's sums with a weight (2 for a mirrored row).
struct CLaneSums {
    CLaneVector dSz{}, dSx{}, dSy{}, dTxy{}, dTyz{}, dTzx{};

    void Add(const CKernelTerms& t, int nLanes, bool bAll) {
        for (int l = 0; l < nLanes; ++l) {
            dSz[l] += t.dSz[l];
            if (bAll) {
                dSx[l] += t.dSx[l];
                dSy[l] += t.dSy[l];
                dTxy[l] += t.dTxy[l];
                dTyz[l] += t.dTyz[l];
                dTzx[l] += t.dTzx[l];
            }
        }
    }
    static double Fold(const CLaneVector& v) { return (v[0] + v[1]) + (v[2] + v[3]); }
    void FoldInto(CKernelSums& s, double w) const {
        s.dSz += w * Fold(dSz);
        s.dSx += w * Fold(dSx);
        s.dSy += w * Fold(dSy);
        s.dTxy += w * Fold(dTxy);
        s.dTyz += w * Fold(dTyz);
        s.dTzx += w * Fold(dTzx);
    }
};

// One batch of rectangles being filled: centres b and loads P.
struct CBatchInput {
    CLaneVector dB{};
    CLaneVector dP{};
    int nCount = 0;
    bool Full() const { return nCount == kKernelLanes; }
    void Push(double b, double p) {
        dB[nCount] = b;
        dP[nCount] = p;
        ++nCount;
    }
    // Unused lanes carry no load.
    void PadAndReset() {
        for (int l = nCount; l < kKernelLanes; ++l) {
            dB[l] = 0.0;
            dP[l] = 0.0;
        }
    }
};

} // namespace

void CPointLoadKernel::AddRow(CKernelSums& sums, double qhx, double a,
                              const CUniformRow& row) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CLaneSums lanes;
    CBatchInput in;
    CKernelTerms terms;
    auto flush = [&] {
        in.PadAndReset();
        EvaluateKernelBatch(strip, in.dB, in.dP, terms, true);
        lanes.Add(terms, in.nCount, true);
        in.nCount = 0;
    };
    for (double ys = row.dY1; ys < row.dY2;) {
        double hy = row.dHy;
        const bool bLast = ys + hy >= row.dY2;
        if (bLast)
            hy = row.dY2 - ys;
        in.Push(ys - row.dY + hy / 2, qhx * hy * kThreeOverTwoPi);
        if (in.Full())
            flush();
        ys = bLast ? row.dY2 : ys + hy;
    }
    if (in.nCount > 0)
        flush();
    lanes.FoldInto(sums, 1.0);
}

double CPointLoadKernel::AddMirrored(CKernelSums& sums, double qhx, double a, double y, double hy,
                                     double tol, bool bAll) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    const double p = qhx * hy * kThreeOverTwoPi;
    CLaneSums lanes;
    CBatchInput in;
    CKernelTerms terms;
    double ys = y;
    for (bool bStop = false; !bStop;) {
        CLaneVector ysAt{};
        for (in.nCount = 0; !in.Full();) {
            ysAt[in.nCount] = ys;
            in.Push(ys + hy / 2, p);
            ys += hy;
        }
        EvaluateKernelBatch(strip, in.dB, in.dP, terms, bAll);
        // The first rectangle whose dσz term falls below the tolerance is the last one taken.
        int nTaken = kKernelLanes;
        for (int l = 0; l < kKernelLanes; ++l) {
            if (!(terms.dSz[l] >= tol)) {
                nTaken = l + 1;
                bStop = true;
                ys = ysAt[l] + hy;
                break;
            }
        }
        lanes.Add(terms, nTaken, bAll);
    }
    // τxy and τyz of the rectangle at -b cancel those at +b.
    lanes.dTxy = {};
    lanes.dTyz = {};
    lanes.FoldInto(sums, 2.0);
    return ys;
}

void CPointLoadKernel::AddMirroredTail(CKernelSums& sums, double qhx, double a,
                                       double yFrom) const {
    // Along Y at fixed a and c, with s² = a² + c², R₀ = √(s² + Y²) and u = Y/R₀:
    //   ∫ dy/R⁵ = (1-u)²(2+u)/(3s⁴),  ∫ y² dy/R⁵ = (1-u)(1+u+u²)/(3s²),  ∫ dy/R³ = (1-u)/s²,
    //   ∫ [1/(R(R+c)) - (2R+c)a²/(R³(R+c)²) - c/R³] dy = Y/(R₀(R₀+c)),
    //   ∫ [1/(R(R+c)) - (2R+c)y²/(R³(R+c)²) - c/R³] dy = -Y/(R₀(R₀+c)) - c(1-u)/s²,
    // all from Y to ∞ (y = s tanθ; the y² term by parts, d/dy 1/(R(R+c)) = -(2R+c)y/(R³(R+c)²)).
    // 1 - u is formed as s²/(R₀(R₀+Y)) to keep its digits far from the load.
    const double c = m_dC;
    const double y0 = yFrom;
    const double s2 = a * a + c * c;
    const double r0 = std::sqrt(s2 + y0 * y0);
    const double u = y0 / r0;
    const double oneMinusU = y0 >= 0.0 ? s2 / (r0 * (r0 + y0)) : 1.0 - u;
    const double i5 = oneMinusU * oneMinusU * (2.0 + u) / (3.0 * s2 * s2);
    const double i5y2 = oneMinusU * (1.0 + u + u * u) / (3.0 * s2);
    const double i3 = oneMinusU / s2;
    const double g = y0 / (r0 * (r0 + c));
    const double w = 2.0 * qhx * kThreeOverTwoPi;
    sums.dSx += w * (c * a * a * i5 + m_dK * g);
    sums.dSy += w * (c * i5y2 - m_dK * (g + c * i3));
    sums.dTzx += w * (a * c * c * i5);
}

void CPointLoadKernel::AddMirroredTapered(CKernelSums& sums, double qhx, double hx, double a,
                                          double y, double hy, double halfCrest, double yEnd,
                                          const CSurchargeSection& section, double tol,
                                          bool bAll) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CLaneSums zLanes; // dσz up to the tolerance stop
    CLaneSums lanes;  // the other components up to yEnd
    CBatchInput in;
    CKernelTerms terms;
    double ys = y;
    double sNext = section.At(ys);
    bool bStopZ = false;
    while (!bStopZ || (bAll && ys < yEnd)) {
        for (in.nCount = 0; !in.Full();) {
            double p = qhx;
            const double sHere = sNext;
            sNext = section.At(ys + hy);
            if (ys > halfCrest)
                p = std::max(0.5 * (sHere + sNext), 0.0) * hx;
            in.Push(ys + hy / 2, p * hy * kThreeOverTwoPi);
            ys += hy;
        }
        EvaluateKernelBatch(strip, in.dB, in.dP, terms, bAll);
        if (!bStopZ) {
            int nTaken = kKernelLanes;
            for (int l = 0; l < kKernelLanes; ++l) {
                if (!(terms.dSz[l] >= tol)) {
                    nTaken = l + 1;
                    bStopZ = true;
                    break;
                }
            }
            zLanes.Add(terms, nTaken, false);
        }
        if (bAll) {
            terms.dSz = {};
            lanes.Add(terms, kKernelLanes, true);
        }
    }
    zLanes.FoldInto(sums, 2.0);
    lanes.dTxy = {};
    lanes.dTyz = {};
    lanes.FoldInto(sums, 2.0);
}

void CPointLoadKernel::AddLoadedRow(CKernelSums& sums, double hx, double a, double yFrom,
                                    double yTo, double y, double hy,
                                    const CSurchargeSection& section, bool bAll) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CLaneSums lanes;
    CBatchInput in;
    CKernelTerms terms;
    auto flush = [&] {
        in.PadAndReset();
        EvaluateKernelBatch(strip, in.dB, in.dP, terms, bAll);
        lanes.Add(terms, in.nCount, bAll);
        in.nCount = 0;
    };
    double sNext = section.At(yFrom);
    for (double ys = yFrom; ys <= yTo; ys += hy) {
        const double sHere = sNext;
        sNext = section.At(ys + hy);
        const double q = std::max(0.5 * (sHere + sNext), 0.0);
        in.Push(ys - y + hy / 2, q * hx * hy * kThreeOverTwoPi);
        if (in.Full())
            flush();
    }
    if (in.nCount > 0)
        flush();
    lanes.FoldInto(sums, 1.0);
}
