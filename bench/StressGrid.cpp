// Speed of the stress engine: a 50 x 50 stress grid under each kind of load at the default and
// at the highest accuracy, on 1, 2 and 8 threads, and the point-load kernel alone (ns per
// rectangle). The grid runs from the ground surface (100 m) 20 m down, from X 70 to 130 (along
// Y from -25 to 25 at X 100 in the Y-Z view).

#include "stress/core/KernelBatch.h"
#include "stress/core/StressRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum CLoad { kFooting, kTrapezoid2D, k3DCentral, k3DWhole };

std::unique_ptr<CVeldoApp> MakeProject(CLoad load) {
    auto app = std::make_unique<CVeldoApp>();
    app->m_nFoundLayers = 1;
    app->m_dFoundUnitWeight[0] = 20.0;
    app->m_dFoundPoisson[0] = 0.3;
    app->m_dFoundMergedX[0] = -100000.0;
    const double xs[] = {0.0, 50.0, 100.0, 150.0, 200.0};
    for (int i = 1; i < kFoundSlots; ++i)
        app->m_dFoundMergedX[i] = i <= 5 ? xs[i - 1] : 1.0e6 + i;
    for (int i = 0; i < kFoundSlots; ++i)
        app->m_dFoundZAtMergedX[0][i] = 100.0;
    app->m_dRefZ = 100.0;
    if (load == kFooting) {
        app->m_nGeometryType = 0;
        app->m_nFootings = 1;
        app->m_dFootingL[0] = 10.0;
        app->m_dFootingB[0] = 10.0;
        app->m_dFootingX[0] = 100.0;
        app->m_dFootingQ[0] = 100.0;
        return app;
    }
    // Trapezoid: toes 85 and 115, crest 95-105 at 105, γ 20.
    app->m_nGeometryType = load == kTrapezoid2D ? 1 : 2;
    app->m_nEmbankLayers = 1;
    app->m_dEmbankUnitWeight[0] = 20.0;
    app->m_dEmbX1[0] = 85.0;
    app->m_dEmbZ1[0] = 100.0;
    app->m_dEmbX2[0] = 115.0;
    app->m_dEmbZ2[0] = 100.0;
    app->m_nEmbPtsWork[0] = 2;
    app->m_nEmbMergedX = 2;
    const double crest[] = {95.0, 105.0};
    for (int i = 0; i < 2; ++i) {
        app->m_dEmbXWork[0][i] = app->m_dEmbMergedX[i] = crest[i];
        app->m_dEmbZWork[0][i] = app->m_dEmbZAtMergedX[0][i] = 105.0;
    }
    app->m_dEmbCrestLengthY = 20.0;
    app->m_dEmbEndSlopeAngle = 45.0;
    return app;
}

void StressGrid(benchmark::State& state) {
    const auto load = static_cast<CLoad>(state.range(0));
    const int nAccuracy = static_cast<int>(state.range(1));
    auto app = MakeProject(load);
    CStressRunInput in;
    in.nNodeMode = 3;
    in.nNodeCount = {5, 5, 50, 50};
    in.dNodeFromX = 70.0;
    in.dNodeToX = 130.0;
    in.dNodeFromZ = 100.0;
    in.dNodeToZ = 80.0;
    if (load == k3DWhole) {
        in.bRotated = true;
        in.dSectionX = 100.0;
        in.dFromY = -25.0;
        in.dToY = 25.0;
    }
    const CAccuracySettings a = AccuracyFromSliders({nAccuracy, nAccuracy, nAccuracy, 91});
    in.settings = {0, a.nIncX, a.nIncY, a.dTolerance};
    in.nThreads = static_cast<int>(state.range(2));
    for (auto _ : state) {
        const CStressRunResult r = RunStressAnalysis(*app, in, {});
        benchmark::DoNotOptimize(r.dComponentMax);
    }
}

void StressGridArgs(benchmark::internal::Benchmark* b) {
    for (int load : {kFooting, kTrapezoid2D, k3DCentral, k3DWhole})
        for (int accuracy : {0, 100})
            for (int threads : {1, 2, 8})
                b->Args({load, accuracy, threads});
    b->ArgNames({"load", "accuracy", "threads"})->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Iterations(1);
}
BENCHMARK(StressGrid)->Apply(StressGridArgs);

// One batch of four rectangles of the six-term kernel, reported per rectangle.
void PointLoadKernel(benchmark::State& state) {
    const CKernelStrip strip(1.3, 5.0, 0.4 / 3.0);
    CLaneVector b{0.1, 0.35, 0.6, 0.85};
    const CLaneVector p{1.0, 1.0, 1.0, 1.0};
    CKernelTerms t;
    for (auto _ : state) {
        EvaluateKernelBatch(strip, b, p, t, true);
        benchmark::DoNotOptimize(t);
        for (double& v : b)
            v += 1e-9;
    }
    state.SetItemsProcessed(state.iterations() * kKernelLanes);
}
BENCHMARK(PointLoadKernel);

} // namespace
