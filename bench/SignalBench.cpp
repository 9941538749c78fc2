/*
 * Times one dispatch of a float signal to four listeners, each of which adds the amount to its own
 * running total.
 */
#include <array>

#include <benchmark/benchmark.h>

#include "core/signals/TheSignal.h"

namespace minnow {
namespace {

struct Tally : Referable {
    void Add(float amount) { total += amount; }

    float total = 0;
};

void DispatchToFourListeners(benchmark::State& state) {
    TheSignal<float> signal;
    std::array<Tally, 4> listeners;
    for (Tally& listener : listeners) {
        signal.On(listener, &Tally::Add);
    }
    for ([[maybe_unused]] auto _ : state) {
        signal.Dispatch(1);
    }
    // Marks the totals as used, so that the additions cannot be optimised away.
    benchmark::DoNotOptimize(listeners);
}
BENCHMARK(DispatchToFourListeners)->Name("signal_4_listeners")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace minnow
