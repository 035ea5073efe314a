// Speed of the stress engine: a 50 x 50 stress grid under each kind of load at the default and
// at the highest accuracy, on 1, 2 and 8 threads, and the point-load kernel alone (ns per
// rectangle). The grid runs from the ground surface (100 m) 20 m down, from X 70 to 130 (along
// Y from -25 to 25 at X 100 in the Y-Z view).

#include "stress/core/KernelBatch.h"
#include "stress/core/StressRun.h"

// The projects of the stress tests: one soil under flat ground at 100 m, a 10 m x 10 m footing
// of 100 kPa, the 30 m trapezoid 5 m high and its approximate 3D form (crest 20 m, 45 degrees).
#include "support/StressTestModels.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

enum CLoad { kFooting, kTrapezoid2D, k3DCentral, k3DWhole };

std::unique_ptr<CVeldoApp> MakeProject(CLoad load) {
    auto app = MakeFlatModel();
    if (load == kFooting)
        AddFooting(*app, 10.0, 10.0, 100.0, 0.0, 100.0);
    else if (load == kTrapezoid2D)
        SetTrapezoid(*app);
    else
        SetApproximate3D(*app);
    return app;
}

// The 50 x 50 grid of the benchmark at the accuracy of all four sliders at nAccuracy.
CStressRunInput GridInput(CLoad load, int nAccuracy) {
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
    return in;
}

void StressGrid(benchmark::State& state) {
    const auto load = static_cast<CLoad>(state.range(0));
    auto app = MakeProject(load);
    CStressRunInput in = GridInput(load, static_cast<int>(state.range(1)));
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

// The embankment grids of the X-Z view integrated for dσz alone, as the settlement runs ask for
// it, on one thread: what the full stress state costs beyond it.
void SettlementStressGrid(benchmark::State& state) {
    const auto load = static_cast<CLoad>(state.range(0));
    auto app = MakeProject(load);
    const CStressRunInput in = GridInput(load, static_cast<int>(state.range(1)));
    const std::vector<CStressNode> nodes = PlaceStressNodes(in);
    for (auto _ : state) {
        double dSum = 0.0;
        for (const CStressNode& node : nodes)
            dSum += EmbankmentSettlementStress(*app, node.dX, node.dY, node.dZ, in.settings,
                                               app->m_nEmbankLayers)
                        .dSz;
        benchmark::DoNotOptimize(dSum);
    }
}
BENCHMARK(SettlementStressGrid)
    ->ArgsProduct({{kTrapezoid2D, k3DCentral}, {0, 100}})
    ->ArgNames({"load", "accuracy"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Blocks of 64 rectangles of the kernel, all six terms (all:1) or dσz alone as the settlement
// runs take it (all:0), reported per rectangle.
void PointLoadKernel(benchmark::State& state) {
    const bool bAll = state.range(0) != 0;
    const CKernelStrip strip(1.3, 5.0, 0.4 / 3.0);
    double b[64], p[64];
    for (int i = 0; i < 64; ++i) {
        b[i] = 0.25 * i;
        p[i] = 1.0;
    }
    CKernelLanes sums;
    for (auto _ : state) {
        AccumulateKernelBlock(strip, b, p, 16, sums, bAll);
        benchmark::DoNotOptimize(sums);
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(PointLoadKernel)->ArgName("all")->Arg(1)->Arg(0);

} // namespace
