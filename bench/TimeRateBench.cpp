// Speed of the time-rate engine: the finite-difference step alone (updates per second), and a
// whole run whose target degree makes the period grow pass after pass.

#include "app/core/RunInterface.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/StressSource.h"
#include "staged/core/ConsolidationGrid.h"
#include "staged/core/TimeRateRun.h"

#include <benchmark/benchmark.h>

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

// A 10 m clay layer drained at its top only, Cv 0.01 m2/day, starting from 100 days, run until
// 95 % is reached (about 11,300 days, 475 passes). Every pass starts again from t0, its intervals
// cut to end at their tabulated times: about 2.3e8 point updates.
void BM_TimeRateTarget95(benchmark::State& state) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nUnits = 0;
    app->m_nGeometryType = 1;
    app->m_nFoundLayers = 2;
    app->m_dFoundMergedX[0] = -100000.0;
    app->m_dFoundMergedX[1] = 0.0;
    app->m_dFoundMergedX[2] = 200.0;
    for (std::size_t i = 0; i < 3; ++i) {
        app->m_dFoundZAtMergedX[0][i] = 100.0;
        app->m_dFoundZAtMergedX[1][i] = 90.0;
    }
    app->m_nConsolLayerModel = 0;
    app->m_bCvVaries = 0;
    app->m_nFdScheme = 0;
    app->m_bLayerConsolidates[0] = 1;
    app->m_bLayerConsolidates[1] = 0;
    app->m_dCv[0] = 0.01;
    app->m_nDrainage[0] = 1;
    app->m_bCalcPvd = 0;
    CUniformPressure stress(100.0);
    CSilentRun ui;
    double dDays = 0.0;
    double dU = 0.0;
    for (auto _ : state) {
        CTimeRateRun run(*app, stress, ui);
        run.m_dFromX = 100.0;
        run.m_dDays = 100.0;
        run.m_dUTarget = 95.0;
        run.m_nUe0Radio = 1;
        run.LocatePoint();
        if (run.ComputeTimeRateAtPoint(run.PointX(), run.PointY()) !=
            CTimeRateRun::EOutcome::Completed)
            state.SkipWithError("the run did not complete");
        dDays = run.m_dDaysAssessed;
        dU = run.m_dUMin;
    }
    state.counters["days"] = dDays;
    state.counters["U"] = dU;
}
BENCHMARK(BM_TimeRateTarget95)->Unit(benchmark::kMillisecond);

} // namespace
