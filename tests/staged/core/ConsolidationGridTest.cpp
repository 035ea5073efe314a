#include "staged/core/ConsolidationGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Terzaghi's average degree of consolidation (%) for a uniform initial excess pressure:
// U = 1 - Σ 2/M² exp(-M² Tv), M = π (2m + 1) / 2.
double TerzaghiDegree(double dTv) {
    double dSum = 0.0;
    for (int m = 0; m < 200; ++m) {
        const double M = std::numbers::pi * (2 * m + 1) / 2.0;
        dSum += 2.0 / (M * M) * std::exp(-M * M * dTv);
    }
    return 100.0 * (1.0 - dSum);
}

TEST(ConsolidationGrid, TerzaghiSeriesGivesTheTextbookTimeFactors) {
    EXPECT_NEAR(TerzaghiDegree(0.197), 50.0, 0.05);
    EXPECT_NEAR(TerzaghiDegree(0.848), 90.0, 0.05);
}

TEST(ConsolidationGrid, CoefficientIsHalfForSchemeZeroAndOneSixthOtherwise) {
    EXPECT_EQ(FdCoefficient(0), 0.5);
    EXPECT_EQ(FdCoefficient(1), 1.0 / 6.0);
}

TEST(ConsolidationGrid, IndependentLayersShareOneSpacingOfAtMost395Divisions) {
    struct Case {
        std::vector<double> thicknesses;
        double dExpected; // 0.1 m, or the thickest layer / 395
    };
    const Case cases[] = {
        {{}, 0.1},
        {{4.0}, 0.1},
        {{39.5}, 0.1},                             // exactly 395 spacings
        {{60.0}, 60.0 * (1.0 / 395.0)},            // 0.151898... m
        {{4.0, 60.0, 20.0}, 60.0 * (1.0 / 395.0)}, // the thickest decides
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(IndependentLayerSpacing(c.thicknesses), c.dExpected)
            << c.thicknesses.size() << " layers";
}

TEST(ConsolidationGrid, InhomogeneousLayerSpacingFollowsItsThicknessBands) {
    struct Case {
        double dThickness;
        double dExpected;
    };
    // From 0.1 m: H/395 below 20.1 m, 3H/790 from 20.1 m to 30.1 m, 0.1 m to 39.5 m, H/395 above.
    const Case cases[] = {
        {4.0, 4.0 / 395.0},
        {20.05, 20.05 / 395.0},
        {20.2, 3.0 * 20.2 / 790.0},
        {25.0, 75.0 / 790.0},
        {35.0, 0.1},
        {50.0, 50.0 / 395.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InhomogeneousLayerSpacing(0.1, c.dThickness), c.dExpected)
            << "H = " << c.dThickness;
}

TEST(ConsolidationGrid, StepCountsLandOnTheLiteralSideOfExactTies) {
    // 0.1 * 0.1 * 0.5 / 0.02 is 0.25000000000000006 in binary, so 0.1 * 100 / ΔT is
    // 39.99999999999999 and one interval takes 40 steps, not 41.
    const double dDeltaT = TimeStep(0.1, 0.5, 0.02);
    EXPECT_EQ(dDeltaT, 0.25000000000000006);
    EXPECT_EQ(StepCount(dDeltaT, 100.0), 40);
    EXPECT_EQ(StepCount(dDeltaT, 103.0), 42);             // 1 + trunc(41.2)
    EXPECT_EQ(StepCount(dDeltaT, 167.8), 68);             // 1 + trunc(67.12)
    const double dSixth = TimeStep(0.1, 1.0 / 6.0, 0.02); // 0.08333 days
    EXPECT_EQ(StepCount(dSixth, 103.0), 124);             // 1 + trunc(123.6)
    EXPECT_EQ(StepCount(0.00009, 100000.0), 1);           // shorter than 0.0001 day: a single step
}

TEST(ConsolidationGrid, OneTimeStepAppliesTheEndRulesOfEachDrainage) {
    struct Case {
        const char* sName;
        int nScheme;
        int nDrainage;
        bool bFirstInterval;
        std::vector<double> expected; // by hand from the update rules, old = 10 20 40 10 30
    };
    const Case cases[] = {
        {"half, both ends, later interval", 0, 0, false, {0, 25, 15, 35, 0}},
        // next to a drained end the end counts half: 0.5 (0.5 * 10 + 40), 0.5 (0.5 * 30 + 40)
        {"half, both ends, first interval", 0, 0, true, {0, 22.5, 15, 27.5, 0}},
        {"half, top only, first interval", 0, 1, true, {0, 22.5, 15, 35, 10}},
        {"half, bottom only, first interval", 0, 2, true, {20, 25, 15, 27.5, 0}},
        // (2/3) old + (1/6) (neighbours): 13.333 + 7.5, 26.667 + 5, 6.667 + 9.167
        {"sixth, both ends, first interval",
         1,
         0,
         true,
         {0, 20.833333333, 31.666666667, 15.833333333, 0}},
        {"sixth, top only, later interval",
         1,
         1,
         false,
         {0, 21.666666667, 31.666666667, 18.333333333, 10}},
    };
    const std::vector<double> oldUe{10, 20, 40, 10, 30, 0};
    for (const Case& c : cases) {
        std::vector<double> newUe(6, -1.0);
        AdvanceTimeStep(oldUe, newUe, 5, c.nScheme, c.nDrainage, c.bFirstInterval);
        for (std::size_t p = 0; p < 5; ++p)
            EXPECT_NEAR(newUe[p], c.expected[p], 1e-8) << c.sName << ", point " << p;
        EXPECT_EQ(newUe[5], -1.0) << c.sName << ": nothing written past the last point";
    }
}

TEST(ConsolidationGrid, ValuesBelowOneHundredMillionthAreClipped) {
    std::vector<double> newUe(5, -1.0);
    AdvanceTimeStep(std::vector<double>{0, 0, 1.5e-8, 0, 0}, newUe, 5, 0, 0, false);
    EXPECT_EQ(newUe, (std::vector<double>{0, 0, 0, 0, 0})); // 0.75e-8 is clipped
    AdvanceTimeStep(std::vector<double>{0, 0, 3e-8, 0, 0}, newUe, 5, 0, 0, false);
    EXPECT_EQ(newUe, (std::vector<double>{0, 1.5e-8, 0, 1.5e-8, 0}));
}

TEST(ConsolidationGrid, FiniteDifferenceDegreeFollowsTerzaghiWithinATenthOfAPercent) {
    // A 4 m layer on 41 points 0.1 m apart with a uniform initial excess pressure. Each step of
    // c = 1/2 advances Tv by c ΔZ² / Hdr², Hdr being half the layer when both faces drain.
    struct Case {
        int nDrainage;
        double dDrainagePath; // m
    };
    const Case cases[] = {{0, 2.0}, {1, 4.0}, {2, 4.0}};
    const int n = 41;
    for (const Case& c : cases) {
        std::vector<double> ue(n + 1, 0.0);
        std::fill(ue.begin(), ue.begin() + n, 50.0);
        std::vector<double> next(ue.size(), 0.0);
        const double dArea0 = IsochroneArea(ue, n, 0.1);
        const double dTvPerStep = 0.5 * 0.1 * 0.1 / (c.dDrainagePath * c.dDrainagePath);
        int nDone = 0;
        for (double dTv : {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}) {
            const int nSteps = static_cast<int>(std::lround(dTv / dTvPerStep));
            for (; nDone < nSteps; ++nDone) {
                AdvanceTimeStep(ue, next, n, 0, c.nDrainage, nDone == 0);
                ue.swap(next);
            }
            const double U = ConsolidationDegree(dArea0, IsochroneArea(ue, n, 0.1));
            EXPECT_NEAR(U, TerzaghiDegree(dTv), 0.1)
                << "drainage " << c.nDrainage << ", Tv " << dTv;
        }
    }
}

TEST(ConsolidationGrid, AStepperContinuingALongerPeriodMatchesAFreshRunExactly) {
    // A pass with intervals of 40 steps, then one with intervals of 41: continuing the first
    // must give the very bits of a run from t0 whose first interval has 41 steps.
    const int n = 41;
    for (int nDrainage : {0, 1, 2}) {
        for (int nScheme : {0, 1}) {
            std::vector<double> initial(n, 50.0);
            initial[7] = 80.0; // not symmetric
            std::vector<double> ue(n + 1, 0.0), next(n + 1, 0.0);
            std::copy(initial.begin(), initial.end(), ue.begin());
            for (int step = 0; step < 410; ++step) {
                AdvanceTimeStep(ue, next, n, nScheme, nDrainage, step < 41);
                ue.swap(next);
            }
            CConsolidationStepper stepper;
            stepper.Reset(initial, n);
            stepper.AdvanceTo(400, nScheme, nDrainage, 40);
            stepper.AdvanceTo(410, nScheme, nDrainage, 41);
            EXPECT_EQ(stepper.Steps(), 410);
            for (std::size_t p = 0; p < static_cast<std::size_t>(n); ++p)
                ASSERT_EQ(stepper.State()[p], ue[p])
                    << "drainage " << nDrainage << ", scheme " << nScheme << ", point " << p;
        }
    }
}

TEST(ConsolidationGrid, AStepperStopsWorkingOnceEveryValueIsZero) {
    CConsolidationStepper stepper;
    stepper.Reset(std::vector<double>(41, 50.0), 41);
    stepper.AdvanceTo(20000, 0, 0, 1); // about Tv 25: every value clipped to 0
    EXPECT_EQ(stepper.Steps(), 20000);
    stepper.AdvanceTo(4000000000LL, 0, 0, 1); // would take minutes step by step
    EXPECT_EQ(stepper.Steps(), 4000000000LL);
    for (std::size_t p = 0; p < 41; ++p)
        EXPECT_EQ(stepper.State()[p], 0.0);
}

TEST(ConsolidationGrid, IsochroneAreasUseTheTrapezoidRule) {
    const std::vector<double> ue{2, 4, 6, 8};
    EXPECT_DOUBLE_EQ(IsochroneArea(ue, 4, 0.5), 0.5 * 0.5 * (2 + 2 * (4 + 6) + 8)); // 7.5
    EXPECT_DOUBLE_EQ(IsochroneArea(ue, 1, 0.5), 0.5 * 0.5 * 2);
    EXPECT_EQ(IsochroneArea(ue, 0, 0.5), 0.0);
    // Uneven spacing: 1.0 m, 0.5 m and 0.25 m between the points.
    const std::vector<double> z{10.0, 9.0, 8.5, 8.25};
    EXPECT_DOUBLE_EQ(IsochroneAreaSpaced(ue, z, 4, 0.1), 1.0 * 3 + 0.5 * 5 + 0.25 * 7);
    EXPECT_DOUBLE_EQ(IsochroneAreaSpaced(ue, z, 1, 0.1), 0.1 * 0.5 * 2);
}

TEST(ConsolidationGrid, DegreeOfALayerWithoutInitialPressureIsComplete) {
    EXPECT_DOUBLE_EQ(ConsolidationDegree(200.0, 50.0), 75.0);
    EXPECT_EQ(ConsolidationDegree(0.00001, 0.0), 100.0);
    EXPECT_EQ(ConsolidationDegree(0.0, 0.0), 100.0);
}

} // namespace
