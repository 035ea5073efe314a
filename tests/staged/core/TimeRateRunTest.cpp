#include "staged/core/TimeRateRun.h"

#include "TimeRateFixture.h"
#include "staged/core/DrainFactors.h"

#include "support/Clay4.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

// Expected values are computed from the formulas by hand (python3) and, for the isochrones, by
// an independent transcription of the explicit scheme; Terzaghi's series gives 77.8072 % at the
// time factor of t10, the scheme's own error being 0.02 percentage point.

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

    EXPECT_EQ(a.m_dDeltaT[0][0], 0.25000000000000006);
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(a.m_nTimeIterations[0][k], 42) << "interval " << k;
    EXPECT_NEAR(f.ElapsedAtT10(), 105.0, 1e-9);
    EXPECT_DOUBLE_EQ(a.m_dUeArea[0][0], 200.0); // 0.1 * 0.5 * (50 + 2 * 39 * 50 + 50)
    EXPECT_EQ(run->m_dDeltaZ, 0.1);

    const double expected[] = {25.8540, 36.5633, 44.7722, 51.6400, 57.5680,
                               62.7428, 67.2783, 71.2592, 74.7550, 77.8253};
    for (int k = 1; k <= 10; ++k)
        EXPECT_NEAR(f.Degree(k), expected[k - 1], 5e-5) << "t" << k;
    EXPECT_NEAR(run->m_dUMin, 77.8253, 5e-5);
    EXPECT_EQ(run->m_dUReached, 77.8);
    EXPECT_EQ(run->m_dDaysAssessed, 103.0);
    EXPECT_EQ(run->m_dUeMax, 50.0);
    // The drained ends are 0 from t1 on and the isochrone is symmetric about mid-depth.
    EXPECT_EQ(a.m_dUe[0][1][0], 0.0);
    EXPECT_EQ(a.m_dUe[0][1][40], 0.0);
    EXPECT_NEAR(a.m_dUe[0][5][10], a.m_dUe[0][5][30], 1e-12);
}

TEST(TimeRateRun, SchemeAndDrainageVariants) {
    struct Case {
        const char* sName;
        int nScheme;
        int nDrainage;
        int nSteps;
        double dT10;
        double dU10;
    };
    const Case cases[] = {
        {"c = 1/6", 1, 0, 124, 103.33333333, 77.3577}, // ΔT = 0.0833 d, 1 + trunc(123.6)
        {"top drainage only", 0, 1, 42, 105.0, 40.8773},
    };
    for (const Case& c : cases) {
        CClay4 f;
        f.app->m_nFdScheme = c.nScheme;
        f.app->m_nDrainage[0] = c.nDrainage;
        auto run = f.MakeRun();
        ASSERT_EQ(f.Run(*run), EOutcome::Completed) << c.sName;
        EXPECT_EQ(f.app->m_nTimeIterations[0][9], c.nSteps) << c.sName;
        EXPECT_NEAR(f.ElapsedAtT10(), c.dT10, 1e-6) << c.sName;
        EXPECT_NEAR(f.Degree(10), c.dU10, 5e-5) << c.sName;
    }
}

TEST(TimeRateRun, CvVaryingWithTimeChangesTheStepLengthButNotTheRatio) {
    // Cv 0.02 and 0.04 in turn: ΔT 0.25 and 0.125 days, 42 and 1 + trunc(82.4) = 83 steps.
    // Every step advances Tv by c ΔZ² / Hdr² = 0.5 * 0.01 / 4 whatever Cv is, so after
    // 5 * 42 + 5 * 83 = 625 steps Tv is 0.78125: Terzaghi gives 88.30 %.
    CClay4 f;
    f.app->m_bCvVaries = 1;
    for (std::size_t k = 0; k < 11; ++k)
        f.app->m_dCvAtTime[0][k] = k % 2 == 0 ? 0.02 : 0.04;
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    EXPECT_EQ(f.app->m_nTimeIterations[0][0], 42);
    EXPECT_EQ(f.app->m_nTimeIterations[0][1], 83);
    EXPECT_EQ(f.app->m_dDeltaT[0][1], 0.1 * 0.1 * 0.5 / 0.04);
    EXPECT_NEAR(f.ElapsedAtT10(), 5 * 42 * 0.25 + 5 * 83 * 0.125, 1e-9); // 104.375
    EXPECT_NEAR(f.Degree(10), 88.30, 0.1);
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
        double dDays; // the period reached, 1 decimal
        int nSteps;
        double dU;
    };
    const Case cases[] = {
        // 100 * 1.01^52: 53 passes. N grows only every few passes (40, 41, 41, ...).
        {90.0, 167.8, 68, 90.1},
        // Reached in the first pass: the period entered, one step count for it.
        {50.0, 100.0, 40, 76.4128},
    };
    for (const Case& c : cases) {
        CClay4 f;
        auto run = f.MakeRun(100.0, c.dTarget);
        ASSERT_EQ(f.Run(*run), EOutcome::Completed) << c.dTarget;
        EXPECT_EQ(run->m_dDaysAssessed, c.dDays);
        EXPECT_EQ(f.app->m_nTimeIterations[0][0], c.nSteps);
        EXPECT_NEAR(run->m_dUMin, c.dU, 0.05);
        EXPECT_NEAR(f.Degree(10), run->m_dUMin, 1e-9);
        EXPECT_TRUE(f.ui.m_messages.empty());
    }
}

TEST(TimeRateRun, TargetsOfZeroAndOneHundredPercent) {
    // 0: one pass with the days entered, rounded to one decimal (0.1 * 103.04 / 0.25 = 41.2,
    // so 42 steps as for 103 days).
    CClay4 zero;
    auto run = zero.MakeRun(103.04, 0.0);
    ASSERT_EQ(zero.Run(*run), EOutcome::Completed);
    EXPECT_EQ(run->m_dDaysAssessed, 103.0);
    EXPECT_NEAR(run->m_dUMin, 77.8253, 5e-5);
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
    EXPECT_NEAR(degrees[0], 77.8253, 5e-5);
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
        EXPECT_NEAR(f.Degree(10), 77.8253, 5e-5) << c.sName;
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
    EXPECT_NEAR(run->m_dUCombined[0], 77.8253, 5e-5);
    EXPECT_NEAR(run->m_dScAtTime[0], 0.495001, 5e-7);
    EXPECT_EQ(run->m_dUh[0], 0.0);
}

TEST(TimeRateRun, DrainsAddRadialConsolidation) {
    CClay4 f;
    const double dD = InfluenceDiameter(0, 2.0);
    const double dDw = EquivalentDrainDiameter(0, 0.1, 0.004, 0.05);
    f.AddDrains(dD, DrainSpacingFactor(dD, dDw).m_dValue,
                SmearFactor(1, 1.5, 2.0, 0.07, 5.0, dDw).m_dValue);
    auto run = f.MakeRun();
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    ASSERT_TRUE(run->ComputeUserUe0Settlement());
    ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
    // Th = 0.02 * 103 / 2.26², F = 2.780312 + 1.665125 + 0.139016.
    EXPECT_NEAR(run->m_dUh[0], 50.5301, 5e-5);
    EXPECT_NEAR(run->m_dUCombined[0], 89.0302, 5e-5);
    EXPECT_NEAR(run->m_dScAtTime[0], 0.566269, 5e-7);
    // Strength with drains: the initial one at t0, fully consolidated from t1 on.
    const double dSigmaV0 = 8.19 * 1.0015;
    EXPECT_NEAR(f.app->m_dSu[0][0][10], 0.25 * dSigmaV0, 1e-9);
    EXPECT_NEAR(f.app->m_dSu[0][1][10], 0.25 * (dSigmaV0 + 50.0), 1e-9);
    // The isochrones still follow vertical drainage only.
    EXPECT_NEAR(f.Degree(10), 77.8253, 5e-5);
}

TEST(TimeRateRun, SettlementAtTimeIsInDisplayUnits) {
    CClay4 f;
    f.app->m_nUnits = 1;
    f.app->m_dLayerSc[0][0] = 0.6;
    auto run = f.MakeRun(103.0, 0.0, 0);
    ASSERT_EQ(f.Run(*run), EOutcome::Completed);
    ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
    EXPECT_NEAR(run->m_dScAtTime[0], 0.01 * 77.8253 * 0.6 * 3.28084, 1e-4);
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
    // Base spacing 4/395 m (1580 spacings would be too many); ΔT from the smaller Cv.
    EXPECT_DOUBLE_EQ(run->m_dDeltaZ, 4.0 / 395.0);
    EXPECT_DOUBLE_EQ(a.m_dDeltaT[0][0], (4.0 / 395.0) * (4.0 / 395.0) * 0.5 / 0.02);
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
    const char* sTextPart;
};

TEST(TimeRateRun, RefusesInputItCannotComputeAndWritesNothing) {
    const double dD = InfluenceDiameter(0, 2.0);
    const double dDw = EquivalentDrainDiameter(0, 0.1, 0.004, 0.05);
    const double dFn = DrainSpacingFactor(dD, dDw).m_dValue;
    auto drains = [=](CClay4& f) { f.AddDrains(dD, dFn, 1.665125); };
    const CRefusal cases[] = {
        {"lowest layer consolidates",
         [](CClay4& f, CTimeRateRun&) { f.app->m_bLayerConsolidates[1] = 1; }, "Error No.2003",
         "The lowest foundation layer is going to consolidate.\nSince depth of this layer is "
         "undefined its time rate cannot be computed.\nPlease use a layer of defined thickness."},
        {"no days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = 0.0; }, "Error No.2004", "days"},
        {"negative days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = -5.0; }, "Error No.2004",
         "days"},
        {"days not a number",
         [](CClay4&, CTimeRateRun& r) { r.m_dDays = std::numeric_limits<double>::quiet_NaN(); },
         "Error No.2004", "days"},
        {"more than a million days", [](CClay4&, CTimeRateRun& r) { r.m_dDays = 2.0e6; },
         "Error No.2007", "1,000,000 days"},
        {"Cv zero", [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = 0.0; }, "Error No.1900",
         "Cv should be greater than zero.\n(See foundation Layer # 1 .)"},
        {"Cv negative", [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = -0.02; }, "Error No.1900",
         "(See foundation Layer # 1 .)"},
        {"Cv varying with time is zero",
         [](CClay4& f, CTimeRateRun&) {
             f.app->m_bCvVaries = 1;
             f.app->m_dCvAtTime[0][3] = 0.0;
         },
         "Error No.2901", "Values should be greater than zero.\n(See for Cv at time 3 )."},
        {"sub-layer Cv zero",
         [](CClay4& f, CTimeRateRun&) {
             SplitClay4(*f.app, {50, 50});
             f.app->m_dSubLayerCv[0][0] = 0.02;
             f.app->m_dSubLayerCv[0][1] = 0.0;
         },
         "Error No.1900", "Cv should be greater than zero.\n(See Sub-layer # 2 .)"},
        {"sub-layers not adding up to 100 %",
         [](CClay4& f, CTimeRateRun&) {
             SplitClay4(*f.app, {60, 30});
         },
         "Error No.2082", "accumulated percentage for thickness of 90%"},
        {"Cv so small the time step overflows",
         [](CClay4& f, CTimeRateRun&) { f.app->m_dCv[0] = 1e-320; }, "Error No.2005",
         "foundation layer # 1"},
        {"drain diameter never computed",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_bDwComputed = 0;
         },
         "Error No.1305", "The value for Dw was not calculated."},
        {"F(n) infinite from a zero dw",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dFn = std::numeric_limits<double>::infinity();
         },
         "Error No.1305", "The value for Dw was not calculated."},
        {"negative ch",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dCh[0] = -0.01;
         },
         "Error No.1900", "(See foundation Layer # 1 .)"},
        {"no influence diameter",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dPvdInfluenceDiameter = 0.0;
         },
         "Error No.1301", "smaller than  0.15 m"},
        {"factors adding up to less than 0",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_dFs = -10.0;
         },
         "Error No.1302", "F(n) + Fs + Fr' should be greater than zero"},
        {"drain resistance from a zero discharge capacity",
         [&](CClay4& f, CTimeRateRun&) {
             drains(f);
             f.app->m_nFrMethod = 1;
             f.app->m_dFrCoefTwoWay = std::numeric_limits<double>::infinity();
         },
         "Error No.1302", "qw"},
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
        double dCv;
        double dTarget;
        const char* sNumber;
    };
    const Case cases[] = {
        // ΔT = 0.01 * 0.5 / 100 = 0.00005 day: one step per interval for any period.
        {"time step below 0.0001 day", 100.0, 90.0, "Error No.2006"},
        // No degree exceeds 100 %: the period grows until it would pass 1,000,000 days.
        {"target above 100 %", 0.02, 100.5, "Error No.2007"},
    };
    for (const Case& c : cases) {
        CClay4 f;
        f.app->m_dCv[0] = c.dCv;
        auto run = f.MakeRun(103.0, c.dTarget);
        EXPECT_EQ(f.Run(*run), EOutcome::TargetNotReached) << c.sName;
        ASSERT_EQ(f.ui.m_messages.size(), 1u) << c.sName;
        EXPECT_EQ(f.ui.m_messages[0].sNumber, c.sNumber) << c.sName;
        EXPECT_EQ(f.app->m_nDepthPoints[0], 41) << c.sName;
        EXPECT_LE(run->m_dDaysAssessed, 1000000.0) << c.sName;
        EXPECT_NEAR(f.Degree(10), run->m_dUMin, 1e-9) << c.sName;
        EXPECT_LT(run->m_dUMin, c.dTarget) << c.sName;
    }
}

TEST(TimeRateRun, ANonConsolidatingLowestLayerEndsTheSettlementWalk) {
    // Without stopping below the last consolidating layer the walk would step to -999,900 m.
    CClay4 f;
    auto run = f.MakeRun();
    ASSERT_TRUE(run->ComputeUserUe0Settlement());
    EXPECT_EQ(f.stress.m_nInitialCalls, 5);
}

} // namespace
