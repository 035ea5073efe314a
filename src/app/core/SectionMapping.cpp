#include "app/core/SectionMapping.h"

double FootingBlockHeight(double dLoad, double dMaxLoad, double dFullHeight) {
    if (!(dMaxLoad > 0.0))
        return 0.0;
    return dFullHeight / dMaxLoad * dLoad;
}
