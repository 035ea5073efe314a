// Speed of the time-rate engine: the finite-difference step alone (updates per second), a
// whole run whose target degree makes the period grow pass after pass, and all that the
// time-rate dialog's Calculate computes, on the real stress engine.

#include "app/core/AccuracySliders.h"
#include "app/core/RunInterface.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/StressSource.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/TimeRateRun.h"
#include "support/ProjectBuilder.h"
#include "support/StressTestModels.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Flat layers under water at the ground, a uniform initial excess pressure of 50 kPa.
class CUniformPressure : public CStressSource {
public:
    explicit CUniformPressure(double dGround) : m_dGround(dGround) {}
    CStressValues FootingStressAt(double, double, double z, int, int, int, double) const override {
        return At(z);
    }
    CStressValues EmbankmentStressAt(double, double, double z, int, int, int,
                                     double) const override {
        return At(z);
    }
    CStressValues EmbankmentStressForSettlement(double, double, double z, int, int, int, double,
                                                int) const override {
        return At(z);
    }
    CStressValues InitialStressAt(double, double, double z, int, int, int, double) const override {
        return At(z);
    }
    double GetBoundaryElevation(double, int) const override { return m_dGround; }

private:
    CStressValues At(double z) const {
        CStressValues v{};
        v[kStressDSz] = 50.0;
        v[kStressOverburden] = 18.0 * (m_dGround - z);
        v[kStressPorePressure] = 9.81 * (m_dGround - z);
        return v;
    }
    double m_dGround;
};

class CSilentRun : public CRunInterface {
public:
    void SetProgressText(const std::string&) override {}
    bool ContinueAfterWarning(const std::string&, const std::string&) override { return false; }
    void ShowPolicingMessage(const std::string& sText, const std::string&, int) override {
        throw std::runtime_error(sText);
    }
};

// One time step of a layer of the most points a profile gets.
void BM_TimeStep(benchmark::State& state) {
    const int n = 397;
    std::vector<double> a(kDepthPoints, 0.0), b(kDepthPoints, 0.0);
    std::fill(a.begin(), a.begin() + n, 50.0);
    for (auto _ : state) {
        AdvanceTimeStep(a, b, n, FdCoefficient(static_cast<int>(state.range(0))), 0, false);
        a.swap(b);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["updates/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimeStep)->Arg(0)->Arg(1);

// The project of the runs below: a 2D section whose ground is at 100 m, over the layers whose
// bottoms are given (m), each consolidating but the last; no drains, scheme c = 1/2.
std::unique_ptr<CVeldoApp> MakeLayers(std::initializer_list<double> bottoms) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nUnits = 0;
    app->m_nGeometryType = 1;
    app->m_nFoundLayers = static_cast<int>(bottoms.size()) + 1;
    app->m_dFoundMergedX[0] = -100000.0;
    app->m_dFoundMergedX[1] = 0.0;
    app->m_dFoundMergedX[2] = 200.0;
    std::size_t j = 0;
    for (std::size_t i = 0; i < 3; ++i)
        app->m_dFoundZAtMergedX[0][i] = 100.0;
    for (const double dBottom : bottoms) {
        ++j;
        for (std::size_t i = 0; i < 3; ++i)
            app->m_dFoundZAtMergedX[j][i] = dBottom;
        app->m_bLayerConsolidates[j - 1] = 1;
    }
    app->m_bLayerConsolidates[j] = 0;
    app->m_nConsolLayerModel = 0;
    app->m_bCvVaries = 0;
    app->m_nFdScheme = 0;
    app->m_bCalcPvd = 0;
    return app;
}

// One run from dDays with the target of the benchmark's argument (in tenths of a per cent).
void RunToTarget(benchmark::State& state, CVeldoApp& app, double dDays) {
    CUniformPressure stress(100.0);
    CSilentRun ui;
    double dPeriod = 0.0;
    double dU = 0.0;
    int nSteps = 0;
    for (auto _ : state) {
        CTimeRateRun run(app, stress, ui);
        run.m_dFromX = 100.0;
        run.m_dDays = dDays;
        run.m_dUTarget = static_cast<double>(state.range(0)) / 10.0;
        run.m_nUe0Radio = 1;
        run.LocatePoint();
        if (run.ComputeTimeRateAtPoint(run.PointX(), run.PointY()) !=
            CTimeRateRun::EOutcome::Completed)
            state.SkipWithError("the run did not complete");
        dPeriod = run.m_dPeriod;
        dU = run.m_dUMin;
        nSteps = app.m_nTimeIterations[0][0];
    }
    state.counters["days"] = dPeriod;
    state.counters["U"] = dU;
    state.counters["steps"] = nSteps;
}

// A 10 m clay layer drained at its top only, Cv 0.01 m2/day, starting from 100 days, run until
// 95 % is reached, after 11,402 days, the 477th period of the search.
void BM_TimeRateTarget95(benchmark::State& state) {
    auto app = MakeLayers({90.0});
    app->m_dCv[0] = 0.01;
    app->m_nDrainage[0] = 1;
    RunToTarget(state, *app, 100.0);
}
BENCHMARK(BM_TimeRateTarget95)->Arg(950)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 4 m clay of 100 to 96 m as one inhomogeneous layer of two sub-layers of Cv 0.02 m2/day,
// drained at its top only, from the 100 days and to the targets of the time-rate dialog: its
// fine grid (4/395 m, a step of 0.00256 days) makes every pass long. 100 % is reached when the
// last value has been clipped, after 5,854 days, the 410th period.
void BM_TimeRateTargetSubLayers(benchmark::State& state) {
    auto app = MakeLayers({96.0});
    app->m_nConsolLayerModel = 1;
    app->m_nSubLayerCount[0] = 2;
    app->m_nSubLayerPercent[0][0] = 50;
    app->m_nSubLayerPercent[0][1] = 50;
    app->m_nDrainage[0] = 1;
    RunToTarget(state, *app, 100.0);
}
BENCHMARK(BM_TimeRateTargetSubLayers)
    ->Arg(500)
    ->Arg(900)
    ->Arg(999)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Ground at 100 m, a 5 m clay (γ 20, Cc 0.4, Cr 0.04, e0 1.1) over sand, water at 99 m, under
// the 5 m trapezoidal fill of the stress tests (toes 85 and 115, crest 95 to 105, γ 20); the
// clay is one inhomogeneous layer, its top 40 % of Cv 0.02 m2/day and the rest of Cv 0.05,
// drained at its top only; scheme c = 1/2.
std::unique_ptr<CVeldoApp> MakeDialogCase() {
    auto app = MakeFlatModel();
    SetTrapezoid(*app);
    CVeldoApp& a = *app;
    CProjectBuilder(a)
        .FoundationLayers(2)
        .UnitWeight(1, 20.0)
        .FlatTop(1, 95.0)
        .Phreatic(99.0, 9.81)
        .Consolidates(0)
        .Consolidates(1, false)
        .SubLayers(0, {40, 60});
    for (std::size_t s = 0; s < 2; ++s) {
        a.m_nSubLayerOverConsolidated[0][s] = 0;
        a.m_dSubLayerCc[0][s] = 0.4;
        a.m_dSubLayerCr[0][s] = 0.04;
        a.m_dSubLayerE0[0][s] = 1.1;
        a.m_dSubLayerOcr[0][s] = 1.0;
    }
    a.m_dSubLayerCv[0][0] = 0.02;
    a.m_dSubLayerCv[0][1] = 0.05;
    a.m_nDrainage[0] = 1;
    a.m_bCvVaries = 0;
    a.m_nFdScheme = 0;
    a.m_bCalcPvd = 0;
    return app;
}

// All that the time-rate dialog computes when Calculate is pressed on the case above at X 100,
// with the pressures of the load, from 50 days to the target of the argument (in tenths of a
// per cent), in a dialog just opened: the depth profile from the stress engine, the search for
// the period, the isochrones, areas and strengths of the period reached, the degrees and
// settlements there. The stress engine integrates with the settings the settlement dialog hands
// the time-rate dialog, those of the project's accuracy sliders. CPU time counts every thread of
// the process; run it under taskset to see one core.
void BM_TimeRateDialogCalculate(benchmark::State& state) {
    auto app = MakeDialogCase();
    const CEngineStressSource stress(*app);
    const CAccuracySettings accuracy = AccuracyFromSliders(app->m_nAccuracy);
    CSilentRun ui;
    CTimeRateRun::CCalculation calculation;
    double dPeriod = 0.0;
    for (auto _ : state) {
        CTimeRateRun run(*app, stress, ui);
        run.m_nIncrements1 = accuracy.nIncX;
        run.m_nIncrements2 = accuracy.nIncY;
        run.m_dTolerance = accuracy.dTolerance;
        run.m_dFromX = 100.0;
        run.m_dDays = 50.0;
        run.m_dUTarget = static_cast<double>(state.range(0)) / 10.0;
        run.m_nUe0Radio = 0;
        run.LocatePoint();
        calculation = run.Calculate(run.PointX(), run.PointY());
        dPeriod = run.m_dPeriod;
    }
    if (calculation.eOutcome != CTimeRateRun::EOutcome::Completed || !calculation.bDegrees)
        state.SkipWithError("the calculation did not complete");
    state.counters["days"] = dPeriod;
}
BENCHMARK(BM_TimeRateDialogCalculate)
    ->Arg(500)
    ->Arg(900)
    ->Arg(999)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
