// The point-load kernel must satisfy equilibrium (div σ = 0) everywhere below the load; a wrong
// sign in any (1 - 2ν) term breaks it. Central differences of the kernel's own stresses with
// respect to the point's position, in the program's frame (a = load - point, c = depth, Z up):
//   X: ∂σx/∂a + ∂τxy/∂b + ∂τzx/∂c = 0,  Y: ∂τxy/∂a + ∂σy/∂b + ∂τyz/∂c = 0,
//   Z: ∂τzx/∂a + ∂τyz/∂b + ∂σz/∂c = 0.

#include "stress/core/KernelBatch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kK = (1.0 - 2.0 * 0.3) / 3.0;

CKernelTerms TermsAt(double a, double b, double c) {
    CKernelTerms t;
    EvaluateKernelBatch(CKernelStrip(a, c, kK), {b, b, b, b}, {1.0, 1.0, 1.0, 1.0}, t, true);
    return t;
}

TEST(PointLoadKernel, SatisfiesEquilibriumBelowTheLoad) {
    const double h = 1e-4;
    const double points[][3] = {{0.7, 0.4, 1.0}, {-2.0, 1.5, 0.5}, {3.0, -4.0, 6.0}};
    for (const auto& p : points) {
        const double a = p[0], b = p[1], c = p[2];
        const CKernelTerms ap = TermsAt(a + h, b, c), am = TermsAt(a - h, b, c);
        const CKernelTerms bp = TermsAt(a, b + h, c), bm = TermsAt(a, b - h, c);
        const CKernelTerms cp = TermsAt(a, b, c + h), cm = TermsAt(a, b, c - h);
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
    CKernelTerms t;
    EvaluateKernelBatch(CKernelStrip(1.0, 2.0, kK), {0.5, -0.5, 3.0, 0.5}, {2.0, 2.0, 0.0, 2.0}, t,
                        true);
    EXPECT_EQ(t.dSz[0], t.dSz[3]);
    EXPECT_EQ(t.dTxy[0], -t.dTxy[1]);
    EXPECT_EQ(t.dSz[2], 0.0);
    EXPECT_EQ(t.dSx[2], 0.0);
    // dσz of the point load P = 2 (3/(2π) included) at R = √5.25 with c = 2: P c³/R⁵.
    EXPECT_NEAR(t.dSz[0], 2.0 * 8.0 / std::pow(5.25, 2.5), 1e-14);
}

TEST(PointLoadKernel, EveryProcessorGivesTheSameBits) {
    // Whatever path the processor takes, each lane is the plain expression evaluated in order.
    double v = 0.37;
    auto next = [&v] { return v = std::fmod(v * 7.31 + 0.113, 1.0); };
    for (int i = 0; i < 200; ++i) {
        const CKernelStrip strip(20 * next() - 10, 10 * next() + 1e-3, next() / 3);
        const CLaneVector b{40 * next() - 20, 40 * next() - 20, 1e-3 * next(), 40 * next() - 20};
        const CLaneVector p{next(), 100 * next(), next(), 0.0};
        for (bool bAll : {true, false}) {
            CKernelTerms fast, plain;
            EvaluateKernelBatch(strip, b, p, fast, bAll);
            EvaluateKernelBatchPlain(strip, b, p, plain, bAll);
            EXPECT_EQ(fast.dSz, plain.dSz);
            EXPECT_EQ(fast.dSx, plain.dSx);
            EXPECT_EQ(fast.dSy, plain.dSy);
            EXPECT_EQ(fast.dTxy, plain.dTxy);
            EXPECT_EQ(fast.dTyz, plain.dTyz);
            EXPECT_EQ(fast.dTzx, plain.dTzx);
            // Blocks of batches sum lane by lane the same way on both paths.
            const double bs[8] = {b[0], b[1], b[2], b[3], b[3], b[2], b[1], b[0]};
            const double ps[8] = {p[0], p[1], p[2], p[3], p[1], p[0], p[3], p[2]};
            CKernelLanes fastSums, plainSums;
            AccumulateKernelBlock(strip, bs, ps, 2, fastSums, bAll);
            AccumulateKernelBlockPlain(strip, bs, ps, 2, plainSums, bAll);
            EXPECT_EQ(fastSums.dSz, plainSums.dSz);
            EXPECT_EQ(fastSums.dSx, plainSums.dSx);
            EXPECT_EQ(fastSums.dTxy, plainSums.dTxy);
            EXPECT_EQ(fastSums.dTzx, plainSums.dTzx);
        }
    }
}

} // namespace
