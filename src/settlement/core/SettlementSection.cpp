/*
 * Decides whether two analysed sections give the same computed nodes as the dialog displays them.
 */
#include "settlement/core/SettlementSection.h"

#include "app/core/NumberText.h"

#include <algorithm>

bool SameNodesShown(const CSettlementSection& a, const CSettlementSection& b, int nDecimals) {
    // Counts below 1 count as 1 on both sides, so 0 and 1 match; To matters only with several
    // nodes, and lengths are compared after each side's own display factor.
    const int nNodes = std::max(a.nNodes, 1);
    auto same = [&](double dMetresA, double dMetresB) {
        return SameShown(dMetresA * a.dLengthFactor, dMetresB * b.dLengthFactor, nDecimals);
    };
    return a.nAlongY == b.nAlongY && nNodes == std::max(b.nNodes, 1) &&
           a.dLengthFactor == b.dLengthFactor && same(a.dFrom, b.dFrom) &&
           (nNodes == 1 || same(a.dTo, b.dTo)) && same(a.dSectionX, b.dSectionX) &&
           same(a.dSectionY, b.dSectionY) && a.nIncrements1 == b.nIncrements1 &&
           a.nIncrements2 == b.nIncrements2 && a.dTolerance == b.dTolerance &&
           a.dSliceThickness == b.dSliceThickness;
}
