// Staged construction on the "Clay-4" project of TimeRateFixture.h (4 m of normally consolidated
// clay, γ' 8.19, Cc 0.5, e0 1.2, Cv 0.02 m2/day, drained at top and bottom; 1 m slices; scheme
// c = 1/2, so ΔZ 0.1 m, 41 depth points and ΔT 0.25 day). The stage's load is injected as a
// uniform ΔσZ. Expected values are hand calculations from the slice rule, the explicit scheme
// and the area formulas, done independently in Python:
//   ultimate settlement S = Σ 0.5 log10((σ'o + Δσ)/σ'o) t / 2.2 over the slices at 99.4985,
//   98.4985, 97.4985 (1 m) and the remainder point 96.49775 (0.9985 m), σ'o = 8.19 (100 - z);
//   each tenth of 103 days takes ceil(10.3 / 0.25) = 42 steps of 10.3 / 42 days, the isochrones
//   those of the reference scheme (ConsolidationReference.h);
//   areas by the trapezoid rule on ΔZ 0.1 m.

#include "staged/core/StagedSession.h"

#include "app/core/ResultInput.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/ConsolidationReference.h"
#include "staged/core/StagedLabels.h"
#include "staged/core/StagedMessages.h"
#include "support/TimeRateFixture.h"

#include "support/Clay4.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using EStage = CStagedSession::EStageOutcome;
using ENext = CStagedSession::ENextStep;

// Clay-4 with three embankment layers and the section at X 100.
struct CStagedClay4 : CClay4 {
    CStagedClay4() {
        app->m_nEmbankLayers = 3;
        app->m_dSettleFromX = 100.0;
        app->m_dUaveComplete = 99.0;
    }

    std::unique_ptr<CStagedSession> Start() {
        return std::make_unique<CStagedSession>(*app, stress, ui);
    }

    // Defines and calculates the next stage under a uniform ΔσZ.
    EStage Stage(CStagedSession& s, double dDSz, int nTopLayer, double dDays = 103.0) {
        stress.m_fnDSz = [dDSz](double, double, double) { return dDSz; };
        s.m_nTopLoadLayer = nTopLayer;
        s.m_dStageDaysEdit = dDays;
        return s.OnCalculateStage();
    }

    // Drains in the clay with ch 0.001 m2/day, De 1 m, F(n) 2, Fs 1, Fr' 0.05 F(n); 60 % counts
    // as complete consolidation.
    void AddSlowDrains() {
        AddDrains(1.0, 2.0, 1.0);
        app->m_dCh[0] = 0.001;
        app->m_dUaveComplete = 60.0;
    }

    // Vertical degree (%) of layer 1 at the end of stage s, from the stored areas.
    double Uv(int s) const {
        const auto ss = static_cast<std::size_t>(s - 1);
        return 100.0 - 100.0 * app->m_dStageUeArea[ss][0][10] / app->m_dStageUeAreaRef[ss][0];
    }
};

TEST(StagedSession, TwoStagesCarryTheExcessPressureOfTheFirstIntoTheSecond) {
    struct CExpected {
        double dDSz, dUltimate, dArea0, dRef, dReached, dUv;
    };
    // Stage 2 starts from 50 - 30 = 20 kPa plus what stage 1 left (area 27.275304), and its
    // reference area is A0 / (1 - 0.378961 / 0.636041).
    const CExpected stages[] = {
        {30.0, 0.490434, 120.0, 120.0, 0.378961, 77.2706},
        {50.0, 0.636041, 107.275304, 265.409850, 0.574146, 90.2686},
    };
    const CReferenceRun first = ReferenceRun(Clay4Uniform(30.0), 103.0, 0.02, 0.5, 0);
    std::vector<double> carried = first.isochrones[10];
    for (double& dUe : carried)
        dUe += 20.0;
    const CReferenceRun references[] = {first, ReferenceRun(carried, 103.0, 0.02, 0.5, 0)};
    CStagedClay4 f;
    auto s = f.Start();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        const CExpected& e = stages[i];
        ASSERT_EQ(f.Stage(*s, e.dDSz, i), EStage::Computed);
        const auto ss = static_cast<std::size_t>(i);
        EXPECT_NEAR(f.app->m_dStageLayerSc[0], e.dUltimate, 5e-7);
        EXPECT_EQ(f.app->m_nDepthPoints[0], 41);
        EXPECT_EQ(f.app->m_nTimeIterations[0][0], 42);
        EXPECT_NEAR(f.app->m_dStageUeArea[ss][0][0], e.dArea0, 5e-6);
        for (std::size_t k = 0; k < 11; ++k)
            EXPECT_NEAR(f.app->m_dStageUeArea[ss][0][k], references[i].areas[k], 1e-9) << k;
        EXPECT_NEAR(f.app->m_dStageUeAreaRef[ss][0], e.dRef, 5e-6);
        EXPECT_NEAR(f.app->m_dStageSc[ss][0], e.dReached, 5e-7);
        EXPECT_NEAR(f.Uv(i + 1), e.dUv, 5e-5);
        EXPECT_NEAR(s->m_dUCombined[0], e.dUv, 5e-5);
        EXPECT_NEAR(s->m_dScAtStageEnd[0], e.dUv * e.dUltimate * 0.01, 1e-6);
        // The stage ends 103 days after it began, as the elapsed days say.
        EXPECT_EQ(s->m_nStageCount, i + 1);
        EXPECT_DOUBLE_EQ(s->m_dElapsedDays, 103.0 * (i + 1));
        EXPECT_EQ(f.app->m_dStageEndDays[ss + 1][0], s->m_dElapsedDays);
        EXPECT_NEAR(f.Elapsed(10), 103.0, 1e-9);
        EXPECT_EQ(f.ui.m_messages.size(), 0u);
        ASSERT_EQ(s->OnNextStep([] { FAIL() << "no drains, no rerun"; }), ENext::NextStage);
    }
    EXPECT_EQ(f.app->m_dStageEndDays[0][0], 0.0);
    EXPECT_EQ(s->m_bStageResults, 1);
    EXPECT_TRUE(ResultsCurrent(*f.app, CResultKind::Staged));
    // The stage layers are the ones calculated; the sand below gets no settlement.
    EXPECT_EQ(s->m_nStageTopLayerList[1], 1);
    EXPECT_EQ(f.app->m_dStageLayerSc[1], 0.0);
}

TEST(StagedSession, WaitingStageContinuesTheConsolidationOfTheFirst) {
    // A second stage under the same load starts from the pressures the first left, so its
    // degree is that of twenty intervals of 42 steps of 10.3 / 42 days: 93.6295 %.
    CStagedClay4 f;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 50.0, 0), EStage::Computed);
    s->OnNextStep([] {});
    ASSERT_EQ(f.Stage(*s, 50.0, 0), EStage::Computed);
    EXPECT_NEAR(f.Uv(2), 93.6295, 5e-5);
    // No load was added: the stage's initial area is what the first left.
    EXPECT_DOUBLE_EQ(f.app->m_dStageUeArea[1][0][0], f.app->m_dStageUeArea[0][0][10]);
}

TEST(StagedSession, ASingleStageAndATimeRateRunOfTheSameLoadAndDaysAgree) {
    // With drains, so that the radial degree of both is taken at the same time too.
    struct Case {
        const char* sName;
        double dCv;
        int nScheme;
        double dDays;
    };
    const Case cases[] = {
        {"Clay-4", 0.02, 0, 103.0},
        {"slow clay, c = 1/6", 0.001, 1, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        CStagedClay4 staged;
        CClay4 timeRate;
        for (CClay4* f : {static_cast<CClay4*>(&staged), &timeRate}) {
            f->AddDrains(1.0, 2.0, 1.0);
            f->app->m_dCv[0] = c.dCv;
            f->app->m_nFdScheme = c.nScheme;
        }
        auto s = staged.Start();
        ASSERT_EQ(staged.Stage(*s, 50.0, 0, c.dDays), EStage::Computed);
        auto run = timeRate.MakeRun(c.dDays);
        ASSERT_EQ(timeRate.Run(*run), CTimeRateRun::EOutcome::Completed);
        ASSERT_TRUE(run->ComputeUserUe0Settlement());
        ASSERT_TRUE(run->ComputeLayerConsolidationDegree());
        EXPECT_NEAR(staged.Uv(1), timeRate.Degree(10), 1e-9);
        EXPECT_NEAR(s->m_dUh[0], run->m_dUh[0], 1e-9);
        EXPECT_NEAR(s->m_dUCombined[0], run->m_dUCombined[0], 1e-9);
        EXPECT_NEAR(s->m_dScAtStageEnd[0], run->m_dScAtTime[0], 1e-9);
        EXPECT_NEAR(staged.app->m_dStageEndDays[1][0], timeRate.Elapsed(10), 1e-9);
    }
}

TEST(StagedSession, StageWithNothingLeftToConsolidateHasNoDegree) {
    // 5000 days dissipate everything (Tv = 0.02 x 5000 / 2² = 25); a waiting stage then starts
    // from no excess pressure: reference area, settlement reached and degree are 0.
    CStagedClay4 f;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0, 5000.0), EStage::Computed);
    s->OnNextStep([] {});
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_LE(f.app->m_dStageUeArea[1][0][0], kSmallestArea);
    EXPECT_EQ(f.app->m_dStageUeAreaRef[1][0], 0.0);
    EXPECT_EQ(f.app->m_dStageSc[1][0], 0.0);
    EXPECT_EQ(s->m_dUCombined[0], 0.0);
}

TEST(StagedSession, StressesComeFromTheStageLoadAtTheSection) {
    // English units, Y-Z view: the section's X and Y are converted from ft (328.084 ft and
    // 16.4042 ft are 100 m and 5 m), the stress source is told the section runs along Y, and
    // every call carries the stage's layers.
    CStagedClay4 f;
    f.app->m_nUnits = 1;
    auto s = f.Start();
    s->m_bRotated = 1;
    s->m_dAtX = 328.084;
    s->m_dSectionPos = 16.4042;
    ASSERT_EQ(f.Stage(*s, 30.0, 2, 0.0), EStage::Computed);
    EXPECT_EQ(f.stress.m_nLastAlongY, 1);
    EXPECT_EQ(f.stress.m_nLastLayers, 3);
    // 5 slice points and 41 depth points.
    const auto points = f.stress.Points();
    EXPECT_EQ(points.size(), 46u);
    for (const CFakePoint& p : points) {
        EXPECT_NEAR(p.x, 100.0, 1e-9);
        EXPECT_NEAR(p.y, 5.0, 1e-9);
    }
    // The settlement at the section's end is shown in ft.
    EXPECT_NEAR(s->m_dScAtStageEnd[0], 0.01 * s->m_dUCombined[0] * 0.490434 * 3.28084, 1e-5);
}

TEST(StagedSession, AFastLayerIsSteppedToTheEndOfEveryInterval) {
    // Cv 1000 m2/day: ΔT = 0.01 x 0.5 / 1000 = 5e-6 day, so each 10.3 days take 2,060,000 steps
    // and the clay has long dissipated by the end of the stage: it reaches its whole settlement.
    CStagedClay4 f;
    f.app->m_dCv[0] = 1000.0;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_EQ(f.app->m_nTimeIterations[0][0], 2060000);
    EXPECT_EQ(f.app->m_nTimeIterations[0][9], 2060000);
    EXPECT_NEAR(f.Elapsed(10), 103.0, 1e-9);
    EXPECT_EQ(f.app->m_dStageUeArea[0][0][1], 0.0);
    EXPECT_NEAR(f.app->m_dStageSc[0][0], 0.490434, 5e-7);
    EXPECT_EQ(f.Uv(1), 100.0);
}

TEST(StagedSession, CvOfEachStageComesFromTheStageTable) {
    // Stage 2 uses Cv 0.04: ΔT 0.125 day, ceil(82.4) = 83 steps of 10.3 / 83 days; the Cv of
    // the time-rate table is not read.
    CStagedClay4 f;
    f.app->m_bCvVaries = 1;
    f.app->m_dCvStageTable[0][0] = 0.02;
    f.app->m_dCvStageTable[0][1] = 0.04;
    FillAll(f.app->m_dCvAtTime, 5.0);
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_EQ(f.app->m_nTimeIterations[0][0], 42);
    EXPECT_DOUBLE_EQ(f.app->m_dDeltaT[0][0], 10.3 / 42);
    s->OnNextStep([] {});
    ASSERT_EQ(f.Stage(*s, 50.0, 1), EStage::Computed);
    EXPECT_DOUBLE_EQ(f.app->m_dDeltaT[0][5], 10.3 / 83);
    EXPECT_EQ(f.app->m_nTimeIterations[0][0], 83);
    EXPECT_DOUBLE_EQ(f.app->m_dStageEndDays[2][0], 206.0);
}

TEST(StagedSession, SingleLayerModelKeepsTheStageSpacingAndTheSubLayerFlag) {
    // One sub-layer holding the whole clay, normally consolidated, while the layer's own flag
    // says over-consolidated with OCR 2: the sub-layer's flag governs the strain, so the
    // settlement is the normally consolidated 0.490434 m; the grid keeps ΔZ 0.1 m (the
    // time-rate spacing of a 4 m inhomogeneous layer would be 4 / 1580 m).
    CStagedClay4 f;
    CVeldoApp& a = *f.app;
    SplitClay4(a, {100});
    a.m_dSubLayerCc[0][0] = 0.5;
    a.m_dSubLayerCr[0][0] = 0.05;
    a.m_dSubLayerE0[0][0] = 1.2;
    a.m_nSubLayerOverConsolidated[0][0] = 0;
    a.m_dSubLayerCv[0][0] = 7.0;
    a.m_bLayerOverConsolidated[0] = 1;
    a.m_dOcr[0] = 2.0;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_NEAR(a.m_dStageLayerSc[0], 0.490434, 5e-7);
    EXPECT_DOUBLE_EQ(s->m_dFdDeltaZ, 0.1);
    EXPECT_EQ(a.m_nDepthPoints[0], 41);
    // The layer's Cv 0.02, not the sub-layer's 7.0 (whose 0.000714-day steps would be 14,420).
    EXPECT_EQ(a.m_nTimeIterations[0][0], 42);
    EXPECT_NEAR(f.Uv(1), 77.2706, 5e-5);
}

TEST(StagedSession, ThickLayerSetsTheSpacingOfEveryLayer) {
    // 40 m of clay: 40 / 0.1 = 400 spacings exceed 395, so ΔZ = 40 / 395 m.
    CStagedClay4 f;
    for (std::size_t i = 0; i < 3; ++i)
        f.app->m_dFoundZAtMergedX[1][i] = 60.0;
    f.stress.m_layers[1].dTop = 60.0;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0, 0.0), EStage::Computed);
    EXPECT_DOUBLE_EQ(s->m_dFdDeltaZ, 40.0 * (1.0 / 395.0));
    EXPECT_LE(f.app->m_nDepthPoints[0], 397);
    EXPECT_DOUBLE_EQ(f.app->m_dDepthZ[0][0], 99.9985); // 0.0015 m below the ground
}

TEST(StagedSession, WholeLayerPreconsolidationAlsoInTheSingleLayerModel) {
    // σ'o 10 kPa at 98 m in the 4 m clay (top 100): OCR 2 gives 20; POP 10 at the top and 30
    // at the bottom gives 10 + 10 + 20 x 2 / 4 = 30. The sub-layer's OCR 5 and POP 100 are
    // not read.
    struct CCase {
        int bByPop;
        double dExpected;
    };
    for (const CCase& c : {CCase{0, 20.0}, CCase{1, 30.0}}) {
        CStagedClay4 f;
        CVeldoApp& a = *f.app;
        SplitClay4(a, {100});
        a.m_dSubLayerOcr[0][0] = 5.0;
        a.m_dSubLayerPopTop[0][0] = 100.0;
        a.m_dSubLayerPopBottom[0][0] = 100.0;
        a.m_bPreconsolidationByPop = c.bByPop;
        a.m_dOcr[0] = 2.0;
        a.m_dPopTop[0] = 10.0;
        a.m_dPopBottom[0] = 30.0;
        auto s = f.Start();
        ASSERT_EQ(f.Stage(*s, 30.0, 0, 0.0), EStage::Computed);
        EXPECT_DOUBLE_EQ(s->ComputePreconsolidationStress(98.0, 0, 10.0), c.dExpected);
    }
}

TEST(StagedSession, UndrainedStrengthFollowsTheEffectiveStressOfEachTime) {
    // Point 20 lies at 97.9985 m: σ'o = 8.19 x 2.0015 = 16.392285 kPa, normally consolidated,
    // S 0.25: Su = 0.25 σ'. At t0 of stage 1 σ' = σ'o (4.098071); with drains the strength
    // after t0 takes Ue as 0, σ' = σ'o + 30 (11.598071).
    CStagedClay4 f;
    f.AddDrains(1.0, 2.0, 1.0);
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_NEAR(f.app->m_dSu[0][0][20], 4.09807125, 1e-9);
    EXPECT_NEAR(f.app->m_dSu[0][1][20], 11.59807125, 1e-9);
    EXPECT_NEAR(s->m_dSuMax, 0.25 * (8.19 * (100.0 - f.app->m_dDepthZ[0][40]) + 30.0), 1e-9);
    EXPECT_DOUBLE_EQ(s->m_dUeMax, 30.0);

    // Without drains stage 2 begins where stage 1 ended: the same effective stress.
    CStagedClay4 g;
    auto t = g.Start();
    ASSERT_EQ(g.Stage(*t, 30.0, 0), EStage::Computed);
    const double dSuEnd = g.app->m_dSu[0][10][20];
    EXPECT_LT(dSuEnd, 11.59807125);
    t->OnNextStep([] {});
    ASSERT_EQ(g.Stage(*t, 50.0, 1), EStage::Computed);
    EXPECT_NEAR(g.app->m_dSu[0][0][20], dSuEnd, 1e-9);
}

TEST(StagedSession, DrainsAddRadialConsolidationSinceTheFirstStageAndNoCarryOver) {
    // ch 0.001, De 1 m, F = 2 + 1 + 0.05 x 2 = 3.1: Uh = 100 (1 - exp(-8 ch t / (De² F))) with t
    // the days since stage 1 began: 23.341252 % at 103 days, 41.234363 % at 206 days. Stage 2
    // starts from its added 20 kPa only (area 80), its reference area 80 / (1 - 0.378961 /
    // 0.636041) = 197.928016 and Uv 90.8131 %, U = 1 - (1 - Uv)(1 - Uh) = 94.6012 %.
    CStagedClay4 f;
    f.AddSlowDrains();
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    EXPECT_NEAR(s->m_dUh[0], 23.341252, 5e-7);
    EXPECT_NEAR(s->m_dUCombined[0], 82.5759, 5e-5); // Uv 77.2706 %
    ASSERT_EQ(s->OnNextStep([] { FAIL() << "82 % is complete at 60 %"; }), ENext::NextStage);
    ASSERT_EQ(f.Stage(*s, 50.0, 1), EStage::Computed);
    EXPECT_DOUBLE_EQ(f.app->m_dStageUeArea[1][0][0], 80.0);
    EXPECT_NEAR(f.app->m_dStageUeAreaRef[1][0], 197.928016, 5e-6);
    EXPECT_NEAR(f.Uv(2), 90.8131, 5e-5);
    EXPECT_NEAR(s->m_dUh[0], 41.234363, 5e-7);
    EXPECT_NEAR(s->m_dUCombined[0], 94.6012, 5e-5);
    EXPECT_NEAR(s->m_dScAtStageEnd[0], 0.601703, 5e-7);
}

TEST(StagedSession, RerunStepsBackOneStageOnly) {
    // After stage 2 the clay is short of a complete consolidation of 99.99 %: Next Step steps
    // back to stage 1's end (103 days); pressing again defines the rerun of stage 2 instead of
    // stepping back once more.
    CStagedClay4 f;
    f.AddSlowDrains();
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 0), EStage::Computed);
    s->OnNextStep([] {});
    ASSERT_EQ(f.Stage(*s, 50.0, 1), EStage::Computed);
    f.app->m_dUaveComplete = 99.99;
    int nShown = 0;
    EXPECT_EQ(s->OnNextStep([&] { ++nShown; }), ENext::Rerun);
    EXPECT_EQ(s->ResultStage(), 2);
    EXPECT_EQ(RerunStageCaption(s->m_nStageCount + 1), "Rerun Stage ( # 2 )");
    EXPECT_EQ(s->OnNextStep([&] { ++nShown; }), ENext::NextStage);
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(s->m_nStageCount, 1);
    EXPECT_DOUBLE_EQ(s->m_dElapsedDays, 103.0);
    EXPECT_EQ(s->m_nTopLoadLayer, 1);
    EXPECT_DOUBLE_EQ(s->m_dStageDaysEdit, 103.0);
    // The rerun has to add a layer; with one more it runs as stage 2 from 103 days on.
    EXPECT_EQ(f.Stage(*s, 50.0, 1, 200.0), EStage::Refused);
    ASSERT_EQ(f.Stage(*s, 60.0, 2, 200.0), EStage::Computed);
    EXPECT_EQ(s->m_nStageCount, 2);
    EXPECT_DOUBLE_EQ(s->m_dElapsedDays, 303.0);
    EXPECT_EQ(s->m_bRerun, 0);
    EXPECT_EQ(s->ResultStage(), 2);
    // Only the load added since the first calculation of stage 2 consolidates: 10 kPa x 4 m.
    EXPECT_DOUBLE_EQ(f.app->m_dStageUeArea[1][0][0], 40.0);
}

TEST(StagedSession, RefusedStageRecordsNothing) {
    struct CCase {
        const char* sName;
        std::function<void(CStagedClay4&, CStagedSession&)> setUp; // after a computed stage 1
        int nTopLayer;
        CCheckMessage expected;
    };
    auto none = [](CStagedClay4&, CStagedSession&) {};
    // Pore pressure far above the overburden just below 96.498 m: only the remainder point of
    // the last slice (96.49775 m) is reached by it.
    auto artesian = [](CStagedClay4& f, CStagedSession&) {
        f.stress.m_fnPorePressure = [](double z) { return z < 96.498 ? 1000.0 : 9.81 * (100 - z); };
    };
    auto unloading = [](CStagedClay4& f, CStagedSession&) {
        f.stress.m_fnDSz = [](double, double, double z) { return z < 97.0 ? -1000.0 : 30.0; };
    };
    const CCase cases[] = {
        {"more layers than the embankment", none, 3,
         NumberedMessage(CStagedMessage::LoadingLayersBeyondEmbankment)},
        {"fewer layers than stage 1", none, -1,
         NumberedMessage(CStagedMessage::TooFewLoadingLayers)},
        {"fewer layers than the previous stage",
         [](CStagedClay4& f, CStagedSession& s) {
             f.Stage(s, 30.0, 1);
             s.OnNextStep([] {});
         },
         0, NumberedMessage(CStagedMessage::FewerLayersThanPreviousStage)},
        {"no layer added with drains",
         [](CStagedClay4& f, CStagedSession& s) {
             f.AddDrains(1.0, 2.0, 1.0);
             f.app->m_dUaveComplete = 60.0;
             f.Stage(s, 30.0, 1);
             s.OnNextStep([] {});
         },
         1, NumberedMessage(CStagedMessage::NoLayerAddedWithDrains)},
        {"negative days", [](CStagedClay4&, CStagedSession& s) { s.m_dStageDaysEdit = -1.0; }, 0,
         NumberedMessage(CStagedMessage::StageDays)},
        {"consolidating lowest layer",
         [](CStagedClay4& f, CStagedSession&) { f.app->m_bLayerConsolidates[1] = 1; }, 0,
         NumberedMessage(CStagedMessage::LowestLayerConsolidates)},
        {"Cv of the stage not above 0",
         [](CStagedClay4& f, CStagedSession&) { f.app->m_dCv[0] = 0.0; }, 0, LayerCvMessage(1)},
        {"negative effective stress at the remainder point", artesian, 0,
         NumberedMessage(CSettlementMessage::NegativeEffectiveStress)},
        {"negative final stress", unloading, 0,
         NumberedMessage(CSettlementMessage::NegativeFinalStress)},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sName);
        CStagedClay4 f;
        auto s = f.Start();
        f.app->m_dStageLayerSc.fill(7.0);
        c.setUp(f, *s);
        const int nCount = s->m_nStageCount;
        const double dElapsed = s->m_dElapsedDays;
        const int bStageResults = s->m_bStageResults;
        const CResultState eResults = ResultState(*f.app, CResultKind::Staged);
        const auto layerSc = f.app->m_dStageLayerSc;
        const auto lists = s->m_nStageTopLayerList;
        f.ui.m_messages.clear();
        s->m_nTopLoadLayer = c.nTopLayer;
        if (c.expected != NumberedMessage(CStagedMessage::StageDays))
            s->m_dStageDaysEdit = 103.0;
        EXPECT_EQ(s->OnCalculateStage(), EStage::Refused);
        ASSERT_EQ(f.ui.m_messages.size(), 1u);
        EXPECT_EQ(f.ui.m_messages[0].sNumber, c.expected.m_sErrorNo);
        EXPECT_EQ(f.ui.m_messages[0].sText, c.expected.m_sWhatIsWrong);
        EXPECT_EQ(f.ui.m_messages[0].nCaptionCode, c.expected.m_nCaptionCode);
        EXPECT_TRUE(f.ui.m_warnings.empty());
        EXPECT_EQ(s->m_nStageCount, nCount);
        EXPECT_EQ(s->m_dElapsedDays, dElapsed);
        EXPECT_EQ(s->m_bStageResults, bStageResults);
        EXPECT_EQ(ResultState(*f.app, CResultKind::Staged), eResults);
        EXPECT_EQ(f.app->m_dStageLayerSc, layerSc);
        EXPECT_EQ(s->m_nStageTopLayerList, lists);
    }
}

TEST(StagedSession, FiftyStagesKeepTheLastEndAndOfferNoFurtherStage) {
    // Waiting stages of a day: one step of 0.1 day per interval, so the end of stage 50 is
    // 50 days.
    CStagedClay4 f;
    auto s = f.Start();
    for (int i = 0; i < kStagedResults; ++i) {
        ASSERT_EQ(f.Stage(*s, 30.0, 0, 1.0), EStage::Computed) << i;
        EXPECT_EQ(s->NextStepAvailable(), i + 1 < kStagedResults);
        if (i + 1 < kStagedResults) {
            ASSERT_EQ(s->OnNextStep([] {}), ENext::NextStage);
        }
    }
    EXPECT_DOUBLE_EQ(f.app->m_dStageEndDays[50][0], 50.0);
    EXPECT_DOUBLE_EQ(f.app->m_dStageEndDays[49][0], 49.0);
    EXPECT_EQ(s->OnNextStep([] {}), ENext::NoMoreStages);
    const double dReached = f.app->m_dStageSc[49][0];
    EXPECT_EQ(s->OnCalculateStage(), EStage::Refused);
    EXPECT_EQ(s->m_nStageCount, 50);
    EXPECT_EQ(f.app->m_dStageSc[49][0], dReached);
    EXPECT_TRUE(f.ui.m_messages.empty());
}

TEST(StagedSession, LoadingLayersStayWithinTheEmbankment) {
    // Three embankment layers: indices 0 to 2.
    CStagedClay4 f;
    auto s = f.Start();
    EXPECT_EQ(s->RemoveLoadingLayer(), NumberedMessage(CStagedMessage::TooFewLoadingLayers));
    EXPECT_EQ(s->m_nTopLoadLayer, 0);
    EXPECT_EQ(s->AddLoadingLayer(), std::nullopt);
    EXPECT_EQ(s->AddLoadingLayer(), std::nullopt);
    EXPECT_EQ(s->m_nTopLoadLayer, 2);
    EXPECT_EQ(s->AddLoadingLayer(), NumberedMessage(CStagedMessage::TooManyLoadingLayers));
    EXPECT_EQ(s->m_nTopLoadLayer, 2);
    EXPECT_EQ(s->RemoveLoadingLayer(), std::nullopt);
    EXPECT_EQ(s->m_nTopLoadLayer, 1);
}

TEST(StagedSession, ComputedStagesBecomeTheLoadingHistory) {
    CStagedClay4 f;
    f.app->m_nStages = 5;
    f.app->m_nStageLayers[2] = 2;
    auto s = f.Start();
    ASSERT_EQ(f.Stage(*s, 30.0, 1, 20.0), EStage::Computed);
    s->OnNextStep([] {});
    ASSERT_EQ(f.Stage(*s, 50.0, 2, 40.0), EStage::Computed);
    s->RecordLoadingHistory();
    EXPECT_EQ(f.app->m_nStages, 5); // never lowered
    EXPECT_EQ(f.app->m_nStageLayers[0], 1);
    EXPECT_EQ(f.app->m_nStageLayers[1], 2);
    EXPECT_EQ(f.app->m_nStageLayers[2], 2); // beyond the computed stages: as recorded
    EXPECT_EQ(f.app->m_dStageDays[0], 20.0);
    EXPECT_EQ(f.app->m_dStageDays[1], 40.0);

    DeleteLoadingHistory(*f.app);
    EXPECT_EQ(f.app->m_nStages, 0);
    for (std::size_t i = 0; i < kHistoryStages; ++i) {
        EXPECT_EQ(f.app->m_nStageLayers[i], 0);
        EXPECT_EQ(f.app->m_dStageDays[i], 365.0);
    }
}

TEST(StagedSession, OpeningTakesTheLoadingHistoryAndClearsEarlierResults) {
    CStagedClay4 f;
    f.app->m_nStageLayers[0] = 2;
    f.app->m_dStageDays[0] = 0.5; // below one day: 365
    f.app->m_dStageDays[1] = 40.0;
    f.app->m_dStageSc[3][0] = 1.0;
    f.app->m_dStageUe[3][0][5][7] = 1.0;
    auto s = f.Start();
    EXPECT_EQ(s->m_nTopLoadLayer, 2);
    EXPECT_EQ(s->m_dStageDaysEdit, 365.0);
    EXPECT_EQ(s->m_dStageDaysList[0], 365.0);
    EXPECT_EQ(f.app->m_dStageDays[0], 0.5); // the project's history is not rewritten
    EXPECT_EQ(s->m_dStageDaysList[1], 40.0);
    EXPECT_EQ(f.app->m_dStageSc[3][0], 0.0);
    EXPECT_EQ(f.app->m_dStageUe[3][0][5][7], 0.0);
    // Slider 91 gives 1 m slices.
    EXPECT_DOUBLE_EQ(s->m_dSliceThickness, 10.1 - 9.1);
}

} // namespace
