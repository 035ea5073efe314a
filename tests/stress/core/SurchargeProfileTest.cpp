// The surcharge profiles of the stress dialog on the trapezoid (toes 85 and 115, crest 95-105
// 5 m high, γ 20): the maximum is the crest's 100 kPa and the equivalent uniform surcharge the
// section's area over its width, 2000 / 30 kPa along X; along Y on the approximate 3D
// embankment (crest 20 m, 45 degree end slopes, 30 m in all) 2500 / 30 kPa.

#include "stress/core/SurchargeProfile.h"

#include "StressTestModels.h"

#include <gtest/gtest.h>

namespace {

TEST(SurchargeProfile, AlongXGivesMaximumAndEquivalentSurcharge) {
    auto app = MakeFlatModel();
    SetTrapezoid(*app);
    const double refs[][2] = {{100.0, 95.0}, {85.0, 100.0}};
    for (const auto& ref : refs) {
        // The second reference point lies on the footprint's first sample: a step that grew
        // from the distance alone would be 0 there.
        const CSurchargeProfile p = ComputeSurchargeDiagramX(*app, ref[0], ref[1]);
        EXPECT_DOUBLE_EQ(p.dMax, 100.0);
        EXPECT_NEAR(p.dMean, 2000.0 / 30.0, 0.005 * 2000.0 / 30.0);
        EXPECT_EQ(p.dPos[0], -1000000.0);
        EXPECT_EQ(p.dPos[1], 85.0);
        ASSERT_LT(p.nSamples + 1, kSurchargeSamples);
        EXPECT_EQ(p.dPos[p.nSamples + 1], 115.0) << "the far end follows the last sample";
        EXPECT_EQ(p.dValue[p.nSamples + 1], 0.0);
        EXPECT_EQ(p.dPos[p.nSamples + 2], 1000000.0);
    }
}

TEST(SurchargeProfile, AlongYCoversCrestAndEndSlopes) {
    auto app = MakeFlatModel();
    SetApproximate3D(*app);
    const CSurchargeProfile p = ComputeSurchargeDiagramY(*app, 100.0, 0.0, 95.0);
    EXPECT_DOUBLE_EQ(p.dMax, 100.0);
    EXPECT_NEAR(p.dMean, 2500.0 / 30.0, 0.005 * 2500.0 / 30.0);
    EXPECT_NEAR(p.dPos[1], -15.0, 1e-9);
    EXPECT_NEAR(p.dPos[p.nSamples + 1], 15.0, 1e-9);
}

TEST(SurchargeProfile, EmptyFootprintHasNoEquivalentSurcharge) {
    auto app = MakeFlatModel();
    SetEmbankment(*app, 20.0, 100.0, 100.0005, {{100.0002, 101.0}});
    const CSurchargeProfile p = ComputeSurchargeDiagramX(*app, 100.0, 95.0);
    EXPECT_EQ(p.dMean, 0.0);
    EXPECT_EQ(p.nSamples, 1);
}

} // namespace
