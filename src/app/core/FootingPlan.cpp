/*
 * Maps a footing's plan rectangle and label position to pixels, using the mapping's scale and
 * origin.
 */
#include "app/core/FootingPlan.h"

CFootingPlan FootingPlanOutline(const CSectionMapping& plan, double dX, double dY, double dL,
                                double dB) {
    const double s = plan.Scale();
    const double x0 = plan.X0();
    const double y0 = plan.Y0();
    const double xc = dX - plan.m_dOriginX;
    const double yc = dY - plan.m_dOriginZ;
    const double hl = dL * 0.5;
    const double hb = dB * 0.5;
    const auto P = [](double x, double y) {
        return CDrawPoint{CSectionMapping::Pixel(x), CSectionMapping::Pixel(y)};
    };
    // Y is subtracted because pixel rows grow downward, so the upper edge yc + hb gives the
    // top-left corner. The label sits 4 px left of and 5 px above the centre.
    return {P(x0 + s * (xc - hl), y0 - s * (yc + hb)), P(x0 + s * (xc + hl), y0 - s * (yc - hb)),
            P(x0 + s * xc - 4, y0 - s * yc - 5)};
}
