// The accuracy sliders turned into integration settings, evaluated as the accuracy dialog
// evaluates them (hand-computed in double precision).

#include "app/core/AccuracySliders.h"

#include <gtest/gtest.h>

namespace {

TEST(AccuracySettings, SliderPositionsGiveIncrementsToleranceAndSubLayerThickness) {
    struct CCase {
        int nSlider;
        int nInc;
        double dTolerance;
        double dDZ;
    } cases[] = {
        {0, 20, 1e-6, 10.0},  {1, 20, 1e-6, 10.0},  {2, 21, 1e-6, 9.9},
        {12, 29, 1e-6, 8.9},  {13, 30, 1e-7, 8.8},  {87, 89, 1e-12, 1.4},
        {88, 90, 1e-13, 1.3}, {91, 92, 1e-13, 1.0}, {100, 100, 1e-13, 0.09999999999999964},
    };
    for (const CCase& c : cases) {
        const CAccuracySettings s =
            AccuracyFromSliders({c.nSlider, c.nSlider, c.nSlider, c.nSlider});
        EXPECT_EQ(s.nIncX, c.nInc) << c.nSlider;
        EXPECT_EQ(s.nIncY, c.nInc) << c.nSlider;
        EXPECT_EQ(s.dTolerance, c.dTolerance) << c.nSlider;
        EXPECT_NEAR(s.dSubLayerDZ, c.dDZ, 1e-12) << c.nSlider;
    }
    // Exactly as written: 10.1 - 0.1 · 91 is 1.0, 10.1 - 0.1 · 100 just under 0.1.
    EXPECT_EQ(AccuracyFromSliders({0, 0, 0, 91}).dSubLayerDZ, 1.0);
    EXPECT_EQ(AccuracyFromSliders({0, 0, 0, 100}).dSubLayerDZ, 0.09999999999999964);
}

} // namespace
