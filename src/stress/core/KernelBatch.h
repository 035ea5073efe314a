#pragma once
// The point-load kernel (PointLoadKernel.h) evaluated for a batch of four rectangles of one strip
// at once. The batch is computed lane by lane with exactly the same operations on every
// processor (wide vector units where the processor has them, chosen at run time), so the
// numbers never depend on the machine.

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

// The six terms of each rectangle of a batch (kPa).
struct CKernelTerms {
    CLaneVector dSz{}, dSx{}, dSy{}, dTxy{}, dTyz{}, dTzx{};
};

// Running sums of the six terms, one per lane: lane l sums rectangles l, l + 4, l + 8, ...
struct CKernelLanes {
    CLaneVector dSz{}, dSx{}, dSy{}, dTxy{}, dTyz{}, dTzx{};
};

// Adds the terms of the first nLanes lanes of a batch to the lane sums (dSz alone unless bAll).
inline void AddTerms(CKernelLanes& sums, const CKernelTerms& t, int nLanes, bool bAll) {
    for (int l = 0; l < nLanes; ++l) {
        sums.dSz[l] += t.dSz[l];
        if (!bAll)
            continue;
        sums.dSx[l] += t.dSx[l];
        sums.dSy[l] += t.dSy[l];
        sums.dTxy[l] += t.dTxy[l];
        sums.dTyz[l] += t.dTyz[l];
        sums.dTzx[l] += t.dTzx[l];
    }
}

// Terms of the four rectangles centred at Y offsets b carrying the point loads p. With bAll
// false only dSz is computed.
void EvaluateKernelBatch(const CKernelStrip& strip, const CLaneVector& b, const CLaneVector& p,
                         CKernelTerms& out, bool bAll);
// Adds the terms of nBatches batches of four rectangles (centres b, loads p, 4 nBatches of
// each) to the lane sums.
void AccumulateKernelBlock(const CKernelStrip& strip, const double* b, const double* p,
                           int nBatches, CKernelLanes& sums, bool bAll);

// The same on the plain C++ path whatever the processor: the reference the vector path must
// match bit for bit.
void EvaluateKernelBatchPlain(const CKernelStrip& strip, const CLaneVector& b, const CLaneVector& p,
                              CKernelTerms& out, bool bAll);
void AccumulateKernelBlockPlain(const CKernelStrip& strip, const double* b, const double* p,
                                int nBatches, CKernelLanes& sums, bool bAll);
