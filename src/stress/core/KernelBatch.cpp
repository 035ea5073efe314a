// The kernel batch in plain C++ (one lane after the other) and, where the processor has AVX,
// on 256-bit vectors (dσz alone on 512-bit vectors where it has AVX-512). All evaluate every lane
// with the same IEEE operations in the same order (no fused multiply-add), so they give identical
// bits; the choice is made once at run time.
//
// One division serves both reciprocals: with d = 1/(R(R+c)), 1/R = (R+c) d and 1/(R+c) = R d.
// The square root and that division are what a rectangle costs.

#include "stress/core/KernelBatch.h"

#include <cmath>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELDO_KERNEL_AVX 1
#endif

namespace {

// The six terms of each rectangle of a batch (kPa).
struct CKernelTerms {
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

void EvaluatePlain(const CKernelStrip& strip, const CLaneVector& b, const CLaneVector& p,
                   CKernelTerms& out, bool bAll) {
    const double a = strip.dA;
    const double c = strip.dC;
    const double k = strip.dK;
    const double a2 = a * a;
    const double c2 = c * c;
    const double c3 = c2 * c;
    for (int l = 0; l < kKernelLanes; ++l) {
        const double bl = b[l];
        const double pl = p[l];
        const double r = std::sqrt(a2 + bl * bl + c2);
        const double rc = r + c;
        const double d = 1.0 / (r * rc);
        const double ir = rc * d;
        const double ir2 = ir * ir;
        const double ir3 = ir2 * ir;
        const double ir5 = ir3 * ir2;
        out.dSz[l] = pl * c3 * ir5;
        if (!bAll)
            continue;
        const double irc = r * d;
        const double t = (2.0 * r + c) * ir3 * irc * irc;
        const double base = ir * irc - c * ir3;
        out.dSx[l] = pl * (c * a2 * ir5 + k * (base - a2 * t));
        out.dSy[l] = pl * (c * bl * bl * ir5 + k * (base - bl * bl * t));
        out.dTxy[l] = pl * (a * bl * c * ir5 - k * a * bl * t);
        out.dTyz[l] = pl * bl * c2 * ir5;
        out.dTzx[l] = pl * a * c2 * ir5;
    }
}

// Rectangles are taken in order until one's dσz term is not at least tol (NaN stops too);
// a tolerance of -infinity takes them all.
int AccumulatePlain(const CKernelStrip& strip, const double* b, const double* p, int nBatches,
                    CKernelLanes& sums, bool bAll, double tol) {
    CKernelTerms t;
    for (int i = 0; i < nBatches; ++i) {
        CLaneVector bi, pi;
        for (int l = 0; l < kKernelLanes; ++l) {
            bi[l] = b[kKernelLanes * i + l];
            pi[l] = p[kKernelLanes * i + l];
        }
        EvaluatePlain(strip, bi, pi, t, bAll);
        for (int l = 0; l < kKernelLanes; ++l) {
            if (!(t.dSz[l] >= tol)) {
                AddTerms(sums, t, l + 1, bAll);
                return kKernelLanes * i + l + 1;
            }
        }
        AddTerms(sums, t, kKernelLanes, bAll);
    }
    return 0;
}

#ifdef VELDO_KERNEL_AVX
#define VELDO_AVX __attribute__((target("avx"), always_inline)) inline

struct CAvxStrip {
    __m256d a, c, k, a2, c2, c3;
};
struct CAvxTerms {
    __m256d sz, sx, sy, txy, tyz, tzx;
};

VELDO_AVX CAvxStrip AvxStrip(const CKernelStrip& s) {
    CAvxStrip v;
    v.a = _mm256_set1_pd(s.dA);
    v.c = _mm256_set1_pd(s.dC);
    v.k = _mm256_set1_pd(s.dK);
    v.a2 = _mm256_mul_pd(v.a, v.a);
    v.c2 = _mm256_mul_pd(v.c, v.c);
    v.c3 = _mm256_mul_pd(v.c2, v.c);
    return v;
}

// EvaluatePlain's expressions, operation for operation, four lanes at a time.
VELDO_AVX void AvxTerms(const CAvxStrip& s, __m256d bl, __m256d pl, CAvxTerms& o, bool bAll) {
    const __m256d r =
        _mm256_sqrt_pd(_mm256_add_pd(_mm256_add_pd(s.a2, _mm256_mul_pd(bl, bl)), s.c2));
    const __m256d rc = _mm256_add_pd(r, s.c);
    const __m256d d = _mm256_div_pd(_mm256_set1_pd(1.0), _mm256_mul_pd(r, rc));
    const __m256d ir = _mm256_mul_pd(rc, d);
    const __m256d ir2 = _mm256_mul_pd(ir, ir);
    const __m256d ir3 = _mm256_mul_pd(ir2, ir);
    const __m256d ir5 = _mm256_mul_pd(ir3, ir2);
    o.sz = _mm256_mul_pd(_mm256_mul_pd(pl, s.c3), ir5);
    if (!bAll)
        return;
    const __m256d irc = _mm256_mul_pd(r, d);
    const __m256d twoRc = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(2.0), r), s.c);
    const __m256d t = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(twoRc, ir3), irc), irc);
    const __m256d base = _mm256_sub_pd(_mm256_mul_pd(ir, irc), _mm256_mul_pd(s.c, ir3));
    const __m256d b2 = _mm256_mul_pd(bl, bl);
    o.sx = _mm256_mul_pd(
        pl, _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(s.c, s.a2), ir5),
                          _mm256_mul_pd(s.k, _mm256_sub_pd(base, _mm256_mul_pd(s.a2, t)))));
    o.sy = _mm256_mul_pd(
        pl, _mm256_add_pd(_mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(s.c, bl), bl), ir5),
                          _mm256_mul_pd(s.k, _mm256_sub_pd(base, _mm256_mul_pd(b2, t)))));
    o.txy = _mm256_mul_pd(
        pl, _mm256_sub_pd(_mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(s.a, bl), s.c), ir5),
                          _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(s.k, s.a), bl), t)));
    o.tyz = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(pl, bl), s.c2), ir5);
    o.tzx = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(pl, s.a), s.c2), ir5);
}

__attribute__((target("avx"))) int AccumulateAvx(const CKernelStrip& strip, const double* b,
                                                 const double* p, int nBatches, CKernelLanes& sums,
                                                 bool bAll, double tol) {
    const CAvxStrip s = AvxStrip(strip);
    const __m256d vTol = _mm256_set1_pd(tol);
    CAvxTerms acc{_mm256_loadu_pd(sums.dSz.data()),  _mm256_loadu_pd(sums.dSx.data()),
                  _mm256_loadu_pd(sums.dSy.data()),  _mm256_loadu_pd(sums.dTxy.data()),
                  _mm256_loadu_pd(sums.dTyz.data()), _mm256_loadu_pd(sums.dTzx.data())};
    CAvxTerms o{};
    int nTaken = 0;
    for (int i = 0; i < nBatches; ++i) {
        AvxTerms(s, _mm256_loadu_pd(b + kKernelLanes * i), _mm256_loadu_pd(p + kKernelLanes * i), o,
                 bAll);
        // Lanes from the one after the first term below the tolerance on are not taken.
        const int nBelow = _mm256_movemask_pd(_mm256_cmp_pd(o.sz, vTol, _CMP_NGE_UQ));
        if (nBelow != 0) {
            const int nFirst = __builtin_ctz(static_cast<unsigned>(nBelow));
            const __m256d keep =
                _mm256_cmp_pd(_mm256_set_pd(3, 2, 1, 0), _mm256_set1_pd(nFirst), _CMP_LE_OQ);
            o = {_mm256_and_pd(o.sz, keep),  _mm256_and_pd(o.sx, keep),
                 _mm256_and_pd(o.sy, keep),  _mm256_and_pd(o.txy, keep),
                 _mm256_and_pd(o.tyz, keep), _mm256_and_pd(o.tzx, keep)};
            nTaken = kKernelLanes * i + nFirst + 1;
            nBatches = i + 1;
        }
        acc.sz = _mm256_add_pd(acc.sz, o.sz);
        if (!bAll)
            continue;
        acc.sx = _mm256_add_pd(acc.sx, o.sx);
        acc.sy = _mm256_add_pd(acc.sy, o.sy);
        acc.txy = _mm256_add_pd(acc.txy, o.txy);
        acc.tyz = _mm256_add_pd(acc.tyz, o.tyz);
        acc.tzx = _mm256_add_pd(acc.tzx, o.tzx);
    }
    _mm256_storeu_pd(sums.dSz.data(), acc.sz);
    _mm256_storeu_pd(sums.dSx.data(), acc.sx);
    _mm256_storeu_pd(sums.dSy.data(), acc.sy);
    _mm256_storeu_pd(sums.dTxy.data(), acc.txy);
    _mm256_storeu_pd(sums.dTyz.data(), acc.tyz);
    _mm256_storeu_pd(sums.dTzx.data(), acc.tzx);
    return nTaken;
}

// dσz alone on 512-bit vectors: two batches of four per step, the first added to the lane sums
// before the second, so the sums see the rectangles in the order of AccumulateAvx. The settlement
// runs sum nothing else, and the square root and the division are twice as wide here.
__attribute__((target("avx512f"))) int AccumulateSzAvx512(const CKernelStrip& strip,
                                                          const double* b, const double* p,
                                                          int nBatches, CKernelLanes& sums,
                                                          double tol) {
    const __m512d a2 = _mm512_set1_pd(strip.dA * strip.dA);
    const __m512d c = _mm512_set1_pd(strip.dC);
    const __m512d c2 = _mm512_mul_pd(c, c);
    const __m512d c3 = _mm512_mul_pd(c2, c);
    const __m512d one = _mm512_set1_pd(1.0);
    const __m512d vTol = _mm512_set1_pd(tol);
    // Full write masks: the unmasked forms start from an undefined register that the compiler
    // takes for an uninitialised read.
    constexpr __mmask8 kAll8 = 0xFF;
    constexpr __mmask8 kAll4 = 0x0F;
    __m256d acc = _mm256_loadu_pd(sums.dSz.data());
    const int nPairs = nBatches / 2;
    for (int i = 0; i < nPairs; ++i) {
        const __m512d bl = _mm512_loadu_pd(b + 2 * kKernelLanes * i);
        const __m512d pl = _mm512_loadu_pd(p + 2 * kKernelLanes * i);
        const __m512d r = _mm512_mask_sqrt_pd(
            one, kAll8, _mm512_add_pd(_mm512_add_pd(a2, _mm512_mul_pd(bl, bl)), c2));
        const __m512d rc = _mm512_add_pd(r, c);
        const __m512d d = _mm512_div_pd(one, _mm512_mul_pd(r, rc));
        const __m512d ir = _mm512_mul_pd(rc, d);
        const __m512d ir2 = _mm512_mul_pd(ir, ir);
        const __m512d ir3 = _mm512_mul_pd(ir2, ir);
        __m512d sz = _mm512_mul_pd(_mm512_mul_pd(pl, c3), _mm512_mul_pd(ir3, ir2));
        const unsigned nBelow = _mm512_cmp_pd_mask(sz, vTol, _CMP_NGE_UQ);
        const int nFirst = nBelow != 0 ? __builtin_ctz(nBelow) : 2 * kKernelLanes;
        if (nBelow != 0)
            sz = _mm512_maskz_mov_pd(static_cast<__mmask8>((2u << nFirst) - 1), sz);
        acc = _mm256_add_pd(acc, _mm512_mask_extractf64x4_pd(acc, kAll4, sz, 0));
        if (nFirst >= kKernelLanes)
            acc = _mm256_add_pd(acc, _mm512_mask_extractf64x4_pd(acc, kAll4, sz, 1));
        if (nBelow != 0) {
            _mm256_storeu_pd(sums.dSz.data(), acc);
            return 2 * kKernelLanes * i + nFirst + 1;
        }
    }
    _mm256_storeu_pd(sums.dSz.data(), acc);
    if (nBatches % 2 == 0)
        return 0;
    const int nDone = 2 * kKernelLanes * nPairs;
    const int nTaken = AccumulateAvx(strip, b + nDone, p + nDone, 1, sums, false, tol);
    return nTaken != 0 ? nDone + nTaken : 0;
}

// The vector units of the processor, looked up once.
struct CVectorUnits {
    bool bAvx = __builtin_cpu_supports("avx") != 0;
    bool bAvx512 = __builtin_cpu_supports("avx512f") != 0;
};
const CVectorUnits& VectorUnits() {
    static const CVectorUnits units;
    return units;
}
#endif

} // namespace

namespace {
constexpr double kTakeAll = -std::numeric_limits<double>::infinity();
} // namespace

int AccumulateKernelBlockUntil(const CKernelStrip& strip, const double* b, const double* p,
                               int nBatches, CKernelLanes& sums, bool bAll, double dTolerance) {
#ifdef VELDO_KERNEL_AVX
    if (!bAll && VectorUnits().bAvx512)
        return AccumulateSzAvx512(strip, b, p, nBatches, sums, dTolerance);
    if (VectorUnits().bAvx)
        return AccumulateAvx(strip, b, p, nBatches, sums, bAll, dTolerance);
#endif
    return AccumulatePlain(strip, b, p, nBatches, sums, bAll, dTolerance);
}

void AccumulateKernelBlock(const CKernelStrip& strip, const double* b, const double* p,
                           int nBatches, CKernelLanes& sums, bool bAll) {
    AccumulateKernelBlockUntil(strip, b, p, nBatches, sums, bAll, kTakeAll);
}

void AccumulateKernelBlockPlain(const CKernelStrip& strip, const double* b, const double* p,
                                int nBatches, CKernelLanes& sums, bool bAll) {
    AccumulatePlain(strip, b, p, nBatches, sums, bAll, kTakeAll);
}

int AccumulateKernelBlockUntilPlain(const CKernelStrip& strip, const double* b, const double* p,
                                    int nBatches, CKernelLanes& sums, bool bAll,
                                    double dTolerance) {
    return AccumulatePlain(strip, b, p, nBatches, sums, bAll, dTolerance);
}
