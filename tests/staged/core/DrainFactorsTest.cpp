/*
 * Checks the drain formulas against hand-worked numbers for one band drain and spacing, and checks
 * that they refuse input with no finite result by a numbered message and a value of 0 rather than
 * an infinity or NaN. The values chain: the method-0 equivalent diameter feeds the spacing and
 * smear factors, those and the drain resistance add up to the F of the radial degree, and that
 * degree feeds the combined one. Messages are compared either by their number string or whole,
 * against NumberedMessage built with the expected arguments.
 */
#include "staged/core/DrainFactors.h"
#include "staged/core/StagedMessages.h"
#include "support/NumberedMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

// Expected values by hand from the formulas (python3): band drain 100 mm x 4 mm, square spacing
// 2.0 m, smear zone 5 x 70 mm with kh/ks 2, drain resistance 5 % of F(n).

namespace {

// Used to feed non-finite sizes, factors and degrees into the checks below.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(DrainFactors, InfluenceDiameterOfTheTwoPatterns) {
    // Pattern 0 scales the spacing by 1.13 (2.0 m gives 2.26 m), pattern 1 by 1.05 (2.1 m).
    EXPECT_DOUBLE_EQ(InfluenceDiameter(0, 2.0), 2.26);
    EXPECT_DOUBLE_EQ(InfluenceDiameter(1, 2.0), 2.1);
    // 0.15 m is accepted while 0.14916 m (1.13 × 0.132) is refused; the second argument 1 picks
    // the feet wording of the message.
    EXPECT_FALSE(CheckInfluenceDiameter(0.15, 0));
    const auto message = CheckInfluenceDiameter(0.14916, 1);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, NumberedMessage(CStagedMessage::InfluenceDiameterFeet));
    // No pattern gives a D beyond 1,000 m; one that is not a number is not 0.15 m or more.
    EXPECT_FALSE(CheckInfluenceDiameter(1000.0, 0));
    // NaN fails the 0.15 m-or-more test before the range test, so it draws a different number than
    // 1000.1 m and infinity.
    for (const auto& [dD, sNumber] :
         {std::pair{1000.1, "Error No.2164"}, std::pair{kInf, "Error No.2164"},
          std::pair{kNan, "Error No.1301"}})
        EXPECT_EQ(CheckInfluenceDiameter(dD, 0)->m_sErrorNo, sNumber) << dD;
}

TEST(DrainFactors, EquivalentDiameterByTheThreeMethods) {
    // 2 (0.1 + 0.004) / π = 0.0662085; method 1 gives 0.104 / 2 = 0.052 and method 2 returns the
    // typed 0.05 unchanged.
    EXPECT_NEAR(EquivalentDrainDiameter(0, 0.1, 0.004, 0.05), 0.0662085, 5e-8); // 2(a+b)/π
    EXPECT_DOUBLE_EQ(EquivalentDrainDiameter(1, 0.1, 0.004, 0.05), 0.052);      // (a+b)/2
    EXPECT_DOUBLE_EQ(EquivalentDrainDiameter(2, 0.1, 0.004, 0.05), 0.05);       // typed
    EXPECT_FALSE(CheckDrainDimensions(0.1, 0.004, 0.05, 0));
    // All three are tested whatever the method: above 0, then finite and up to 1,000 m, or an
    // infinite size would give an infinite dw.
    struct Case {
        double a, b, dw;
        const char* sNumber;
    };
    // A zero, negative or NaN size shares one number; an infinite side or a dw above 1,000 m
    // shares the range number.
    for (const Case& c :
         {Case{0.1, 0.0, 0.05, "Error No.1211"}, Case{-0.1, 0.004, 0.05, "Error No.1211"},
          Case{0.1, 0.004, 0.0, "Error No.1211"}, Case{0.1, kNan, 0.05, "Error No.1211"},
          Case{kInf, 0.004, 0.05, "Error No.2167"}, Case{0.1, kInf, 0.05, "Error No.2167"},
          Case{0.1, 0.004, 1000.5, "Error No.2167"}}) {
        const auto message = CheckDrainDimensions(c.a, c.b, c.dw, 0);
        ASSERT_TRUE(message) << c.a << " " << c.b << " " << c.dw;
        EXPECT_EQ(message->m_sErrorNo, c.sNumber) << c.a << " " << c.b << " " << c.dw;
    }
    const CMessageUnits si(0, 0);
    // The range message quotes the value, then the bounds 0 and 1,000 m, each formatted as an SI
    // length.
    EXPECT_EQ(CheckDrainDimensions(kInf, 0.004, 0.05, 0),
              NumberedMessage(CStagedMessage::DrainSizeRange,
                              {si.Length(kInf), si.Length(0.0), si.Length(1000.0)}));
    // The upper bound is inclusive: exactly 1,000 m passes.
    EXPECT_FALSE(CheckDrainDimensions(1000.0, 0.004, 0.05, 0));
}

TEST(DrainFactors, SpacingSmearAndResistanceFactors) {
    // The 0.0662085 m diameter is the dw every later factor in this test uses.
    const double dDw = EquivalentDrainDiameter(0, 0.1, 0.004, 0.05);
    const CDrainValue square = DrainSpacingFactor(2.26, dDw);
    ASSERT_FALSE(square.m_message);
    EXPECT_NEAR(square.m_dValue, 2.780312, 5e-7); // ln(2.26 / 0.0662085) - 0.75
    // 2.1 / 0.0662085 = 31.72, whose log less 0.75 is 2.7069.
    EXPECT_NEAR(DrainSpacingFactor(2.1, dDw).m_dValue, 2.706884, 5e-7);

    // Method 1: ds = 5 × 0.07 = 0.35 m, and kh/ks − 1 = 1 leaves the log unscaled; method 0
    // returns the typed 1.5.
    const CDrainValue fs = SmearFactor(1, 1.5, 2.0, 0.07, 5.0, dDw);
    ASSERT_FALSE(fs.m_message);
    EXPECT_NEAR(fs.m_dValue, 1.665125, 5e-7); // ln(0.35 / 0.0662085) (2 - 1)
    EXPECT_EQ(SmearFactor(0, 1.5, 2.0, 0.07, 5.0, dDw).m_dValue, 1.5);
    EXPECT_EQ(SmearFactor(1, 1.5, 1.0, 0.07, 5.0, dDw).m_dValue, 0.0); // kh/ks 1: no smear
    EXPECT_LT(SmearFactor(1, 1.5, 0.5, 0.07, 5.0, dDw).m_dValue, 0.0); // a value, not refused

    // With kh 0.0001 and qw 0.3 the two-way coefficient is a quarter of the one-way one.
    const CDrainResistanceCoefficients coef = DrainResistanceCoefficients(0.0001, 0.3);
    ASSERT_FALSE(coef.m_message);
    EXPECT_NEAR(coef.m_dOneWay, 6.98131700778e-4, 1e-15); // (2/3) π kh / qw
    EXPECT_NEAR(coef.m_dTwoWay, 1.74532925194e-4, 1e-15); // (1/6) π kh / qw

    // Method 0 takes the fraction of F(n): 0.05 × 2.780312 = 0.139016.
    EXPECT_NEAR(DrainResistance(0, 0.05, square.m_dValue, 0, 4.0, 1.0, 2.0), 0.139016, 5e-7);
    // l² times the two-way coefficient for a layer drained at both faces, one-way otherwise.
    EXPECT_DOUBLE_EQ(DrainResistance(1, 0.05, 2.78, 0, 4.0, coef.m_dOneWay, coef.m_dTwoWay),
                     16.0 * coef.m_dTwoWay);
    EXPECT_DOUBLE_EQ(DrainResistance(1, 0.05, 2.78, 2, 4.0, coef.m_dOneWay, coef.m_dTwoWay),
                     16.0 * coef.m_dOneWay);
}

TEST(DrainFactors, RadialAndCombinedDegrees) {
    // Th = 0.02 * 103 / 2.26², F = 2.780312 + 1.665125 + 0.139016 = 4.584452.
    const CDrainValue uh = RadialConsolidationDegree(0.02, 103.0, 2.26, 4.584452, 1, 0);
    ASSERT_FALSE(uh.m_message);
    // The expected 50.5301 % matches 1 − exp(−8 Th / F) with Th = 0.40332: 1 − exp(−0.7038).
    EXPECT_NEAR(uh.m_dValue, 50.5301, 5e-5);
    // A ch of 0 gives a degree of 0.
    EXPECT_EQ(RadialConsolidationDegree(0.0, 103.0, 2.26, 4.584452, 1, 0).m_dValue, 0.0);
    // 1 − (1 − 0.772706)(1 − 0.505301) = 0.887558, so 88.7558 %.
    EXPECT_NEAR(CombinedConsolidationDegree(77.2706, 50.5301), 88.7558, 5e-5);
    EXPECT_EQ(CombinedConsolidationDegree(0.0, 0.0), 0.0);
    // A full vertical degree gives 100 whatever the radial one.
    EXPECT_EQ(CombinedConsolidationDegree(100.0, 20.0), 100.0);
}

// Each case must carry a message and a value of exactly 0, never the infinity or NaN the formula
// would give.
TEST(DrainFactors, InputsWithoutAFiniteValueAreRefusedNeverReturnedAsInfinityOrNan) {
    struct Case {
        const char* sName;
        CDrainValue value;
        const char* sNumber;
    };
    // Fixed so the dw cases are independent of EquivalentDrainDiameter.
    const double dDw = 0.0662085;
    const Case cases[] = {
        {"dw 0 (its dialog cancelled)", DrainSpacingFactor(2.26, 0.0), "Error No.1305"},
        {"dw not a number", DrainSpacingFactor(2.26, kNan), "Error No.1305"},
        {"D 0", DrainSpacingFactor(0.0, dDw), "Error No.1303"},
        {"D negative", DrainSpacingFactor(-2.26, dDw), "Error No.1303"},
        // A spacing below 0.12404 m: ln(D/dw) 0.7500 or less.
        {"ln(D/dw) at most 3/4", DrainSpacingFactor(0.1240 * 1.13, dDw), "Error No.1302"},
        {"dm 0", SmearFactor(1, 1.5, 2.0, 0.0, 5.0, dDw), "Warning No.1313"},
        {"ds/dm 0", SmearFactor(1, 1.5, 2.0, 0.07, 0.0, dDw), "Warning No.1313"},
        {"smear with dw 0", SmearFactor(1, 1.5, 2.0, 0.07, 5.0, 0.0), "Error No.1305"},
        {"typed Fs infinite", SmearFactor(0, kInf, 2.0, 0.07, 5.0, dDw), "Error No.2165"},
        {"typed Fs -infinite", SmearFactor(0, -kInf, 2.0, 0.07, 5.0, dDw), "Error No.2165"},
        {"typed Fs not a number", SmearFactor(0, kNan, 2.0, 0.07, 5.0, dDw), "Error No.2165"},
        {"kh/ks infinite", SmearFactor(1, 1.5, kInf, 0.07, 5.0, dDw), "Error No.2165"},
        {"ch negative", RadialConsolidationDegree(-0.02, 103.0, 2.26, 4.58, 3, 0), "Error No.1900"},
        {"days negative", RadialConsolidationDegree(0.02, -1.0, 2.26, 4.58, 1, 0), "Error No.2004"},
        {"D 0 in the degree", RadialConsolidationDegree(0.02, 103.0, 0.0, 4.58, 1, 0),
         "Error No.1301"},
        {"F 0", RadialConsolidationDegree(0.02, 103.0, 2.26, 0.0, 1, 0), "Error No.1302"},
        {"F negative", RadialConsolidationDegree(0.02, 103.0, 2.26, -1.0, 1, 0), "Error No.1302"},
        {"F infinite", RadialConsolidationDegree(0.02, 103.0, 2.26, kInf, 1, 0), "Error No.1302"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.value.m_message) << c.sName;
        EXPECT_EQ(c.value.m_message->m_sErrorNo, c.sNumber) << c.sName;
        EXPECT_EQ(c.value.m_dValue, 0.0) << c.sName;
    }
    const CDrainValue small = DrainSpacingFactor(0.1240 * 1.13, dDw);
    // D = 0.14012 m gives ln(D/dw) = 0.7497; the message quotes the 0.75 limit, not the log
    // itself.
    EXPECT_EQ(small.m_message, NumberedMessage(CStagedMessage::SpacingFactor, {0.75}));
    // The fifth argument, 3, is the layer number quoted in the ch message.
    EXPECT_EQ(RadialConsolidationDegree(-0.02, 103.0, 2.26, 4.58, 3, 0).m_message,
              NumberedMessage(CStagedMessage::Ch, {3}));

    // A qw of zero, below zero or NaN leaves both coefficients 0 under one message number.
    for (double dQw : {0.0, -0.3, kNan}) {
        const CDrainResistanceCoefficients coef = DrainResistanceCoefficients(0.0001, dQw);
        ASSERT_TRUE(coef.m_message) << dQw;
        EXPECT_EQ(coef.m_message->m_sErrorNo, "Error No.1302");
        EXPECT_EQ(coef.m_dOneWay, 0.0);
        EXPECT_EQ(coef.m_dTwoWay, 0.0);
    }
}

TEST(DrainFactors, CompleteConsolidationValueLiesFrom60To100) {
    // Both ends of 60 to 100 are inclusive, and NaN falls outside.
    EXPECT_TRUE(CompleteConsolidationValid(60.0));
    EXPECT_TRUE(CompleteConsolidationValid(100.0));
    EXPECT_FALSE(CompleteConsolidationValid(59.9));
    EXPECT_FALSE(CompleteConsolidationValid(100.1));
    EXPECT_FALSE(CompleteConsolidationValid(kNan));
    // Editing replaces an out-of-range 59 by 99 and keeps an in-range 75.
    EXPECT_EQ(CompleteConsolidationForEditing(59.0), 99.0);
    EXPECT_EQ(CompleteConsolidationForEditing(75.0), 75.0);
}

} // namespace
