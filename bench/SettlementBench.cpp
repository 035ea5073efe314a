// The settlement engines on a 50-node section over 30 m of consolidating clay under a 2D
// embankment, on the real stress engine: the consolidation run at the default accuracy (ΔZ 1.0)
// with the finest slices (ΔZ 0.1) and at maximum accuracy (all sliders at 100, ΔZ 0.1), and the
// immediate settlement down to Hi -100 m; and one node whose consolidating lowest layer is walked
// 10 km deep. Counters: stress calls per node and per second.
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/StressSource.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

// Forwards both embankment stress calls to the real engine unchanged and counts each one, so
// Report can turn the total into calls per node; the footing and initial-stress entries it
// inherits are not counted.
class CCountingSource : public CEngineStressSource {
public:
    using CEngineStressSource::CEngineStressSource;
    // Mutable so the const overrides can bump it, atomic so increments from more than one thread
    // are not lost; it is never reset, so it holds the total over every iteration of the benchmark
    // loop.
    mutable std::atomic<long> m_nCalls{0};

    CStressValues EmbankmentStressAt(double x, double y, double z, int nAlongY, int n1, int n2,
                                     double dTol) const override {
        ++m_nCalls;
        return CEngineStressSource::EmbankmentStressAt(x, y, z, nAlongY, n1, n2, dTol);
    }
    CStressValues EmbankmentStressForSettlement(double x, double y, double z, int nAlongY, int n1,
                                                int n2, double dTol, int nLayers) const override {
        ++m_nCalls;
        return CEngineStressSource::EmbankmentStressForSettlement(x, y, z, nAlongY, n1, n2, dTol,
                                                                  nLayers);
    }
};

// Accepts every warning and drops all text, so a run neither waits for an answer nor stops at a
// warning.
class CSilentUi : public CRunInterface {
public:
    void SetProgressText(const std::string&) override {}
    bool ContinueAfterWarning(const std::string&, const std::string&) override { return true; }
    void ShowPolicingMessage(const std::string&, const std::string&, int) override {}
};

// Ground 100, clay 100-70 (γ 17, N.C., Cc 0.4, e0 1.1), sand below; water at 99; a 5 m fill
// (γ 20) with toes 70 and 130 and its crest from 85 to 115.
std::unique_ptr<CVeldoApp> MakeSection() {
    auto app = std::make_unique<CVeldoApp>();
    CVeldoApp& a = *app;
    a.m_nGeometryType = 1;
    a.m_nFoundLayers = 2;
    const double gamma[] = {17.0, 20.0};
    const double tops[] = {100.0, 70.0};
    for (int b = 0; b < 2; ++b) {
        a.m_dFoundUnitWeight[b] = gamma[b];
        a.m_dFoundPoisson[b] = 0.35;
        a.m_dYoungModulus[b] = 8000.0;
        // Each boundary is flat: layer 0's top at 100 and layer 1's at 70 at every merged-X slot.
        a.m_dFoundZAtMergedX[b].fill(tops[b]);
    }
    a.m_nFoundMergedX = 2;
    a.m_dFoundMergedX[0] = -100000.0;
    // Slots 1 and 2 get -1000 and 1000; every later slot gets 1e6 + i (slot 3 is 1000003), so the
    // abscissae keep rising past the ones in use.
    for (int i = 1; i < kFoundSlots; ++i)
        a.m_dFoundMergedX[i] = i <= 2 ? -1000.0 + 2000.0 * (i - 1) : 1.0e6 + i;
    a.m_bWaterPresent = 1;
    a.m_nWaterMode = 0;
    a.m_dWaterZAtMergedX.fill(99.0);
    a.m_dGammaWater = 9.81;
    // Only the clay consolidates here; DeepLowestLayer turns the sand on as well.
    a.m_bLayerConsolidates[0] = 1;
    a.m_bLayerConsolidates[1] = 0;
    a.m_bLayerOverConsolidated[0] = 0;
    a.m_dCc[0] = 0.4;
    a.m_dCr[0] = 0.04;
    a.m_dE0[0] = 1.1;
    a.m_nConsolLayerModel = 0;
    a.m_dRefX = 100.0;
    a.m_dRefZ = 100.0;
    a.m_nEmbankLayers = 1;
    a.m_dEmbankUnitWeight[0] = 20.0;
    a.m_dEmbX1[0] = 70.0;
    a.m_dEmbX2[0] = 130.0;
    a.m_dEmbZ1[0] = a.m_dEmbZ2[0] = 100.0;
    const double xs[] = {85.0, 115.0};
    for (int k = 0; k < 2; ++k) {
        // The crest points go into both the working and the merged arrays at 105, 5 m above the
        // ground at 100, so the two copies agree.
        a.m_dEmbXWork[0][k] = a.m_dEmbMergedX[k] = xs[k];
        a.m_dEmbZWork[0][k] = a.m_dEmbZAtMergedX[0][k] = 105.0;
    }
    a.m_nEmbPtsWork[0] = 2;
    a.m_nEmbMergedX = 2;
    a.m_dElasticHi = -100.0;
    return app;
}

// Sliders {0,0,0,91} give 20 x 20 increments, a tolerance of 1e-6 (k = trunc(6) = 6) and ΔZ
// min(10.1 - 9.1, 10) = 1.0 m; {100,100,100,100} give 100 increments each, k = 14 clamped to 13,
// so 1e-13, and ΔZ 0.1 m. The nodes span 60 to 140, 10 m past each toe.
CSettlementSection Section(const CFixedArray<int, 4>& sliders) {
    const CAccuracySettings accuracy = AccuracyFromSliders(sliders);
    CSettlementSection s;
    s.dFrom = 60.0;
    s.dTo = 140.0;
    s.nNodes = 50;
    s.nIncrements1 = accuracy.nIncX;
    s.nIncrements2 = accuracy.nIncY;
    s.dTolerance = accuracy.dTolerance;
    s.dSliceThickness = accuracy.dSubLayerDZ;
    return s;
}

void Report(benchmark::State& state, long nCalls, int nNodes) {
    // Calls per node per run: 1000 calls over 2 iterations and 50 nodes give 10.
    state.counters["calls_per_node"] =
        static_cast<double>(nCalls) / static_cast<double>(state.iterations()) / nNodes;
    // kIsRate makes the library divide the total by the measured time.
    state.counters["calls_per_s"] =
        benchmark::Counter(static_cast<double>(nCalls), benchmark::Counter::kIsRate);
}

// The app, source and counter outlive the loop; each iteration builds a fresh run on the same app,
// which overwrites the node results, and node 25 is read so the run's work is kept.
void Consolidation(benchmark::State& state, CFixedArray<int, 4> sliders) {
    auto app = MakeSection();
    const CCountingSource stress(*app);
    CSilentUi ui;
    const CSettlementSection section = Section(sliders);
    for (auto _ : state) {
        CConsolidationRun(*app, stress, ui).Run(section);
        benchmark::DoNotOptimize(app->m_dNodeSc[25]);
    }
    Report(state, stress.m_nCalls, section.nNodes);
}

// A consolidating lowest layer (the sand) walked 10 km deep at ΔZ 0.1, at one node.
void DeepLowestLayer(benchmark::State& state) {
    auto app = MakeSection();
    // The sand (layer 1) is made consolidating with its own Cc, Cr and e0; slider 100 then sets
    // the walk's ΔZ to 0.1.
    app->m_bLayerConsolidates[1] = 1;
    app->m_dCc[1] = 0.05;
    app->m_dCr[1] = 0.005;
    app->m_dE0[1] = 0.6;
    const CCountingSource stress(*app);
    CSilentUi ui;
    CSettlementSection section = Section(CFixedArray<int, 4>{0, 0, 0, 100});
    section.nNodes = 1;
    // dFrom equal to dTo collapses the section to the one abscissa X 100, midway between the toes
    // at 70 and 130.
    section.dFrom = section.dTo = 100.0;
    for (auto _ : state) {
        CConsolidationRun(*app, stress, ui).Run(section);
        benchmark::DoNotOptimize(app->m_dNodeSc[0]);
    }
    Report(state, stress.m_nCalls, section.nNodes);
}

void Immediate(benchmark::State& state) {
    auto app = MakeSection();
    const CCountingSource stress(*app);
    CSilentUi ui;
    // Unlike the consolidation cases, the accuracy comes from the project's own stored sliders.
    const CSettlementSection section = Section(app->m_nAccuracy);
    for (auto _ : state) {
        CImmediateSettlementRun(*app, stress, ui).Run(section);
        benchmark::DoNotOptimize(app->m_dElasticLayerSettlement[25][0]);
    }
    Report(state, stress.m_nCalls, section.nNodes);
}

} // namespace

// Only this case lets the library choose the iteration count; real time also counts work the run
// does on other threads.
BENCHMARK_CAPTURE(Consolidation, DefaultAccuracy, CFixedArray<int, 4>{0, 0, 0, 91})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Consolidation, FinestSlices, CFixedArray<int, 4>{0, 0, 0, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(Consolidation, MaximumAccuracy, CFixedArray<int, 4>{100, 100, 100, 100})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(DeepLowestLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Immediate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
