/*
 * Times whole frames drawn offscreen, once for a crowded level and once for the menu. Both
 * benchmarks build a host, give it a renderer, make a World from it, load a scene and run ten
 * untimed frames, so the timed loop holds nothing but RunFrame. The level's scene is text
 * generated here, and its shoal is counted before timing starts. After the loop the renderer's
 * counts are published as counters beside the time.
 */
#include <benchmark/benchmark.h>

#include "app/GameRegistry.h"
#include "art/fish/FishModel.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/gl/OffscreenRenderer.h"

namespace engine {
namespace {

// Taken as the number of fishes already in the showcase scene: CrowdedLagoon adds just the 28 that
// are missing from 40.
constexpr int kShowcaseFishes = 12;
constexpr int kFishes = 40;
constexpr float kFrameTime = 1.0f / 60;

/// The showcase with a mixed shoal added, all of it in view.
std::string CrowdedLagoon() {
    constexpr std::array kSpecies{"sprat", "zip", "sprat", "chomper", "squirt", "prickle", "sprat"};
    std::string scene = "extends: scenes/showcase\nchildren:\n";
    // The extras stand on a grid two units apart: x cycles through -3, -1, 1 and 3, and z rises by
    // 2 after every fourth fish, from -7 to 5. Fish 5 is a prickle at (-1, 1, -5), turned by 235
    // degrees.
    for (int i = 0; i < kFishes - kShowcaseFishes; ++i) {
        scene += fmt::format(
            "  Extra{}: {{extends: templates/scenery/fish, position: [{}, 1, {}], rotation: [0, {}, 0],\n"
            "    components: {{FishModel: {{species: models/fishes/{}}}}}}}\n",
            i, i % 4 * 2 - 3, i / 4 * 2 - 7, i * 47, kSpecies[i % kSpecies.size()]);
    }
    return scene;
}

std::ptrdiff_t FishesInView(const World& world) {
    const auto fishes = world.scenes().sceneStage().GetComponentsInChildren<minnow::FishModel>();
    return std::ranges::count_if(fishes, [](const Ref<minnow::FishModel>& fish) {
        // Tests the fish's origin alone, so one that is half over the edge may still count.
        return Rect{{0, 0}, {1, 1}}.Contains(
            Camera::main()->WorldToViewportPoint(fish->transform().position()));
    });
}

/// From the scene to the last pixel, on a 540 by 960 screen.
void DrawLevelFrame(benchmark::State& state) {
    HeadlessHost host;
    OffscreenRenderer renderer(host.contentFolder, Multisampling::OnGpu);
    host.devices.renderer = &renderer;
    // Declared last and so destroyed first, while the host and renderer it was given still exist.
    World world(host, minnow::GameRegistry(), 1);
    world.assets().AddText("scenes/crowded_lagoon", CrowdedLagoon());
    world.scenes().LoadNow("crowded_lagoon");
    // The first frames loft the meshes and compile the shaders.
    for (int frame = 0; frame < 10; ++frame) {
        world.RunFrame(kFrameTime);
    }
    // A smaller shoal would make the timings incomparable, so the run ends as an error before the
    // timed loop.
    if (FishesInView(world) < kFishes) {
        state.SkipWithError("the showcase has changed: fewer than 40 fishes are in view");
        return;
    }

    for ([[maybe_unused]] auto iteration : state) {
        world.RunFrame(kFrameTime);
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.counts().calls);
    state.counters["draw_triangles"] = static_cast<double>(renderer.counts().triangles);
}

/// The menu as it first opens, on its level card: the card's live picture is drawn anew in every frame.
void DrawMenuFrame(benchmark::State& state) {
    HeadlessHost host;
    OffscreenRenderer renderer(host.contentFolder, Multisampling::OnGpu);
    host.devices.renderer = &renderer;
    World world(host, minnow::GameRegistry(), 1);
    world.scenes().LoadNow("menu");
    for (int frame = 0; frame < 10; ++frame) {
        world.RunFrame(kFrameTime);
    }
    for ([[maybe_unused]] auto iteration : state) {
        world.RunFrame(kFrameTime);
    }
    state.counters["menu_draw_calls"] = static_cast<double>(renderer.counts().calls);
    state.counters["menu_draw_triangles"] = static_cast<double>(renderer.counts().triangles);
}

BENCHMARK(DrawLevelFrame)->Name("draw_level_frame")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(DrawMenuFrame)->Name("draw_menu_frame")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace engine
