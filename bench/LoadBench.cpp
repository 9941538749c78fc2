#include <benchmark/benchmark.h>

#include "app/GameRegistry.h"
#include "engine/content/Assets.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/gl/OffscreenRenderer.h"

namespace engine {
namespace {

constexpr float kFrameTime = 1.0f / 60;

/// From the start-up scene to the end of a level's first frame, with none of its files read before.
void LevelLoad(benchmark::State& state) {
    HeadlessHost host;
    std::optional<World> world;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        world.emplace(host, minnow::GameRegistry(), 1).Start();
        state.ResumeTiming();

        world->scenes().LoadNow("lagoon");
        world->RunFrame(kFrameTime);
    }
}

/// From nothing, not even a graphics context, to the last pixel of the loading screen. Once, as the
/// driver keeps what it has compiled.
void StartToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        HeadlessHost host;
        OffscreenRenderer renderer(host.contentFolder, Multisampling::OnGpu);
        host.devices.renderer = &renderer;
        World world(host, minnow::GameRegistry(), 1);
        world.Start();
        world.RunFrame(kFrameTime);
    }
}

BENCHMARK(LevelLoad)->Name("level_load")->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstFrame)
    ->Name("start_to_first_frame")
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
