// The contour interval ladder, rung by rung at the bounds where it changes (values read off the
// ladder by hand: about a twentieth of the largest value, in display units).

#include "stress/core/ContourInterval.h"

#include <gtest/gtest.h>

namespace {

TEST(ContourInterval, TakesTheFirstRungWhoseBoundIsNotExceeded) {
    const double cases[][2] = {
        {0.0, 1.0},        {-10000.0, 1.0},   {25.0, 1.0},       {25.01, 1.5},
        {55.0, 2.5},       {55.5, 3.0},       {70.0, 3.0},       {310.0, 15.0},
        {310.5, 17.0},     {360.0, 17.0},     {361.0, 20.0},     {630.0, 30.0},
        {631.0, 35.0},     {950.0, 45.0},     {1000.0, 50.0},    {1000.5, 55.0},
        {1950.0, 95.0},    {2000.0, 100.0},   {2001.0, 110.0},   {3950.0, 195.0},
        {4000.0, 200.0},   {4000.5, 210.0},   {7900.0, 390.0},   {8100.0, 400.0},
        {8101.0, 500.0},   {11001.0, 1000.0}, {25001.0, 1500.0}, {405000.0, 20000.0},
        {405001.0, 1.0e6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseContourInterval(c[0], 1.0), c[1]) << "maximum " << c[0];
}

TEST(ContourInterval, WorksInDisplayUnitsAndReturnsKilopascals) {
    // 10 kPa is 208.85 lb/ft² (factor 20.8854): the 10 lb/ft² rung (bound 210), 0.4788 kPa.
    const double f = 20.8854;
    EXPECT_DOUBLE_EQ(ChooseContourInterval(10.0, f), 10.0 / f);
    EXPECT_DOUBLE_EQ(ChooseContourInterval(10.1, f), 11.0 / f);
}

} // namespace
