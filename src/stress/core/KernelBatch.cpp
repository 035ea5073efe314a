#include "stress/core/KernelBatch.h"

#include <cmath>

void EvaluateKernelBatch(const CKernelStrip& strip, const CLaneVector& b, const CLaneVector& p,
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
        const double ir = 1.0 / r;
        const double ir2 = ir * ir;
        const double ir3 = ir2 * ir;
        const double ir5 = ir3 * ir2;
        out.dSz[l] = pl * c3 * ir5;
        if (!bAll)
            continue;
        const double irc = 1.0 / (r + c);
        const double t = (2.0 * r + c) * ir3 * irc * irc;
        const double base = ir * irc - c * ir3;
        out.dSx[l] = pl * (c * a2 * ir5 + k * (base - a2 * t));
        out.dSy[l] = pl * (c * bl * bl * ir5 + k * (base - bl * bl * t));
        out.dTxy[l] = pl * (a * bl * c * ir5 - k * a * bl * t);
        out.dTyz[l] = pl * bl * c2 * ir5;
        out.dTzx[l] = pl * a * c2 * ir5;
    }
}
