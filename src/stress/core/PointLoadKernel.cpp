// Rows of point loads summed in batches of four rectangles. Each batch is evaluated lane by lane
// with the same operations in the same order whatever the processor, and the four lane sums are
// folded in a fixed order, so a point's result never depends on the machine or the thread that
// computes it.

#include "stress/core/PointLoadKernel.h"

#include "stress/core/IntegrationLimits.h"
#include "stress/core/KernelBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double Fold(const CLaneVector& v) {
    return (v[0] + v[1]) + (v[2] + v[3]);
}

// Lane sums folded into the caller's sums with a weight (2 for a mirrored row).
void FoldInto(const CKernelLanes& lanes, CKernelSums& s, double w) {
    s.dSz += w * Fold(lanes.dSz);
    s.dSx += w * Fold(lanes.dSx);
    s.dSy += w * Fold(lanes.dSy);
    s.dTxy += w * Fold(lanes.dTxy);
    s.dTyz += w * Fold(lanes.dTyz);
    s.dTzx += w * Fold(lanes.dTzx);
}

// Rectangles of a row summed a block at a time. The caller fills b and p with a tight loop of
// its own (keeping the running Y in a register) and sums the first n.
struct CRowBlock {
    static constexpr int kBlock = 64;
    alignas(32) std::array<double, kBlock> dB{};
    alignas(32) std::array<double, kBlock> dP{};

    // Unused lanes of the last batch carry no load.
    void Sum(int n, const CKernelStrip& strip, CKernelLanes& lanes, bool bAll) {
        for (; n % kKernelLanes != 0; ++n) {
            dB[n] = 0.0;
            dP[n] = 0.0;
        }
        AccumulateKernelBlock(strip, dB.data(), dP.data(), n / kKernelLanes, lanes, bAll);
    }
    // A whole block of the central section, up to the tolerance stop: the rectangles taken, 0
    // when all were.
    int SumUntil(const CKernelStrip& strip, CKernelLanes& lanes, bool bAll, double tol) {
        return AccumulateKernelBlockUntil(strip, dB.data(), dP.data(), kBlock / kKernelLanes, lanes,
                                          bAll, tol);
    }
};

} // namespace

void CPointLoadKernel::AddRow(CKernelSums& sums, double qhx, double a,
                              const CUniformRow& row) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CKernelLanes lanes;
    CRowBlock block;
    int nTaken = 0;
    for (double ys = row.dY1; ys < row.dY2; nTaken += CRowBlock::kBlock) {
        if (nTaken >= kMaxRowRectangles) {
            sums.dSz = kNotComputed;
            return;
        }
        int n = 0;
        for (; n < CRowBlock::kBlock && ys < row.dY2; ++n) {
            double hy = row.dHy;
            const bool bLast = ys + hy >= row.dY2;
            if (bLast)
                hy = row.dY2 - ys;
            block.dB[n] = ys - row.dY + hy / 2;
            block.dP[n] = qhx * hy * kThreeOverTwoPi;
            ys = bLast ? row.dY2 : ys + hy;
        }
        block.Sum(n, strip, lanes, true);
    }
    FoldInto(lanes, sums, 1.0);
}

const double* CMirroredRow::Centres(int nFrom, int n) {
    const auto nEnd = static_cast<std::size_t>(nFrom + n);
    double ys = m_dStart.back();
    while (m_dCentre.size() < nEnd) {
        m_dCentre.push_back(ys + m_dHy / 2);
        ys += m_dHy;
        m_dStart.push_back(ys);
    }
    return m_dCentre.data() + nFrom;
}

double CPointLoadKernel::AddMirrored(CKernelSums& sums, double qhx, double a, CMirroredRow& row,
                                     double tol, bool bAll) const {
    // Long blocks: the rows of the settlement runs take thousands of rectangles.
    constexpr int kBlock = 256;
    const CKernelStrip strip(a, m_dC, m_dK);
    alignas(32) std::array<double, kBlock> p;
    p.fill(qhx * row.Hy() * kThreeOverTwoPi);
    CKernelLanes lanes;
    int nFrom = 0;
    for (;;) {
        const int nTaken = AccumulateKernelBlockUntil(strip, row.Centres(nFrom, kBlock), p.data(),
                                                      kBlock / kKernelLanes, lanes, bAll, tol);
        nFrom += nTaken != 0 ? nTaken : kBlock;
        if (nTaken != 0)
            break;
        if (nFrom >= kMaxRowRectangles) {
            sums.dSz = kNotComputed;
            return row.StartOf(nFrom);
        }
    }
    // τxy and τyz of the rectangle at -b cancel those at +b.
    lanes.dTxy = {};
    lanes.dTyz = {};
    FoldInto(lanes, sums, 2.0);
    return row.StartOf(nFrom);
}

namespace {

// dσx, dσy and τzx of a line of unit point loads along Y (3/(2π) left out), integrated over Y.
struct CLineTerms {
    double dSx = 0.0;
    double dSy = 0.0;
    double dTzx = 0.0;
};

// A place Y on the line of strip s: its distance R from the point and the line from Y to
// infinity. Along Y at fixed a and c, with s² = a² + c², R₀ = √(s² + Y²) and u = Y/R₀:
//   ∫ dy/R⁵ = (1-u)²(2+u)/(3s⁴),  ∫ y² dy/R⁵ = (1-u)(1+u+u²)/(3s²),  ∫ dy/R³ = (1-u)/s²,
//   ∫ [1/(R(R+c)) - (2R+c)a²/(R³(R+c)²) - c/R³] dy = Y/(R₀(R₀+c)),
//   ∫ [1/(R(R+c)) - (2R+c)y²/(R³(R+c)²) - c/R³] dy = -Y/(R₀(R₀+c)) - c(1-u)/s²,
// all from Y to ∞ (y = s tanθ; the y² term by parts, d/dy 1/(R(R+c)) = -(2R+c)y/(R³(R+c)²)).
// 1 - u is formed as s²/(R₀(R₀+Y)) to keep its digits far from the load.
struct CLinePlace {
    double dY = 0.0;
    double dR = 0.0;
    CLineTerms tail;

    CLinePlace(const CKernelStrip& s, double y0) : dY(y0) {
        const double a = s.dA;
        const double c = s.dC;
        const double s2 = a * a + c * c;
        const double r0 = std::sqrt(s2 + y0 * y0);
        const double u = y0 / r0;
        const double oneMinusU = y0 >= 0.0 ? s2 / (r0 * (r0 + y0)) : 1.0 - u;
        const double i5 = oneMinusU * oneMinusU * (2.0 + u) / (3.0 * s2 * s2);
        const double i5y2 = oneMinusU * (1.0 + u + u * u) / (3.0 * s2);
        const double i3 = oneMinusU / s2;
        const double g = y0 / (r0 * (r0 + c));
        dR = r0;
        tail = {c * a * a * i5 + s.dK * g, c * i5y2 - s.dK * (g + c * i3), a * c * c * i5};
    }
};

// The first moment of the line, ∫ y f dy, from p1 to p2. With y dy = R dR:
//   ∫ y/R⁵ = -1/(3R³),  ∫ y³/R⁵ = -1/R + s²/(3R³),  ∫ y/(R(R+c)) = ln(R+c),
//   ∫ y(2R+c)/(R³(R+c)²) = -1/(R(R+c)),  ∫ y³(2R+c)/(R³(R+c)²) = 2ln(R+c) + c/(R+c) +
//   s²/(R(R+c)),  ∫ yc/R³ = -c/R,
// so the bracket of dσx gives ln(R+c) + a²/(R(R+c)) + c/R and that of dσy -ln(R+c) -
// a²/(R(R+c)).
CLineTerms LineMoment(const CKernelStrip& s, const CLinePlace& p1, const CLinePlace& p2) {
    const double a = s.dA;
    const double c = s.dC;
    const double s2 = a * a + c * c;
    const double r1 = p1.dR;
    const double r2 = p2.dR;
    const double inv3 = 1.0 / (3.0 * r2 * r2 * r2) - 1.0 / (3.0 * r1 * r1 * r1);
    const double inv1 = 1.0 / r2 - 1.0 / r1;
    const double invRc = 1.0 / (r2 * (r2 + c)) - 1.0 / (r1 * (r1 + c));
    // ln((R₂+c)/(R₁+c)) with R₂ - R₁ = (y₂² - y₁²)/(R₁ + R₂).
    const double ln = std::log1p((p2.dY - p1.dY) * (p2.dY + p1.dY) / ((r1 + r2) * (r1 + c)));
    return {-c * a * a * inv3 + s.dK * (ln + a * a * invRc + c * inv1),
            c * (s2 * inv3 - inv1) - s.dK * (ln + a * a * invRc), -a * c * c * inv3};
}

// Adds the line of strip s from p1 to p2 under the load α + βy to sum.
void AddLinearLoad(CLineTerms& sum, const CKernelStrip& s, const CLinePlace& p1,
                   const CLinePlace& p2, double alpha, double beta) {
    CLineTerms m;
    if (beta != 0.0)
        m = LineMoment(s, p1, p2);
    sum.dSx += alpha * (p1.tail.dSx - p2.tail.dSx) + beta * m.dSx;
    sum.dSy += alpha * (p1.tail.dSy - p2.tail.dSy) + beta * m.dSy;
    sum.dTzx += alpha * (p1.tail.dTzx - p2.tail.dTzx) + beta * m.dTzx;
}

void AddLineTerms(CKernelSums& sums, double w, const CLineTerms& t) {
    sums.dSx += w * t.dSx;
    sums.dSy += w * t.dSy;
    sums.dTzx += w * t.dTzx;
}

} // namespace

void CPointLoadKernel::AddMirroredTail(CKernelSums& sums, double qhx, double a,
                                       double yFrom) const {
    const CKernelStrip line(a, m_dC, m_dK);
    AddLineTerms(sums, 2.0 * qhx * kThreeOverTwoPi, CLinePlace(line, yFrom).tail);
}

void CPointLoadKernel::AddMirroredTapered(CKernelSums& sums, double qhx, double hx, double a,
                                          double y, double hy, double halfCrest,
                                          const CSurchargeSection& section, double tol) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CKernelLanes lanes;
    double ys = y;
    double sNext = section.At(ys);
    CRowBlock block;
    int nLaid = 0;
    for (int nTaken = 0; nTaken == 0; nLaid += CRowBlock::kBlock) {
        if (nLaid >= kMaxRowRectangles) {
            sums.dSz = kNotComputed;
            return;
        }
        for (int n = 0; n < CRowBlock::kBlock; ++n) {
            // The load of the rectangle starting at ys: the crest's, or the tapering surcharge
            // beyond.
            const double sHere = sNext;
            sNext = section.At(ys + hy);
            const double q = ys > halfCrest ? std::max(0.5 * (sHere + sNext), 0.0) * hx : qhx;
            block.dP[n] = q * hy * kThreeOverTwoPi;
            block.dB[n] = ys + hy / 2;
            ys += hy;
        }
        nTaken = block.SumUntil(strip, lanes, false, tol);
    }
    sums.dSz += 2.0 * Fold(lanes.dSz);
}

void CPointLoadKernel::AddMirroredTaperedLine(CKernelSums& sums, double qhx, double hx, double a,
                                              double y, double halfCrest, double yEnd,
                                              const CSurchargeSection& section) const {
    const CKernelStrip line(a, m_dC, m_dK);
    CLineTerms t;
    CLinePlace p1(line, y);
    // The crest carries the strip's own load.
    if (y < halfCrest) {
        const CLinePlace p2(line, std::min(halfCrest, yEnd));
        AddLinearLoad(t, line, p1, p2, qhx, 0.0);
        p1 = p2;
    }
    while (p1.dY < yEnd) {
        const double y1 = p1.dY;
        const CLinePlace p2(line, std::min(section.NextBreak(y1), yEnd));
        // The surcharge v + g (Y - y1) of the stretch, where positive: a negative one counts as 0.
        const CSurchargeSection::CLinear piece = section.LinearOnEndSlopes(y1);
        const double v = piece.dValue * hx;
        const double g = piece.dSlope * hx;
        const double vEnd = v + g * (p2.dY - y1);
        if (v > 0.0 || vEnd > 0.0) {
            auto zero = [&] { return CLinePlace(line, y1 - v / g); };
            AddLinearLoad(t, line, v < 0.0 ? zero() : p1, vEnd < 0.0 ? zero() : p2, v - g * y1, g);
        }
        p1 = p2;
    }
    AddLineTerms(sums, 2.0 * kThreeOverTwoPi, t);
}

void CPointLoadKernel::AddLoadedRow(CKernelSums& sums, double hx, double a, double yFrom,
                                    double yTo, double y, double hy,
                                    const CSurchargeSection& section, bool bAll) const {
    const CKernelStrip strip(a, m_dC, m_dK);
    CKernelLanes lanes;
    CRowBlock block;
    double sNext = section.At(yFrom);
    int nTaken = 0;
    for (double ys = yFrom; ys <= yTo; nTaken += CRowBlock::kBlock) {
        if (nTaken >= kMaxRowRectangles) {
            sums.dSz = kNotComputed;
            return;
        }
        int n = 0;
        for (; n < CRowBlock::kBlock && ys <= yTo; ++n) {
            const double sHere = sNext;
            sNext = section.At(ys + hy);
            const double q = std::max(0.5 * (sHere + sNext), 0.0);
            block.dB[n] = ys - y + hy / 2;
            block.dP[n] = q * hx * hy * kThreeOverTwoPi;
            ys += hy;
        }
        block.Sum(n, strip, lanes, bAll);
    }
    FoldInto(lanes, sums, 1.0);
}
