#include "staged/core/PassSearch.h"

#include <algorithm>

std::optional<std::size_t> FirstReachingPass(std::size_t nLast, std::size_t nGuess,
                                             const std::function<bool(std::size_t)>& fnReaches) {
    if (nLast == 0)
        return std::nullopt;
    const std::size_t nFirst = std::clamp<std::size_t>(nGuess, 1, nLast);
    std::size_t nFails = 0; // a pass known to fail
    std::size_t nReaches = nFirst;
    std::size_t nStep = 1;
    if (fnReaches(nFirst)) {
        // Down from the guess, until a pass fails or the one before is known to.
        while (nReaches - nFails > 1) {
            const std::size_t i = nReaches - std::min(nStep, nReaches - nFails - 1);
            if (!fnReaches(i)) {
                nFails = i;
                break;
            }
            nReaches = i;
            nStep *= 2;
        }
    } else {
        // Up from the guess, until a pass reaches the target or none is left.
        nFails = nFirst;
        for (;;) {
            if (nFails == nLast)
                return std::nullopt;
            const std::size_t i = std::min(nLast, nFails + nStep);
            if (fnReaches(i)) {
                nReaches = i;
                break;
            }
            nFails = i;
            nStep *= 2;
        }
    }
    while (nReaches - nFails > 1) {
        const std::size_t i = nFails + (nReaches - nFails) / 2;
        if (fnReaches(i))
            nReaches = i;
        else
            nFails = i;
    }
    return nReaches;
}
