#pragma once
// The point-load kernel (PointLoadKernel.h) summed over blocks of rectangles of one strip, four
// at a time. Each batch of four is computed lane by lane with exactly the same operations on
// every processor (wide vector units where the processor has them, chosen at run time), and
// lane l sums rectangles l, l + 4, l + 8, ... in order, so the numbers never depend on the
// machine.

#include <array>

inline constexpr int kKernelLanes = 4;
using CLaneVector = std::array<double, kKernelLanes>;

// What the rectangles of one strip share: the strip centre's offset a, the depth c, k.
struct CKernelStrip {
    double dA;
    double dC;
    double dK;
    CKernelStrip(double a, double c, double k) : dA(a), dC(c), dK(k) {}
};

// Running sums of the six terms, one per lane: lane l sums rectangles l, l + 4, l + 8, ...
struct CKernelLanes {
    CLaneVector dSz{}, dSx{}, dSy{}, dTxy{}, dTyz{}, dTzx{};
};

// Adds the terms of nBatches batches of four rectangles (centres b, loads p, 4 nBatches of
// each) to the lane sums.
void AccumulateKernelBlock(const CKernelStrip& strip, const double* b, const double* p,
                           int nBatches, CKernelLanes& sums, bool bAll);

// As AccumulateKernelBlock, but the rows of the central section stop at the first rectangle
// whose dSz term falls below dTolerance (that rectangle is still taken). Returns the number of
// rectangles taken when one fell below, 0 when none did (all were taken).
int AccumulateKernelBlockUntil(const CKernelStrip& strip, const double* b, const double* p,
                               int nBatches, CKernelLanes& sums, bool bAll, double dTolerance);

// The same on the plain C++ path whatever the processor: the reference the vector path must
// match bit for bit.
void AccumulateKernelBlockPlain(const CKernelStrip& strip, const double* b, const double* p,
                                int nBatches, CKernelLanes& sums, bool bAll);
int AccumulateKernelBlockUntilPlain(const CKernelStrip& strip, const double* b, const double* p,
                                    int nBatches, CKernelLanes& sums, bool bAll, double dTolerance);
