/*
 * Visits levels one after another and prints the memory in use after each, so that growth from
 * load to load can be seen. Each round skips to a level, lets a fresh Gamer play it, then returns
 * to the menu, where the measurement is taken.
 */
#include "playtest/LevelTour.h"

#include "core/scenes/SceneConfig.h"
#include "engine/scene/MemoryUse.h"
#include "flow/levels/progress/LevelManager.h"
#include "playtest/Console.h"
#include "playtest/bots/Gamer.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace minnow {
namespace {

constexpr double kVisitTime = 20;  // seconds: enough for kills, coins and an upgrade

// AddressSanitizer brings its own allocator, so in such a build the figure comes from there.
std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return MemoryUse::MeasureHeap().heapInUse;
#endif
}

std::vector<std::string> LevelScenes() {
    const LevelManager& levels = *LevelManager::instance();
    std::vector<std::string> scenes;
    for (const auto& configs : {levels.mainLevelConfigs(), levels.loopLevelConfigs()}) {
        for (const Ref<LevelConfig>& level : configs) {
            scenes.push_back(level->sceneConfig->sceneName);
        }
    }
    return scenes;
}

}  // namespace

bool TourLevels(const Options& options) {
    Console console(options);
    console.PowerOn();
    const std::vector<std::string> scenes =
        options.scene.empty() ? LevelScenes() : std::vector{options.scene};
    for (int load = 0; load < options.loads; ++load) {
        // Wraps round when there are more loads than scenes: with 3 scenes, load 4 visits scene 1
        // again.
        const std::string& scene = scenes[load % scenes.size()];
        console.SkipTo(scene);
        console.StepAndCompose();
        Gamer gamer(console.host, true, options.seed);
        for (const double end = console.seconds() + kVisitTime; console.seconds() < end;) {
            gamer.Act(console.seconds());
            console.Step();
        }
        // No two visits to a level have the same fishes, but the menu is always the same size.
        console.SkipTo("menu");
        console.StepAndCompose();
        fmt::print("load {{\"scene\": \"{}\", \"bytes\": {}}}\n", scene, BytesInUse());
    }
    console.PowerOff();
    // Read after PowerOff, so errors logged while quitting count too.
    return console.errors() == 0;
}

}  // namespace minnow
