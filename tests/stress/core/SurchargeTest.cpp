// The embankment surcharge by hand: the trapezoid of the stress tests (toes 85 and 115, crest
// 95-105 at 105 m on ground at 100 m, γ 20), so the 2D surcharge is 20 kN/m3 times the height;
// as an approximate 3D embankment with a 20 m crest and 45 degree end slopes the height falls
// by 1 m per metre beyond |Y| = 10.

#include "stress/core/StressEngine.h"

#include "support/StressTestModels.h"

#include <gtest/gtest.h>

namespace {

TEST(Surcharge, CrossSectionIsTheMeanOfTheStripEnds) {
    auto app = MakeFlatModel();
    SetTrapezoid(*app);
    const double cases[][3] = {
        {100.0, 1.0, 100.0}, // crest, 5 m of fill
        {90.0, 2.0, 60.0},   // slope: 2.5 m and 3.5 m at the ends
        {94.0, 2.0, 95.0},   // across the crest's edge: (90 + 100) / 2, not the exact mean
        {120.0, 1.0, 0.0},   // beyond the toe
        {80.0, 3.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(app->SurchargeAtX(c[0], c[1], 1), c[2], 1e-9) << "x " << c[0];
    // A 2 m layer of γ 20 on level ground: 40 kPa on its crest.
    SetEmbankment(*app, 20.0, 90.0, 110.0, {{92.0, 102.0}, {108.0, 102.0}});
    EXPECT_NEAR(app->SurchargeAtX(100.0, 0.5, 1), 40.0, 1e-12);
}

TEST(Surcharge, EndSlopesOfTheApproximate3DEmbankment) {
    auto app = MakeFlatModel();
    SetApproximate3D(*app);
    const double cases[][4] = {
        // x, y, hy, mean surcharge
        {100.0, 0.0, 1.0, 100.0},  {100.0, 9.0, 1.0, 100.0}, {100.0, 11.0, 2.0, 60.0},
        {100.0, -13.0, 2.0, 60.0}, {100.0, 15.0, 1.0, 0.0},  {100.0, -14.5, 1.0, 20.0},
        {90.0, 11.0, 1.0, 20.0},   {120.0, 0.0, 1.0, 0.0},
    };
    for (const auto& c : cases)
        // 1e-6: the program's degree factor makes tan 45° differ from 1 by about 1e-11.
        EXPECT_NEAR(app->SurchargeAtXY(c[0], c[1], c[2], 1), c[3], 1e-6)
            << "x " << c[0] << " y " << c[1];
}

TEST(Surcharge, EndSlopeTangent) {
    const double cases[][2] = {{0.0, 0.0002},     {0.01, 0.0002}, {90.0, 57300.0},
                               {89.999, 57300.0}, {45.0, 1.0},    {30.0, 0.5773502691896258}};
    for (const auto& c : cases)
        EXPECT_NEAR(EndSlopeTangent(c[0]), c[1], 1e-10) << "angle " << c[0];
}

} // namespace
