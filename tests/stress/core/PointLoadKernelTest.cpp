// The point-load kernel must satisfy equilibrium (div σ = 0) everywhere below the load; a wrong
// sign in any (1 - 2ν) term breaks it. Central differences of the kernel's own stresses with
// respect to the point's position, in the program's frame (a = load - point, c = depth, Z up):
//   X: ∂σx/∂a + ∂τxy/∂b + ∂τzx/∂c = 0,  Y: ∂τxy/∂a + ∂σy/∂b + ∂τyz/∂c = 0,
//   Z: ∂τzx/∂a + ∂τyz/∂b + ∂σz/∂c = 0.

#include "stress/core/PointLoadKernel.h"
#include "stress/core/KernelBatch.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double kK = (1.0 - 2.0 * 0.3) / 3.0;

// The six terms of one unit point load (3/(2π) included), in every lane.
CKernelLanes TermsAt(double a, double b, double c) {
    CKernelLanes t;
    const double bs[4] = {b, b, b, b}, ps[4] = {1.0, 1.0, 1.0, 1.0};
    AccumulateKernelBlock(CKernelStrip(a, c, kK), bs, ps, 1, t, true);
    return t;
}

TEST(PointLoadKernel, SatisfiesEquilibriumBelowTheLoad) {
    const double h = 1e-4;
    const double points[][3] = {{0.7, 0.4, 1.0}, {-2.0, 1.5, 0.5}, {3.0, -4.0, 6.0}};
    for (const auto& p : points) {
        const double a = p[0], b = p[1], c = p[2];
        const CKernelLanes ap = TermsAt(a + h, b, c), am = TermsAt(a - h, b, c);
        const CKernelLanes bp = TermsAt(a, b + h, c), bm = TermsAt(a, b - h, c);
        const CKernelLanes cp = TermsAt(a, b, c + h), cm = TermsAt(a, b, c - h);
        auto d = [h](double plus, double minus) { return (plus - minus) / (2 * h); };
        const double ex =
            d(ap.dSx[0], am.dSx[0]) + d(bp.dTxy[0], bm.dTxy[0]) + d(cp.dTzx[0], cm.dTzx[0]);
        const double ey =
            d(ap.dTxy[0], am.dTxy[0]) + d(bp.dSy[0], bm.dSy[0]) + d(cp.dTyz[0], cm.dTyz[0]);
        const double ez =
            d(ap.dTzx[0], am.dTzx[0]) + d(bp.dTyz[0], bm.dTyz[0]) + d(cp.dSz[0], cm.dSz[0]);
        // Scale: the largest single derivative, about P/R³.
        const double scale = std::abs(d(cp.dSz[0], cm.dSz[0])) + std::abs(d(ap.dSx[0], am.dSx[0]));
        EXPECT_NEAR(ex, 0.0, 1e-6 * scale) << a << " " << b << " " << c;
        EXPECT_NEAR(ey, 0.0, 1e-6 * scale) << a << " " << b << " " << c;
        EXPECT_NEAR(ez, 0.0, 1e-6 * scale) << a << " " << b << " " << c;
    }
}

TEST(PointLoadKernel, LanesAreIndependentAndCarryTheirLoad) {
    // Each lane is its own rectangle: the same rectangle in any lane gives the same terms, and a
    // lane with no load adds nothing.
    CKernelLanes t;
    const double b[4] = {0.5, -0.5, 3.0, 0.5}, p[4] = {2.0, 2.0, 0.0, 2.0};
    AccumulateKernelBlock(CKernelStrip(1.0, 2.0, kK), b, p, 1, t, true);
    EXPECT_EQ(t.dSz[0], t.dSz[3]);
    EXPECT_EQ(t.dTxy[0], -t.dTxy[1]);
    EXPECT_EQ(t.dSz[2], 0.0);
    EXPECT_EQ(t.dSx[2], 0.0);
    // dσz of the point load P = 2 (3/(2π) included) at R = √5.25 with c = 2: P c³/R⁵.
    EXPECT_NEAR(t.dSz[0], 2.0 * 8.0 / std::pow(5.25, 2.5), 1e-14);
}

TEST(PointLoadKernel, EveryProcessorGivesTheSameBits) {
    // Whatever path the processor takes, each lane is the plain expression evaluated in order
    // and summed in order; the tolerance stop takes the same rectangles.
    double v = 0.37;
    auto next = [&v] { return v = std::fmod(v * 7.31 + 0.113, 1.0); };
    for (int i = 0; i < 200; ++i) {
        const CKernelStrip strip(20 * next() - 10, 10 * next() + 1e-3, next() / 3);
        double b[16], p[16];
        for (int r = 0; r < 16; ++r) {
            b[r] = r == 5 ? 1e-3 * next() : 40 * next() - 20;
            p[r] = r == 9 ? 0.0 : 100 * next();
        }
        const double tol = std::pow(10.0, -6.0 * next()) * 1e-2;
        // Wide vector units take two batches at a time: an odd count leaves one over.
        for (auto [bAll, nBatches] : {std::pair{true, 4}, {false, 4}, {false, 3}}) {
            CKernelLanes fast, plain;
            AccumulateKernelBlock(strip, b, p, nBatches, fast, bAll);
            AccumulateKernelBlockPlain(strip, b, p, nBatches, plain, bAll);
            const int nFast = AccumulateKernelBlockUntil(strip, b, p, nBatches, fast, bAll, tol);
            const int nPlain =
                AccumulateKernelBlockUntilPlain(strip, b, p, nBatches, plain, bAll, tol);
            EXPECT_EQ(nFast, nPlain);
            EXPECT_EQ(fast.dSz, plain.dSz);
            EXPECT_EQ(fast.dSx, plain.dSx);
            EXPECT_EQ(fast.dSy, plain.dSy);
            EXPECT_EQ(fast.dTxy, plain.dTxy);
            EXPECT_EQ(fast.dTyz, plain.dTyz);
            EXPECT_EQ(fast.dTzx, plain.dTzx);
        }
    }
}

// A mirrored row evaluated the straightforward way: rectangles stepped out one after the other,
// each term from the plain expression, lane l summing rectangles l, l + 4, ..., the first term
// below the tolerance still taken, the lanes folded pairwise and counted twice.
struct CReferenceRow {
    CKernelSums sums;
    double dEnd = 0.0;
};
CReferenceRow ReferenceMirrored(double qhx, double a, double c, double y, double hy, double tol,
                                bool bAll) {
    std::array<double, 4> sz{}, sx{}, sy{}, tzx{};
    const double p = qhx * hy * CPointLoadKernel::kThreeOverTwoPi;
    double ys = y;
    for (int n = 0;; ++n) {
        const double b = ys + hy / 2;
        ys += hy;
        const double r = std::sqrt(a * a + b * b + c * c);
        const double d = 1.0 / (r * (r + c));
        const double ir = (r + c) * d;
        const double ir3 = ir * ir * ir;
        const double ir5 = ir3 * (ir * ir);
        const double irc = r * d;
        const double t = (2.0 * r + c) * ir3 * irc * irc;
        const double base = ir * irc - c * ir3;
        const double tz = p * (c * c * c) * ir5;
        const int l = n % 4;
        sz[l] += tz;
        if (bAll) {
            sx[l] += p * (c * (a * a) * ir5 + kK * (base - (a * a) * t));
            sy[l] += p * (c * b * b * ir5 + kK * (base - b * b * t));
            tzx[l] += p * a * (c * c) * ir5;
        }
        if (!(tz >= tol))
            break;
    }
    auto fold = [](const std::array<double, 4>& v) {
        return 2.0 * ((v[0] + v[1]) + (v[2] + v[3]));
    };
    CReferenceRow r;
    r.sums.dSz = fold(sz);
    r.sums.dSx = fold(sx);
    r.sums.dSy = fold(sy);
    r.sums.dTzx = fold(tzx);
    r.dEnd = ys;
    return r;
}

TEST(PointLoadKernel, SharedMirroredRowGivesTheBitsOfARowSteppedOutAlone) {
    // The strips of one point share their rectangles along Y: whichever strip stops first or
    // last, each must give the bits of its own row stepped out rectangle by rectangle. Stops
    // fall in the first batch, inside later blocks and thousands of rectangles out (1e-13).
    struct CCase {
        double c, y, hy, tol;
        std::array<double, 3> a; // the strips, in the order they are summed
    };
    const CCase cases[] = {
        {5.0, 0.0, 0.05, 1e-6, {0.3, -12.0, 40.0}},
        {5.0, 0.0, 0.05, 1e-13, {25.0, 0.025, -3.7}},
        {0.4, 0.0, 0.004, 1e-13, {-0.002, 9.0, 0.1}},
        {28.7, 3.25, 0.287, 1e-13, {-30.0, 0.5, 17.3}},
        {12.0, -7.5, 0.12, 1e-9, {1.0, 60.0, -0.06}},
        {3.0, 0.0, 0.03, 1e2, {0.0, 5.0, -5.0}}, // the first rectangle already below
    };
    const double qhx = 100.0 * 0.137;
    for (const CCase& k : cases) {
        for (bool bAll : {false, true}) {
            CMirroredRow row(k.y, k.hy);
            const CPointLoadKernel kernel(k.c, kK);
            for (double a : k.a) {
                CKernelSums sums;
                const double yEnd = kernel.AddMirrored(sums, qhx, a, row, k.tol, bAll);
                const CReferenceRow ref = ReferenceMirrored(qhx, a, k.c, k.y, k.hy, k.tol, bAll);
                const auto where = testing::Message() << "c " << k.c << " a " << a << " tol "
                                                      << k.tol << " all " << bAll;
                EXPECT_EQ(sums.dSz, ref.sums.dSz) << where;
                EXPECT_EQ(sums.dSx, ref.sums.dSx) << where;
                EXPECT_EQ(sums.dSy, ref.sums.dSy) << where;
                EXPECT_EQ(sums.dTzx, ref.sums.dTzx) << where;
                EXPECT_EQ(sums.dTxy, 0.0) << where;
                EXPECT_EQ(sums.dTyz, 0.0) << where;
                EXPECT_EQ(yEnd, ref.dEnd) << where;
            }
        }
    }
}

} // namespace
