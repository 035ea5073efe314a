#include "staged/core/TimeRateRun.h"
#include "app/core/AppMessages.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"

#include "ConsolidationReference.h"
#include "settlement/core/NodeParallel.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/DrainFactors.h"
#include "support/ProjectBuilder.h"
#include "support/TimeRateFixture.h"

#include "support/Clay4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Expected values are computed from the formulas by hand (python3) and, for the isochrones, by
// the independent transcription of the explicit scheme in ConsolidationReference.h (the values
// written out were also computed so in python3). At 103 days Terzaghi's series gives 77.2527 %,
// the scheme 77.2706 %.

namespace {

using EOutcome = CTimeRateRun::EOutcome;

TEST(TimeRateRun, Clay4ProfileTimeStepsAndIsochrones) {
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    const CVeldoApp& a = *f.app;

    // Points from 0.0015 m below the ground every 0.1 m; the last one 0.0001 m above the base.
    ASSERT_EQ(a.m_nDepthPoints[0], 41);
    EXPECT_NEAR(a.m_dDepthZ[0][0], 99.9985, 1e-9);
    EXPECT_NEAR(a.m_dDepthZ[0][39], 96.0985, 1e-9);
    EXPECT_NEAR(a.m_dDepthZ[0][40], 96.0001, 1e-9);
    EXPECT_EQ(a.m_nDepthPoints[1], 0);
    EXPECT_EQ(f.stress.m_nInitialCalls, 41);

    // Ten intervals of 10.3 days, each 42 steps of 0.245238 days (no longer than ΔT 0.25).
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(a.m_nTimeIterations[0][k], 42) << "interval " << k;
        EXPECT_DOUBLE_EQ(a.m_dDeltaT[0][k], 10.3 / 42) << "interval " << k;
        EXPECT_NEAR(f.Elapsed(k + 1), 10.3 * (k + 1), 1e-9) << "t" << k + 1;
    }
    EXPECT_EQ(a.m_nTimeIterations[0][10], 0);
    EXPECT_DOUBLE_EQ(a.m_dUeArea[0][0], 200.0); // 0.1 * 0.5 * (50 + 2 * 39 * 50 + 50)
    EXPECT_EQ(run->m_dDeltaZ, 0.1);

    EXPECT_NEAR(run->m_dUMin, 77.2706, 5e-5);
    EXPECT_NEAR(f.Degree(10), run->m_dUMin, 1e-12);
    EXPECT_EQ(run->m_dUReached, 77.3);
    EXPECT_EQ(run->m_dDaysAssessed, 103.0);
    EXPECT_EQ(run->m_dPeriod, 103.0);
    EXPECT_EQ(run->m_dUeMax, 50.0);
    // The drained ends are 0 from t1 on and the isochrone is symmetric about mid-depth.
    EXPECT_EQ(a.m_dUe[0][1][0], 0.0);
    EXPECT_EQ(a.m_dUe[0][1][40], 0.0);
    EXPECT_NEAR(a.m_dUe[0][5][10], a.m_dUe[0][5][30], 1e-12);
}

TEST(TimeRateRun, EveryIntervalEndsAtItsTabulatedTime) {
    // Against the reference scheme at t1 to t10; the degrees at t10 written out are its values.
    struct Case {
        const char* sName;
        int nScheme;
        int nDrainage;
        double dCv;
        double dDays;
        int nSteps; // per interval: max(1, ceil(days / 10 / ΔT))
        double dU10;
    };
    const Case cases[] = {
        {"c = 1/2", 0, 0, 0.02, 103.0, 42, 77.2706},               // 41.2 steps of ΔT 0.25
        {"c = 1/6", 1, 0, 0.02, 103.0, 124, 77.2644},              // 123.6 steps of ΔT 0.0833
        {"top drainage only", 0, 1, 0.02, 103.0, 42, 40.4890},     // a face 4 m away
        {"slow clay, short period", 0, 0, 0.001, 30.0, 1, 9.8508}, // ΔT 5 days
        {"slow clay, c = 1/6", 1, 0, 0.001, 30.0, 2, 9.9149},      // ΔT 1.667 days
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        CClay4 f;
        f.app->m_nFdScheme = c.nScheme;
        f.app->m_nDrainage[0] = c.nDrainage;
        f.app->m_dCv[0] = c.dCv;
        auto run = f.MakeRun(c.dDays);
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        const CReferenceRun reference = ReferenceRun(Clay4Uniform(50.0), c.dDays, c.dCv,
                                                     c.nScheme == 0 ? 0.5 : 1.0 / 6.0, c.nDrainage);
        EXPECT_EQ(reference.nSteps, c.nSteps);
        EXPECT_EQ(f.app->m_nTimeIterations[0][9], c.nSteps);
        EXPECT_DOUBLE_EQ(f.app->m_dDeltaT[0][9], reference.dDeltaT);
        EXPECT_NEAR(f.Elapsed(10), c.dDays, 1e-9);
        for (int k = 1; k <= 10; ++k)
            EXPECT_NEAR(f.Degree(k), reference.Degree(k), 1e-6) << "t" << k;
        EXPECT_NEAR(f.Degree(10), c.dU10, 5e-5);
    }
}

TEST(TimeRateRun, DegreesFollowTerzaghiAtEveryTabulatedTime) {
    // c = 1/2, both faces drained (Hdr 2 m): at t_k = k days / 10 Terzaghi's U at Tv = Cv t /
    // Hdr². The depth spacing and the first-step rule leave a few hundredths of a point where
    // each interval has at least 4 steps, and less than 0.2 where it is a single step; the
    // degree at 30 days was once computed at 50 days (12.61 % for Terzaghi's 9.77 %).
    struct Case {
        double dCv, dDays, dTolerance;
    };
    const Case cases[] = {
        {0.02, 10.0, 0.05},   {0.02, 103.0, 0.05}, {0.02, 1000.0, 0.05},
        {0.005, 365.0, 0.05}, {0.1, 50.0, 0.05},   {0.001, 30.0, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Cv " << c.dCv << ", " << c.dDays << " days");
        CClay4 f;
        f.app->m_dCv[0] = c.dCv;
        auto run = f.MakeRun(c.dDays);
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        if (c.dTolerance < 0.1) {
            EXPECT_GE(f.app->m_nTimeIterations[0][0], 4);
        }
        for (int k = 1; k <= 10; ++k) {
            const double t = c.dDays * k / 10.0;
            EXPECT_NEAR(f.Elapsed(k), t, 1e-9) << "t" << k;
            EXPECT_NEAR(f.Degree(k), TerzaghiDegree(c.dCv * t / 4.0), c.dTolerance) << "t" << k;
        }
    }
}

TEST(TimeRateRun, CvVaryingWithTimeGivesEachIntervalItsOwnStepsAndTimeFactor) {
    // Cv 0.02 and 0.04 in turn: ΔT 0.25 and 0.125 days, so 42 and ceil(82.4) = 83 steps of the
    // 10.3 days of every interval. Each interval adds Cv 10.3 / 2² to Tv, 0.7725 in all, where
    // Terzaghi gives 87.95 %.
    CClay4 f;
    f.app->m_bCvVaries = 1;
    for (std::size_t k = 0; k < 11; ++k)
        f.app->m_dCvAtTime[0][k] = k % 2 == 0 ? 0.02 : 0.04;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    EXPECT_EQ(f.app->m_nTimeIterations[0][0], 42);
    EXPECT_EQ(f.app->m_nTimeIterations[0][1], 83);
    EXPECT_DOUBLE_EQ(f.app->m_dDeltaT[0][1], 10.3 / 83);
    EXPECT_NEAR(f.Elapsed(10), 103.0, 1e-9);
    EXPECT_NEAR(f.Degree(10), TerzaghiDegree(5 * (0.02 + 0.04) * 10.3 / 4.0), 0.05);
}

TEST(TimeRateRun, ThinLayersGetTheirTopPointAndOneNearTheirBase) {
    struct Case {
        double dThickness;
        int nPoints; // a second point only when more than 0.55 of a spacing remains
    };
    for (const Case& c : {Case{0.05, 1}, Case{0.07, 2}}) {
        CClay4 f;
        CVeldoApp& a = *f.app;
        a.m_nFoundLayers = 3;
        for (std::size_t i = 0; i < 3; ++i)
            a.m_dFoundZAtMergedX[2][i] = 96.0 - c.dThickness;
        a.m_bLayerConsolidates[1] = 1;
        a.m_bLayerConsolidates[2] = 0;
        a.m_dCv[1] = 0.02;
        auto run = f.MakeRun();
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        ASSERT_EQ(a.m_nDepthPoints[1], c.nPoints) << c.dThickness;
        EXPECT_EQ(a.m_dDepthZ[1][0], 96.0); // not the ground: no offset
        if (c.nPoints == 2) {
            EXPECT_NEAR(a.m_dDepthZ[1][1], 96.0 - c.dThickness + 0.0001, 1e-12);
        }
    }
}

TEST(TimeRateRun, TargetLoopLengthensThePeriodByOnePercentUntilTheTargetIsReached) {
    struct Case {
        double dTarget;
        int nPasses;  // the period is 100 days * 1.01^(passes - 1)
        double dDays; // the period reached, 1 decimal
        int nSteps;   // per interval of that period
        double dU;    // the reference scheme's degree there
    };
    const Case cases[] = {
        // 171.14 days, 68.46 steps of ΔT; Terzaghi's t90 is 169.6 days, and the scheme reaches
        // 89.9953 % at 169.45 days (the pass before).
        {90.0, 55, 171.1, 69, 90.2024},
        // Reached in the first pass: the period entered.
        {50.0, 1, 100.0, 40, 76.4128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dTarget);
        CClay4 f;
        auto run = f.MakeRun(100.0, c.dTarget);
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        const double dPeriod = 100.0 * std::pow(1.01, c.nPasses - 1);
        EXPECT_NEAR(run->m_dPeriod, dPeriod, 1e-9);
        EXPECT_EQ(run->m_dDaysAssessed, c.dDays);
        EXPECT_NEAR(f.Elapsed(10), dPeriod, 1e-9);
        EXPECT_EQ(f.app->m_nTimeIterations[0][0], c.nSteps);
        EXPECT_NEAR(run->m_dUMin, c.dU, 5e-5);
        EXPECT_NEAR(run->m_dUMin,
                    ReferenceRun(Clay4Uniform(50.0), dPeriod, 0.02, 0.5, 0).Degree(10), 1e-6);
        if (c.nPasses > 1) {
            EXPECT_LT(ReferenceRun(Clay4Uniform(50.0), dPeriod / 1.01, 0.02, 0.5, 0).Degree(10),
                      c.dTarget);
        }
        EXPECT_NEAR(f.Degree(10), run->m_dUMin, 1e-9);
        EXPECT_TRUE(f.ui.m_messages.empty());
    }
}

TEST(TimeRateRun, TargetsOfZeroAndOneHundredPercent) {
    // 0: one pass with the days entered; the period shown is rounded to one decimal, the one
    // computed is not.
    CClay4 zero;
    auto run = zero.MakeRun(103.04, 0.0);
    ASSERT_EQ(zero.Run(*run), EOutcome::Completed);
    EXPECT_EQ(run->m_dDaysAssessed, 103.0);
    EXPECT_EQ(run->m_dPeriod, 103.04);
    EXPECT_NEAR(zero.Elapsed(10), 103.04, 1e-9);
    EXPECT_NEAR(run->m_dUMin, ReferenceRun(Clay4Uniform(50.0), 103.04, 0.02, 0.5, 0).Degree(10),
                1e-6);
    // 100: the period grows until every value at t10 has been clipped to 0 (Tv about 9, some
    // 1,800 days for this layer).
    CClay4 full;
    run = full.MakeRun(103.0, 100.0);
    ASSERT_EQ(full.Run(*run), EOutcome::Completed);
    EXPECT_EQ(run->m_dUMin, 100.0);
    EXPECT_GT(run->m_dDaysAssessed, 1000.0);
    for (std::size_t p = 0; p < 41; ++p)
        EXPECT_EQ(full.app->m_dUe[0][10][p], 0.0) << p;
    EXPECT_GT(full.app->m_dUe[0][1][20], 0.0);
}

// What trying the periods in turn gives, as the run once did: each period 1 % longer than the
// one before, from the days entered, each pass stepped from t0 over the depth profile the run
// built, until every consolidating layer reaches the target or the period would pass 1,000,000
// days. The passes are independent, so they are computed ahead on threads and taken in order.
struct CPassByPass {
    double dPeriod = 0.0;
    bool bReached = false;
    int nPasses = 0;
    std::vector<int> layers;
    std::vector<std::vector<CIntervalStepping>> stepping; // per consolidating layer
    std::vector<double> degrees;                          // per consolidating layer, %
};

CPassByPass PassByPass(const CVeldoApp& a, const CTimeRateRun& run, double dTarget) {
    const double c = FdCoefficient(a.m_nFdScheme);
    CPassByPass result;
    for (int j = 0; j < a.m_nFoundLayers; ++j)
        if (a.m_bLayerConsolidates[j] == 1)
            result.layers.push_back(j);
    auto cv = [&](int j, int k) {
        if (a.m_bCvVaries == 1)
            return a.m_dCvAtTime[j][k];
        if (a.m_nConsolLayerModel == 1)
            return *std::min_element(a.m_dSubLayerCv[j].begin(),
                                     a.m_dSubLayerCv[j].begin() + a.m_nSubLayerCount[j]);
        return a.m_dCv[j];
    };
    auto area = [&](int j, std::span<const double> ue) {
        const int n = a.m_nDepthPoints[j];
        if (a.m_nConsolLayerModel == 1)
            return IsochroneAreaSpaced(ue, a.m_dDepthZ[j], n, run.m_dDeltaZBase);
        return IsochroneArea(ue, n, run.m_dDeltaZBase);
    };
    auto pass = [&](double dDays, CPassByPass& out) {
        out.dPeriod = dDays;
        out.stepping.clear();
        out.degrees.clear();
        for (const int j : result.layers) {
            std::vector<CIntervalStepping> stepping;
            for (int k = 0; k < 10; ++k)
                stepping.push_back(
                    *IntervalStepping(TimeStep(run.m_dDeltaZBase, c, cv(j, k)), c, dDays / 10.0));
            double dArea = 0.0;
            TabulateIsochrones(a.m_dDepthDSz[j], a.m_nDepthPoints[j], stepping, a.m_nDrainage[j],
                               [&](int k, std::span<const double> ue) {
                                   if (k == 10)
                                       dArea = area(j, ue);
                               });
            out.stepping.push_back(stepping);
            out.degrees.push_back(ConsolidationDegree(area(j, a.m_dDepthDSz[j]), dArea));
        }
        out.bReached = std::all_of(out.degrees.begin(), out.degrees.end(),
                                   [&](double d) { return d >= dTarget; });
    };
    std::vector<double> periods{run.m_dDays};
    while (periods.back() * 1.01 <= 1000000.0)
        periods.push_back(periods.back() * 1.01);
    std::vector<CPassByPass> passes(periods.size(), result);
    const int nDone = RunNodesInOrder(
        static_cast<int>(periods.size()),
        [&](int i) {
            pass(periods[i], passes[i]);
            return !passes[i].bReached;
        },
        [](int) {}, [](int) {});
    result = passes[nDone - 1];
    result.nPasses = nDone;
    return result;
}

// The run of f ended (eOutcome; run now when not given) where trying the periods in turn ends:
// the same period, step counts and degrees, to the bit.
void ExpectPassByPassAnswer(CClay4& f, CTimeRateRun& run, double dTarget,
                            std::optional<EOutcome> eOutcome = std::nullopt) {
    if (!eOutcome)
        eOutcome = f.Run(run);
    const CVeldoApp& a = *f.app;
    const CPassByPass reference = PassByPass(a, run, dTarget);
    ASSERT_TRUE(reference.bReached);
    EXPECT_GT(reference.nPasses, 20); // far enough from the days entered to be searched
    EXPECT_EQ(*eOutcome, EOutcome::Completed);
    EXPECT_EQ(run.m_dPeriod, reference.dPeriod);
    double dUMin = 101.0;
    for (std::size_t i = 0; i < reference.layers.size(); ++i) {
        const int j = reference.layers[i];
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(a.m_nTimeIterations[j][k], reference.stepping[i][k].nSteps);
            EXPECT_EQ(a.m_dDeltaT[j][k], reference.stepping[i][k].dDeltaT);
        }
        EXPECT_EQ(ConsolidationDegree(a.m_dUeArea[j][0], a.m_dUeArea[j][10]), reference.degrees[i])
            << "layer " << j + 1;
        dUMin = std::min(dUMin, reference.degrees[i]);
    }
    EXPECT_EQ(run.m_dUMin, dUMin);
    EXPECT_TRUE(f.ui.m_messages.empty());
}

TEST(TimeRateRun, TheTargetSearchEndsWhereTryingThePeriodsInTurnEnds) {
    // Clay-4 as two layers of 2 m (Cv 0.02 and 0.03 m2/day) and as one inhomogeneous layer of a
    // slow 0.4 m (Cv 0.02) over a fast 3.6 m (Cv 2), drained at both faces and at the top only,
    // from 1 day: the answers lie 30 to 750 periods on. Period, step counts and degrees must be
    // those of trying every period in turn, to the bit.
    struct Case {
        const char* sName;
        bool bSubLayers;
        int nDrainage;
    };
    const Case cases[] = {
        {"two layers, both faces", false, 0},
        {"two layers, top only", false, 1},
        {"sub-layers, both faces", true, 0},
        {"sub-layers, top only", true, 1},
    };
    for (const Case& c : cases) {
        for (const double dTarget : {50.0, 90.0, 99.9, 100.0}) {
            SCOPED_TRACE(testing::Message() << c.sName << ", target " << dTarget);
            CClay4 f;
            CVeldoApp& a = *f.app;
            if (c.bSubLayers) {
                SplitClay4(a, {10, 90});
                a.m_dSubLayerCv[0][0] = 0.02;
                a.m_dSubLayerCv[0][1] = 2.0;
            } else {
                a.m_nFoundLayers = 3;
                for (std::size_t i = 0; i < 3; ++i) {
                    a.m_dFoundZAtMergedX[1][i] = 98.0;
                    a.m_dFoundZAtMergedX[2][i] = 96.0;
                }
                CProjectBuilder(a).Consolidates(1).Consolidates(2, false).Ocr(1, 1.0);
                a.m_dCv[1] = 0.03;
                a.m_dShearS[1] = 0.25;
                a.m_dShearM[1] = 0.8;
            }
            a.m_nDrainage[0] = c.nDrainage;
            a.m_nDrainage[1] = c.nDrainage;
            auto run = f.MakeRun(1.0, dTarget);
            ExpectPassByPassAnswer(f, *run, dTarget);
        }
    }
}

// The time-rate dialog's case of a 5 m inhomogeneous layer, its top 40 % of Cv 0.02 m2/day and
// the rest of Cv 0.05, drained at its top only, from 50 days, under all that Calculate computes:
// the answers lie 120 to 380 periods on.
TEST(TimeRateRun, TheDialogsCalculationEndsWhereTryingThePeriodsInTurnEnds) {
    for (const double dTarget : {50.0, 90.0, 99.9}) {
        SCOPED_TRACE(testing::Message() << "target " << dTarget);
        CClay4 f;
        CVeldoApp& a = *f.app;
        for (std::size_t i = 0; i < 3; ++i)
            a.m_dFoundZAtMergedX[1][i] = 95.0;
        f.stress.m_layers[1].dTop = 95.0;
        SplitClay4(a, {40, 60});
        for (std::size_t s = 0; s < 2; ++s) {
            a.m_dSubLayerCc[0][s] = 0.5;
            a.m_dSubLayerCr[0][s] = 0.05;
            a.m_dSubLayerE0[0][s] = 1.2;
            a.m_dSubLayerOcr[0][s] = 1.0;
        }
        a.m_dSubLayerCv[0][0] = 0.02;
        a.m_dSubLayerCv[0][1] = 0.05;
        a.m_nDrainage[0] = 1;
        auto run = f.MakeRun(50.0, dTarget);
        const CTimeRateRun::CCalculation calculation = run->Calculate(run->PointX(), run->PointY());
        EXPECT_TRUE(calculation.bDegrees);
        ExpectPassByPassAnswer(f, *run, dTarget, calculation.eOutcome);
        EXPECT_EQ(run->m_dUCombined[0], run->m_dUMin);
    }
}

TEST(TimeRateRun, LinearAndUniformInitialPressuresConsolidateAlikeWithTwoDrainedFaces) {
    double degrees[2];
    const std::function<double(double)> profiles[] = {
        [](double) { return 50.0; }, [](double z) { return 100.0 * (100.0 - z) / 4.0; }};
    for (int i = 0; i < 2; ++i) {
        CClay4 f;
        f.stress.m_fnInitialUe = profiles[i];
        auto run = f.MakeRun();
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        degrees[i] = f.Degree(10);
    }
    EXPECT_NEAR(degrees[0], 77.2706, 5e-5);
    EXPECT_NEAR(degrees[1], degrees[0], 0.001);
}

TEST(TimeRateRun, InitialPressuresComeFromTheEngineOfTheLoadAtTheSectionsFirstPoint) {
    struct Case {
        const char* sName;
        int nGeometry;
        int bAlongY;
        int nUe0Radio;
        std::atomic<int> CFakeStressSource::*calls;
        double x, y; // the point asked for
        int nAlongY; // the flag passed to the embankment engine (-1: not called)
    };
    const Case cases[] = {
        {"footings", 0, 0, 0, &CFakeStressSource::m_nFootingCalls, 100.0, 7.0, -1},
        {"2D embankment", 1, 0, 0, &CFakeStressSource::m_nSettlementCalls, 100.0, 0.0, 0},
        {"3D embankment along Y", 2, 1, 0, &CFakeStressSource::m_nSettlementCalls, 100.0, -3.0, 1},
        {"user-defined under footings", 0, 0, 1, &CFakeStressSource::m_nInitialCalls, 100.0, 7.0,
         -1},
    };
    for (const Case& c : cases) {
        CClay4 f;
        f.app->m_nGeometryType = c.nGeometry;
        auto run = f.MakeRun(103.0, 0.0, c.nUe0Radio);
        run->m_bAlongY = c.bAlongY;
        run->m_dAtY = 7.0;
        run->m_dAtX = c.bAlongY ? 100.0 : 55.0;
        run->m_dFromX = c.bAlongY ? 55.0 : 100.0;
        run->m_dFromY = -3.0;
        ASSERT_EQ(f.Run(*run), EOutcome::Completed) << c.sName;
        EXPECT_EQ(f.stress.*(c.calls), 41) << c.sName;
        EXPECT_EQ(f.stress.StressCalls(), 41) << c.sName;
        const auto points = f.stress.Points();
        ASSERT_EQ(points.size(), 41u) << c.sName;
        EXPECT_EQ(points[0].x, c.x) << c.sName;
        EXPECT_EQ(points[0].y, c.y) << c.sName;
        EXPECT_EQ(f.stress.m_nLastAlongY, c.nAlongY) << c.sName;
        if (c.nAlongY >= 0) {
            EXPECT_EQ(f.stress.m_nLastLayers, 1) << c.sName;
        }
        EXPECT_NEAR(f.Degree(10), 77.2706, 5e-5) << c.sName;
        // Overburden and pore pressure 1.0015 m down: 18 * 1.0015 and 9.81 * 1.0015.
        EXPECT_NEAR(f.app->m_dDepthSigma0[0][10], 18.027, 1e-9) << c.sName;
        EXPECT_NEAR(f.app->m_dDepthU0[0][10], 9.824715, 1e-9) << c.sName;
    }
}

TEST(TimeRateRun, TheProfileIsBuiltOnceUntilTheSourceOfPressuresChanges) {
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    EXPECT_EQ(f.stress.m_nInitialCalls, 41);
    run->InvalidateProfile();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    EXPECT_EQ(f.stress.m_nInitialCalls, 82);
}

TEST(TimeRateRun, UndrainedStrengthAtEveryPointAndTime) {
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    const CVeldoApp& a = *f.app;
    // Point 10, 1.0015 m deep: σ'v0 = (18 - 9.81) * 1.0015; normally consolidated, so Su = S σ'.
    const double dSigmaV0 = 8.19 * 1.0015;
    EXPECT_NEAR(a.m_dSu[0][0][10], 0.25 * dSigmaV0, 1e-9);
    const double dUe = a.m_dUe[0][4][10];
    EXPECT_NEAR(a.m_dSu[0][4][10], 0.25 * (dSigmaV0 + 50.0 - dUe), 1e-9);
    EXPECT_NEAR(run->m_dSuMax, 0.25 * (8.19 * 3.9999 + 50.0 - a.m_dUe[0][10][40]), 1e-9);
}

TEST(TimeRateRun, UserPressureSettlementAndSettlementAtTheAssessedTime) {
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    const int nCallsBefore = f.stress.m_nInitialCalls;
    ASSERT_TRUE(run->ComputeUserUe0Settlement());
    // Three 1 m slices and the remainder, evaluated again at its middle: 5 calls.
    EXPECT_EQ(f.stress.m_nInitialCalls - nCallsBefore, 5);
    EXPECT_NEAR(f.app->m_dLayerScUserUe[0], 0.636041, 5e-7);
    EXPECT_EQ(f.app->m_dLayerScUserUe[1], 0.0);
    ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
    EXPECT_NEAR(run->m_dUCombined[0], 77.2706, 5e-5);
    EXPECT_NEAR(run->m_dScAtTime[0], 0.491473, 5e-7); // 0.772706 * 0.636041
    EXPECT_EQ(run->m_dUh[0], 0.0);
}

TEST(TimeRateRun, DrainsAddRadialConsolidationAtThePeriodReached) {
    // Th = 0.02 t / 2.26², F = 2.780312 + 1.665125 + 0.139016; the radial degree is taken at the
    // period the isochrones reached, 103 days, or 171.14 days when a target lengthened it.
    struct Case {
        double dDays, dTarget;
        double dUv, dUh, dU, dSc; // %, %, %, m: 1 - (1 - Uv)(1 - Uh) of 0.636041 m
    };
    const Case cases[] = {
        {103.0, 0.0, 77.2706, 50.5301, 88.7558, 0.564523},
        {100.0, 90.0, 90.2024, 68.9452, 96.9574, 0.616689},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dTarget);
        CClay4 f;
        const double dD = InfluenceDiameter(0, 2.0);
        const double dDw = EquivalentDrainDiameter(0, 0.1, 0.004, 0.05);
        f.AddDrains(dD, DrainSpacingFactor(dD, dDw).m_dValue,
                    SmearFactor(1, 1.5, 2.0, 0.07, 5.0, dDw).m_dValue);
        auto run = f.MakeRun(c.dDays, c.dTarget);
        ASSERT_EQ(f.Run(*run), EOutcome::Completed);
        ASSERT_TRUE(run->ComputeUserUe0Settlement());
        ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
        // The isochrones still follow vertical drainage only.
        EXPECT_NEAR(f.Degree(10), c.dUv, 5e-5);
        EXPECT_NEAR(run->m_dUh[0], c.dUh, 5e-5);
        EXPECT_NEAR(run->m_dUCombined[0], c.dU, 5e-5);
        EXPECT_NEAR(run->m_dScAtTime[0], c.dSc, 5e-7);
        // Strength with drains: the initial one at t0, fully consolidated from t1 on.
        const double dSigmaV0 = 8.19 * 1.0015;
        EXPECT_NEAR(f.app->m_dSu[0][0][10], 0.25 * dSigmaV0, 1e-9);
        EXPECT_NEAR(f.app->m_dSu[0][1][10], 0.25 * (dSigmaV0 + 50.0), 1e-9);
    }
}

TEST(TimeRateRun, SettlementAtTimeIsInDisplayUnits) {
    CClay4 f;
    f.app->m_nUnits = 1;
    f.app->m_dLayerSc[0][0] = 0.6;
    auto run = f.MakeRun(103.0, 0.0, 0);
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
    EXPECT_NEAR(run->m_dScAtTime[0], 0.01 * 77.2706 * 0.6 * 3.28084, 1e-4);
}

TEST(TimeRateRun, ALayerWithoutInitialPressureCountsAsConsolidatedEverywhere) {
    // The target loop and the layer degrees must agree: a degree of 0 beside a run that says
    // the target was reached would tell the user this layer had not started to consolidate.
    CClay4 f;
    f.stress.m_fnInitialUe = [](double) { return 0.0; };
    auto run = f.MakeRun(103.0, 90.0);
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    EXPECT_EQ(run->m_dUMin, 100.0);
    EXPECT_EQ(run->m_dDaysAssessed, 103.0);
    ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
    EXPECT_EQ(run->m_dUCombined[0], 100.0);
    EXPECT_EQ(run->m_dUCombined[1], 0.0); // layer 2 does not consolidate
}

TEST(TimeRateRun, InhomogeneousLayerAreasUseTheActualSpacing) {
    // Two sub-layers of 2 m; Cv 0.02 above and 0.08 below, so the lower points lie twice as far
    // apart. Areas with one spacing would count the lower half at half its weight.
    CClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {50, 50});
    a.m_dSubLayerCv[0][0] = 0.02;
    a.m_dSubLayerCv[0][1] = 0.08;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    const int n = a.m_nDepthPoints[0];
    ASSERT_GT(n, 2);
    // Base spacing 4/395 m (1580 spacings would be too many); ΔT from the smaller Cv, 0.0025637
    // days, so the 10.3 days of an interval take ceil(4017.6) = 4018 steps.
    EXPECT_DOUBLE_EQ(run->m_dDeltaZ, 4.0 / 395.0);
    EXPECT_EQ(a.m_nTimeIterations[0][0], 4018);
    EXPECT_DOUBLE_EQ(a.m_dDeltaT[0][0], 10.3 / 4018);
    // A uniform 50 kPa covers the depth from the first point to the last; one spacing for all
    // would give 50 (n - 1) 4/395, about a quarter less.
    const double dSpan = a.m_dDepthZ[0][0] - a.m_dDepthZ[0][static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(a.m_dDepthZ[0][0], 99.9985);
    EXPECT_GT(dSpan, 3.97);
    EXPECT_NEAR(a.m_dUeArea[0][0], 50.0 * dSpan, 1e-9);
    // Two spacings: 4/395 m above 98 m, twice that below.
    EXPECT_NEAR(a.m_dDepthZ[0][1] - a.m_dDepthZ[0][2], 4.0 / 395.0, 1e-12);
    EXPECT_NEAR(a.m_dDepthZ[0][static_cast<std::size_t>(n - 3)] -
                    a.m_dDepthZ[0][static_cast<std::size_t>(n - 2)],
                8.0 / 395.0, 1e-12);
}

TEST(TimeRateRun, UserPressureSettlementOfTheInhomogeneousLayerUsesTheSubLayerFlagOnly) {
    // σ'o 50 everywhere (prescribed pore pressure), Ue0 100, sub-layer OCR 2: σ'p 100, σ'f 150.
    // Over-consolidated: 0.05 log10(2) + 0.5 log10(1.5) = 0.1030971; e0 not given, so the
    // settlement is that strain over the 3.9985 m walked below the first offset.
    CClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {100});
    a.m_dSubLayerCv[0][0] = 0.02;
    a.m_dSubLayerOcr[0][0] = 2.0;
    a.m_nSubLayerOverConsolidated[0][0] = 1;
    a.m_dSubLayerCc[0][0] = 0.5;
    a.m_dSubLayerCr[0][0] = 0.05;
    a.m_bLayerOverConsolidated[0] = 0;
    a.m_bE0NotGiven = 1;
    f.stress.m_fnPorePressure = [&](double z) { return f.stress.Overburden(z) - 50.0; };
    f.stress.m_fnInitialUe = [](double) { return 100.0; };
    auto run = f.MakeRun();
    ASSERT_TRUE(run->ComputeUserUe0Settlement());
    EXPECT_NEAR(a.m_dLayerScUserUe[0], 3.9985 * 0.1030971, 1e-6);
}

TEST(TimeRateRun, UserPressureSettlementRefusesNonPositiveEffectiveStress) {
    CClay4 f;
    f.stress.m_fnPorePressure = [&](double z) { return f.stress.Overburden(z) + 1.0; };
    auto run = f.MakeRun();
    EXPECT_FALSE(run->ComputeUserUe0Settlement());
    ASSERT_EQ(f.ui.m_messages.size(), 1u);
    EXPECT_EQ(f.ui.m_messages[0].sNumber, "Restriction No.1203");
    EXPECT_EQ(f.ui.m_messages[0].nCaptionCode, 1000);
    EXPECT_EQ(f.app->m_dLayerScUserUe[0], 0.0);
}

// ---- Refused runs ----------------------------------------------------------------------------

struct CRefusal {
    const char* sName;
    std::function<void(CClay4&, CTimeRateRun&)> setUp;
    const char* sNumber;
    std::string sTextPart;
};

TEST(TimeRateRun, RefusesInputItCannotComputeAndWritesNothing) {
    const double dD = InfluenceDiameter(0, 2.0);
    const double dDw = EquivalentDrainDiameter(0, 0.1, 0.004, 0.05);
    const double dFn = DrainSpacingFactor(dD, dDw).m_dValue;
    auto drains = [=](CClay4& f) { f.AddDrains(dD, dFn, 1.665125); };
    const CRefusal cases[] = {
        {"lowest layer consolidates",
         [](CClay4& f, CTimeRateRun&) { f.app->m_bLayerConsolidates[1] = 1; }, "Error No.2003",
         NumberedMessage(CStagedMessage::LowestLayerConsolidates).m_sWhatIsWrong},
        {"no days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = 0.0; }, "Error No.2004",
         NumberedMessage(CStagedMessage::Days).m_sWhatIsWrong},
        {"negative days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = -5.0; }, "Error No.2004",
         NumberedMessage(CStagedMessage::Days).m_sWhatIsWrong},
        {"days not a number",
         [](CClay4&, CTimeRateRun& r) { r.m_dDays = std::numeric_limits<double>::quiet_NaN(); },
         "Error No.2004", NumberedMessage(CStagedMessage::Days).m_sWhatIsWrong},
        {"more than a million days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = 2.0e6; },
         "Error No.2004", "at most 1,000,000"},
        // No degree exceeds 100 %: every period up to 1,000,000 days would be stepped in vain.
        {"target above 100 %", [](CClay4&, CTimeRateRun& r) { r.m_dUTarget = 100.5; },
         "Error No.1311", NumberedMessage(CStagedMessage::UTarget).m_sWhatIsWrong},
        {"target of 1e308", [](CClay4&, CTimeRateRun& r) { r.m_dUTarget = 1e308; }, "Error No.1311",
         NumberedMessage(CStagedMessage::UTarget).m_sWhatIsWrong},
        {"target not a number",
         [](CClay4&, CTimeRateRun& r) { r.m_dUTarget = std::numeric_limits<double>::quiet_NaN(); },
         "Error No.1311", NumberedMessage(CStagedMessage::UTarget).m_sWhatIsWrong},
        {"target below 0 %", [](CClay4&, CTimeRateRun& r) { r.m_dUTarget = -1.0; }, "Error No.1311",
         NumberedMessage(CStagedMessage::UTarget).m_sWhatIsWrong},
        {"Cv zero", [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = 0.0; }, "Error No.1900",
         LayerCvMessage(1).m_sWhatIsWrong},
        {"Cv negative", [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = -0.02; }, "Error No.1900",
         LayerCvMessage(1).m_sWhatIsWrong},
        {"Cv varying with time is zero",
         [](CClay4& f, CTimeRateRun&) {
             f.app->m_bCvVaries = 1;
             f.app->m_dCvAtTime[0][3] = 0.0;
         },
         "Error No.2901", NumberedMessage(CSettlementMessage::CvAtTime, {3}).m_sWhatIsWrong},
        {"sub-layer Cv zero",
         [](CClay4& f, CTimeRateRun&) {
             SplitClay4(*f.app, {50, 50});
             f.app->m_dSubLayerCv[0][0] = 0.02;
             f.app->m_dSubLayerCv[0][1] = 0.0;
         },
         "Error No.1900", SubLayerCvMessage(2).m_sWhatIsWrong},
        {"sub-layers not adding up to 100 %",
         [](CClay4& f, CTimeRateRun&) {
             SplitClay4(*f.app, {60, 30});
         },
         "Error No.2082",
         NumberedMessage(CAppMessage::SubLayerPercentages, {1, 2, 90}).m_sWhatIsWrong},
        {"Cv so small the time step overflows",
         [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = 1e-320; }, "Error No.2005",
         NumberedMessage(CStagedMessage::TimeStep, {1}).m_sWhatIsWrong},
        // ΔT 5e-10 days: 2e10 steps in each interval of 10.3 days.
        {"Cv so large the steps of an interval cannot be counted",
         [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = 1e7; }, "Error No.2005",
         NumberedMessage(CStagedMessage::TimeStep, {1}).m_sWhatIsWrong},
        {"drain diameter never computed",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_bDwComputed = 0;
         },
         "Error No.1305", NumberedMessage(CStagedMessage::DrainDiameter).m_sWhatIsWrong},
        {"F(n) infinite from a zero dw",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dFn = std::numeric_limits<double>::infinity();
         },
         "Error No.1305", NumberedMessage(CStagedMessage::DrainDiameter).m_sWhatIsWrong},
        {"negative ch",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dCh[0] = -0.01;
         },
         "Error No.1900", NumberedMessage(CStagedMessage::Ch, {1}).m_sWhatIsWrong},
        {"no influence diameter",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dPvdInfluenceDiameter = 0.0;
         },
         "Error No.1301", NumberedMessage(CStagedMessage::InfluenceDiameterMetric).m_sWhatIsWrong},
        {"factors adding up to less than 0",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dFs = -10.0;
         },
         // F(n) + Fs + Fr' with Fr' 5 % of F(n).
         "Error No.1302",
         NumberedMessage(CStagedMessage::TotalDrainFactor, {dFn - 10.0 + 0.05 * dFn})
             .m_sWhatIsWrong},
        {"drain resistance from a zero discharge capacity",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_nFrMethod = 1;
             f.app->m_dFrCoefTwoWay = std::numeric_limits<double>::infinity();
         },
         "Error No.1302", NumberedMessage(CStagedMessage::DischargeCapacity).m_sWhatIsWrong},
    };
    for (const CRefusal& c : cases) {
        CClay4 f;
        auto run = f.MakeRun();
        c.setUp(f, *run);
        EXPECT_EQ(f.Run(*run), EOutcome::Refused) << c.sName;
        ASSERT_EQ(f.ui.m_messages.size(), 1u) << c.sName;
        EXPECT_EQ(f.ui.m_messages[0].sNumber, c.sNumber) << c.sName;
        EXPECT_NE(f.ui.m_messages[0].sText.find(c.sTextPart), std::string::npos)
            << c.sName << ": " << f.ui.m_messages[0].sText;
        EXPECT_EQ(f.app->m_nDepthPoints[0], 0) << c.sName;
        EXPECT_EQ(f.stress.StressCalls(), 0) << c.sName;
        EXPECT_EQ(run->m_bResultsComputed, 0) << c.sName;
    }
}

TEST(TimeRateRun, StopsWhenTheTargetCannotBeReachedAndKeepsTheLastPass) {
    struct Case {
        const char* sName;
        std::function<void(CClay4&)> setUp;
        double dTarget;
        const char* sNumber;
        std::string sTextPart;
        int nPeriod; // the period the run ends with is 103 days * 1.01^nPeriod
    };
    // A consolidating 0.07 m layer below the clay with Cv 1,000,000 m2/day: ΔT 5e-9 days, so an
    // interval of 10.3 days takes 2.06e9 steps, and one longer than 10.737 days more than an
    // int counts. The clay still needs a longer period for 90 %.
    auto fastLayer = [](CClay4& f) {
        CVeldoApp& a = *f.app;
        a.m_nFoundLayers = 3;
        for (std::size_t i = 0; i < 3; ++i)
            a.m_dFoundZAtMergedX[2][i] = 95.93;
        a.m_bLayerConsolidates[1] = 1;
        a.m_bLayerConsolidates[2] = 0;
        a.m_dCv[1] = 1e6;
    };
    const Case cases[] = {
        {"a grown period whose steps cannot be counted", fastLayer, 90.0, "Error No.2005",
         NumberedMessage(CStagedMessage::TimeStep, {2}).m_sWhatIsWrong, 4},
        // ΔT 500 days: 99.9 % needs Tv 2.8, some 1,100,000 days; 103 * 1.01^922 = 997,000 days
        // is the last period within 1,000,000.
        {"a clay too slow for the target", [](CClay4& f) { f.app->m_dCv[0] = 1e-5; }, 99.9,
         "Error No.2007", NumberedMessage(CStagedMessage::PeriodLimit, {99.9}).m_sWhatIsWrong, 922},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        CClay4 f;
        c.setUp(f);
        auto run = f.MakeRun(103.0, c.dTarget);
        EXPECT_EQ(f.Run(*run), EOutcome::TargetNotReached);
        ASSERT_EQ(f.ui.m_messages.size(), 1u);
        EXPECT_EQ(f.ui.m_messages[0].sNumber, c.sNumber);
        EXPECT_NE(f.ui.m_messages[0].sText.find(c.sTextPart), std::string::npos)
            << f.ui.m_messages[0].sText;
        EXPECT_EQ(f.app->m_nDepthPoints[0], 41);
        double dPeriod = 103.0;
        for (int i = 0; i < c.nPeriod; ++i)
            dPeriod *= 1.01;
        EXPECT_EQ(run->m_dPeriod, dPeriod);
        EXPECT_NEAR(f.Elapsed(10), run->m_dPeriod, 1e-9 * run->m_dPeriod);
        EXPECT_NEAR(f.Degree(10), run->m_dUMin, 1e-9);
        EXPECT_LT(run->m_dUMin, c.dTarget);
    }
    // The last pass that could be counted: 103 * 1.01^4 = 107.18 days, every layer tabulated
    // for it; the fast layer has dissipated by t1.
    CClay4 f;
    fastLayer(f);
    auto run = f.MakeRun(103.0, 90.0);
    f.Run(*run);
    EXPECT_EQ(run->m_dDaysAssessed, 107.2);
    EXPECT_EQ(f.app->m_nTimeIterations[1][0], 2143644261); // ceil(10.718221303 / 5e-9)
    EXPECT_EQ(f.app->m_dUeArea[1][1], 0.0);
    EXPECT_EQ(run->m_dUMin, f.Degree(10));
}

TEST(TimeRateRun, ANonConsolidatingLowestLayerEndsTheSettlementWalk) {
    // Without stopping below the last consolidating layer the walk would step to -999,900 m.
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_TRUE(run->ComputeUserUe0Settlement());
    EXPECT_EQ(f.stress.m_nInitialCalls, 5);
}

} // namespace
