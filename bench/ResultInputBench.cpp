// The fingerprint of the input a kind of result reads, taken whenever results are shown, used or
// printed (an idle update of the main window asks for several every half second). The arrays of
// layer data are hashed whole, whatever the layer count; the point lists over the slots the runs
// read. Counter: fingerprints per second.
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_InputFingerprint(benchmark::State& state) {
    const auto app = std::make_unique<CVeldoApp>();
    const auto eKind = static_cast<CResultKind>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(InputFingerprint(*app, eKind, StoredRunSettings(*app, eKind)));
    state.counters["fingerprints/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The section alone (a stress run), and the section with the consolidation data and what marches
// the pore pressure in time (a time rate).
BENCHMARK(BM_InputFingerprint)
    ->Arg(static_cast<int>(CResultKind::Stress))
    ->Arg(static_cast<int>(CResultKind::TimeRate))
    ->Unit(benchmark::kMicrosecond);

} // namespace
