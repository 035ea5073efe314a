#include "staged/core/StrengthGain.h"
#include "staged/core/StagedMessages.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// S 0.25, m 0.8 at a point 2 m deep in clay of γ' 8.19: σ'v0 16.38 kPa, load 50 kPa. Expected
// values by hand from Su = S σ' OCR^m.

namespace {

TEST(StrengthGain, UndrainedStrengthFromTheStressReachedAndThePreconsolidation) {
    struct Case {
        const char* sName;
        double dUe;
        double dSigmaP;
        double dExpected;
    };
    const Case cases[] = {
        {"normally consolidated at t0", 50.0, 16.38, 4.0950},      // 0.25 * 16.38
        {"OCR 2 at t0", 50.0, 32.76, 7.129809},                    // 4.095 * 2^0.8
        {"fully consolidated", 0.0, 16.38, 16.5950},               // 0.25 * 66.38
        {"Ue 25 with OCR 3", 25.0, 49.14, 11.869877},              // 0.25 * 41.38 * 1.18753^0.8
        {"stress past the preconsolidation", 0.0, 32.76, 16.5950}, // OCR below 1 counts as 1
        {"no preconsolidation stress", 50.0, 0.0, 4.0950},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UndrainedShearStrength(0.25, 0.8, 16.38, 50.0, c.dUe, c.dSigmaP), c.dExpected,
                    5e-7)
            << c.sName;
}

TEST(StrengthGain, InputRefusesNegativeParametersOfConsolidatingLayersNamingTheLast) {
    const std::array<int, 5> consolidates{1, 1, 0, 1, 1};
    std::array<double, 5> s{0.25, -0.1, -1.0, 0.25, 0.0};
    std::array<double, 5> m{0.8, 0.8, -1.0, -0.5, 0.0};
    // Layer 3 does not consolidate: its values are not checked. Zero is accepted.
    const auto message = CheckShearStrengthInput(5, consolidates, s, m);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CStagedMessage::ShearInput, {4}));
    s[1] = 0.25;
    m[3] = 0.8;
    EXPECT_FALSE(CheckShearStrengthInput(5, consolidates, s, m));
    // Only the first nLayers layers count.
    m[4] = -1.0;
    EXPECT_FALSE(CheckShearStrengthInput(4, consolidates, s, m));
}

TEST(StrengthGain, ADegreeFallsShortOfCompleteOnlyWhereItsTwoDecimalsReadBelow100) {
    struct Case {
        double dU; // %
        bool bShort;
    };
    const Case cases[] = {
        {45.5, true},          {99.99, true},   {99.994, true}, // "45.50", "99.99", "99.99"
        {99.996, false},       {99.998, false}, {100.0, false}, // each "100.00"
        {std::nan(""), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DegreeReadsShortOfComplete(c.dU), c.bShort) << c.dU;
}

} // namespace
