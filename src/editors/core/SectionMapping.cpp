/*
 * Scales a footing load to its block height, guarding the division.
 */
#include "editors/core/SectionMapping.h"

double FootingHeightPixels(double dLoad, double dMaxLoad) {
    if (!(dMaxLoad > 0.0))
        return 0.0;
    return 100.0 * dLoad / dMaxLoad;
}
