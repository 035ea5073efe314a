#include "staged/core/ConsolidationGrid.h"

#include "ConsolidationReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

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

TEST(ConsolidationGrid, EachIntervalEndsExactlyWithTheFewestStepsNoLongerThanTheTimeStep) {
    // Clay-4, Cv 0.02 m2/day on 0.1 m: ΔT 0.25 days for c = 1/2 (0.25000000000000006 in binary)
    // and 0.08333 days for c = 1/6; Cv 0.001: ΔT 5 and 1.6667 days.
    const double dHalf = TimeStep(0.1, 0.5, 0.02);
    const double dSixth = TimeStep(0.1, 1.0 / 6.0, 0.02);
    EXPECT_EQ(dHalf, 0.25000000000000006);
    struct Case {
        const char* sName;
        double dLongestStep, c, dInterval;
        int nSteps; // max(1, ceil(interval / ΔT)) by hand
    };
    const Case cases[] = {
        {"103 days, c = 1/2", dHalf, 0.5, 10.3, 42},         // 41.2 steps
        {"103 days, c = 1/6", dSixth, 1.0 / 6.0, 10.3, 124}, // 123.6 steps
        {"100 days: 40 steps, the step a hair short", dHalf, 0.5, 10.0, 40},
        {"171.14 days", dHalf, 0.5, 17.114, 69}, // 68.46 steps
        {"Cv 0.001, 30 days, c = 1/2", TimeStep(0.1, 0.5, 0.001), 0.5, 3.0, 1},
        {"Cv 0.001, 30 days, c = 1/6", TimeStep(0.1, 1.0 / 6.0, 0.001), 1.0 / 6.0, 3.0, 2},
        {"no time: one step of none", dHalf, 0.5, 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        const auto stepping = IntervalStepping(c.dLongestStep, c.c, c.dInterval);
        ASSERT_TRUE(stepping);
        EXPECT_EQ(stepping->nSteps, c.nSteps);
        EXPECT_DOUBLE_EQ(stepping->dDeltaT, c.dInterval / c.nSteps);
        EXPECT_LE(stepping->dDeltaT, c.dLongestStep);
        EXPECT_NEAR(stepping->nSteps * stepping->dDeltaT, c.dInterval, 1e-12);
        EXPECT_DOUBLE_EQ(stepping->dRatio, c.c * (c.dInterval / c.nSteps) / c.dLongestStep);
    }
    // A whole number of steps keeps the ratio itself: the plain weights, 0 and 2/3.
    EXPECT_EQ(IntervalStepping(0.5, 0.5, 2.0)->dRatio, 0.5);
    EXPECT_EQ(IntervalStepping(0.5, 1.0 / 6.0, 2.0)->dRatio, 1.0 / 6.0);
}

TEST(ConsolidationGrid, IntervalsThatCannotBeSteppedHaveNoStepping) {
    const double dInf = std::numeric_limits<double>::infinity();
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* sName;
        double dLongestStep, dInterval;
    };
    const Case cases[] = {
        {"no time step", 0.0, 10.0},
        {"negative time step", -0.25, 10.0},
        {"infinite time step", dInf, 10.0},
        {"time step not a number", dNaN, 10.0},
        {"negative interval", 0.25, -1.0},
        {"interval not a number", 0.25, dNaN},
        {"more steps than an int counts", 1e-9, 1e5}, // 1e14 steps
    };
    for (const Case& c : cases)
        EXPECT_FALSE(IntervalStepping(c.dLongestStep, 0.5, c.dInterval)) << c.sName;
    EXPECT_EQ(IntervalStepping(1.0, 0.5, std::numeric_limits<int>::max())->nSteps,
              std::numeric_limits<int>::max());
}

TEST(ConsolidationGrid, OneTimeStepAppliesTheEndRulesOfEachDrainage) {
    struct Case {
        const char* sName;
        double dRatio;
        int nDrainage;
        bool bFirstInterval;
        std::vector<double> expected; // by hand from the update rules, old = 10 20 40 10 30
    };
    const Case cases[] = {
        {"half, both ends, later interval", 0.5, 0, false, {0, 25, 15, 35, 0}},
        // next to a drained end the end counts half: 0.5 (0.5 * 10 + 40), 0.5 (0.5 * 30 + 40)
        {"half, both ends, first interval", 0.5, 0, true, {0, 22.5, 15, 27.5, 0}},
        {"half, top only, first interval", 0.5, 1, true, {0, 22.5, 15, 35, 10}},
        {"half, bottom only, first interval", 0.5, 2, true, {20, 25, 15, 27.5, 0}},
        // (2/3) old + (1/6) (neighbours): 13.333 + 7.5, 26.667 + 5, 6.667 + 9.167
        {"sixth, both ends, first interval",
         1.0 / 6.0,
         0,
         true,
         {0, 20.833333333, 31.666666667, 15.833333333, 0}},
        {"sixth, top only, later interval",
         1.0 / 6.0,
         1,
         false,
         {0, 21.666666667, 31.666666667, 18.333333333, 10}},
        // a shortened step, c' 0.3: 0.4 old + 0.3 (neighbours): 8 + 13.5, 16 + 9, 4 + 16.5
        {"0.3, both ends, first interval", 0.3, 0, true, {0, 21.5, 25, 20.5, 0}},
        {"0.3, bottom only, later interval", 0.3, 2, false, {20, 23, 25, 25, 0}},
    };
    const std::vector<double> oldUe{10, 20, 40, 10, 30, 0};
    for (const Case& c : cases) {
        std::vector<double> newUe(6, -1.0);
        AdvanceTimeStep(oldUe, newUe, 5, c.dRatio, c.nDrainage, c.bFirstInterval);
        for (std::size_t p = 0; p < 5; ++p)
            EXPECT_NEAR(newUe[p], c.expected[p], 1e-8) << c.sName << ", point " << p;
        EXPECT_EQ(newUe[5], -1.0) << c.sName << ": nothing written past the last point";
    }
}

TEST(ConsolidationGrid, ValuesBelowOneHundredMillionthAreClipped) {
    std::vector<double> newUe(5, -1.0);
    AdvanceTimeStep(std::vector<double>{0, 0, 1.5e-8, 0, 0}, newUe, 5, 0.5, 0, false);
    EXPECT_EQ(newUe, (std::vector<double>{0, 0, 0, 0, 0})); // 0.75e-8 is clipped
    AdvanceTimeStep(std::vector<double>{0, 0, 3e-8, 0, 0}, newUe, 5, 0.5, 0, false);
    EXPECT_EQ(newUe, (std::vector<double>{0, 1.5e-8, 0, 1.5e-8, 0}));
}

TEST(ConsolidationGrid, EveryValueHasTheBitsOfItsFormulaWhateverTheProcessor) {
    // The long interior is computed with the widest vectors the processor offers; each value
    // must still be c' (Ue[p-1] + Ue[p+1]) + (1 - 2 c') Ue[p] rounded as written, with no fused
    // multiply-add and nothing reordered, or runs on two machines would part by a period.
    const int n = 397;
    for (const double c : {0.5, 1.0 / 6.0, 0.49999877}) {
        std::vector<double> ue(kGridPoints, 0.0);
        for (int p = 0; p < n; ++p)
            ue[p] = 50.0 + 7.0 * std::sin(0.37 * p) + (p % 3 == 0 ? 1e-3 : 0.0);
        std::vector<double> expected = ue;
        std::vector<double> next(kGridPoints, 0.0);
        for (int s = 0; s < 300; ++s) {
            AdvanceTimeStep(ue, next, n, c, 1, false);
            ue.swap(next);
            std::vector<double> formula(kGridPoints, 0.0);
            for (int p = 1; p < n - 1; ++p) {
                const double v =
                    (1.0 - 2.0 * c) * expected[p] + c * (expected[p - 1] + expected[p + 1]);
                formula[p] = v < 1e-8 ? 0.0 : v;
            }
            // Drained top; the undrained bottom takes the value above it.
            formula[n - 1] = expected[n - 2] < 1e-8 ? 0.0 : expected[n - 2];
            expected.swap(formula);
        }
        for (int p = 0; p < n; ++p)
            ASSERT_EQ(ue[p], expected[p]) << "c " << c << ", point " << p;
    }
}

TEST(ConsolidationGrid, AMarchStepsOnWithOneRatioFromTheFirstIntervalsRule) {
    // The states after 0, 1, 7 and 60 steps are those of the single steps, the first with the
    // drained-end rule; the march stops when asked to.
    const int n = 41;
    std::vector<double> initial(n);
    for (int p = 0; p < n; ++p)
        initial[p] = 30.0 + p;
    std::vector<std::vector<double>> states{initial};
    std::vector<double> ue = initial;
    std::vector<double> next(n);
    for (int s = 0; s < 60; ++s) {
        AdvanceTimeStep(ue, next, n, 0.45, 0, s == 0);
        ue.swap(next);
        states.push_back(ue);
    }
    const std::vector<long long> counts{0, 1, 7, 60, 61};
    std::vector<std::size_t> seen;
    MarchIsochrone(initial, n, 0.45, 0, counts, [&](std::size_t i, std::span<const double> state) {
        seen.push_back(i);
        for (int p = 0; p < n; ++p)
            EXPECT_EQ(state[p], states[counts[i]][p]) << counts[i] << " steps, point " << p;
        return counts[i] == 60;
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2, 3}));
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
                AdvanceTimeStep(ue, next, n, 0.5, c.nDrainage, nDone == 0);
                ue.swap(next);
            }
            const double U = ConsolidationDegree(dArea0, IsochroneArea(ue, n, 0.1));
            EXPECT_NEAR(U, TerzaghiDegree(dTv), 0.1)
                << "drainage " << c.nDrainage << ", Tv " << dTv;
        }
    }
}

TEST(ConsolidationGrid, TabulatedIsochronesFollowTheSchemeAtEveryInterval) {
    // A pressure that is not symmetric about mid-depth, every drainage, both schemes, periods
    // whose intervals are and are not whole steps: the engine's isochrones against the
    // reference transcription of the scheme, at t0 to t10.
    const int n = 41;
    std::vector<double> initial(n);
    for (int p = 0; p < n; ++p)
        initial[p] = 30.0 + 2.0 * p;
    initial[7] = 80.0;
    for (int nDrainage : {0, 1, 2}) {
        for (double c : {0.5, 1.0 / 6.0}) {
            for (double dDays : {103.0, 100.0, 7.0}) {
                SCOPED_TRACE(testing::Message() << "drainage " << nDrainage << ", c " << c << ", "
                                                << dDays << " days");
                const CReferenceRun reference = ReferenceRun(initial, dDays, 0.02, c, nDrainage);
                const auto interval = IntervalStepping(TimeStep(0.1, c, 0.02), c, dDays / 10.0);
                ASSERT_TRUE(interval);
                EXPECT_EQ(interval->nSteps, reference.nSteps);
                const std::vector<CIntervalStepping> intervals(10, *interval);
                int nStored = 0;
                TabulateIsochrones(initial, n, intervals, nDrainage,
                                   [&](int k, std::span<const double> ue) {
                                       ASSERT_EQ(k, nStored++);
                                       for (int p = 0; p < n; ++p)
                                           ASSERT_NEAR(ue[p], reference.isochrones[k][p], 1e-9)
                                               << "t" << k << ", point " << p;
                                   });
                EXPECT_EQ(nStored, 11);
            }
        }
    }
}

TEST(ConsolidationGrid, TabulationStopsWorkingOnceEveryValueIsZero) {
    // Two billion steps in each interval would take minutes; the layer has dissipated after
    // some 20,000 (about Tv 25), and every later state is the same.
    const std::vector<CIntervalStepping> intervals(10, CIntervalStepping{2000000000, 1.0, 0.5});
    int nZeroAtT1 = 0;
    TabulateIsochrones(std::vector<double>(41, 50.0), 41, intervals, 0,
                       [&](int k, std::span<const double> ue) {
                           if (k == 1)
                               nZeroAtT1 = static_cast<int>(std::count(ue.begin(), ue.end(), 0.0));
                       });
    EXPECT_EQ(nZeroAtT1, kGridPoints);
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
