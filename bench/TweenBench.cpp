#include <benchmark/benchmark.h>

#include "engine/content/Registry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

/// A whole frame of a world that holds nothing else, so every pass over the tweens is counted.
void UpdateAThousandTweens(benchmark::State& state) {
    HeadlessHost host;
    const Registry registry;
    World world(host, registry, 1);
    for (int i = 0; i < 1000; ++i) {
        Transform& fish = Object::Create("Fish").transform();
        TweenPosition(fish, fish, Vector3(i, 0, 10), 1 + static_cast<float>(i % 7))
            .SetLoops(kLoopForever, LoopType::Yoyo);
    }
    for ([[maybe_unused]] auto _ : state) {
        world.RunFrame(1.0f / 60);
    }
}
BENCHMARK(UpdateAThousandTweens)->Name("tweens_1000_update")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
