/*
 * Hands Play a factory that makes a started World from a Host, and a test of whether the default
 * save file holds progress.
 */
#include <random>

#include "app/GameRegistry.h"
#include "core/saves/SavePaths.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "engine/storage/Saves.h"
#include "flow/levels/progress/LevelManager.h"
#include "platform/Play.h"

namespace {

// A level won, or a talent drawn: what a player would be sorry to lose.
bool HoldsProgress() {
    using minnow::LevelManager;
    engine::SaveFile& game = engine::Saves().File(minnow::SavePaths::gameDefaultFile);
    // Any of the three marks is enough: a level with completed false but completedCount 1 still
    // counts as won.
    const auto won = [&](const char* key) {
        const auto levels = game.Read<std::vector<LevelManager::LevelSave>>(key);
        return std::any_of(levels.begin(), levels.end(), [](const LevelManager::LevelSave& level) {
            return level.completed || level.completedCount > 0 || level.loopCount > 0;
        });
    };
    return won("CompleteLevels") || won("CompleteLevels_Loop") || game.Read<int>("Draws_Count") > 0;
}

}  // namespace

int main() {
    using namespace engine;
    return Play(
        "Minnow", "minnow",
        [](Host& host) {
            // Drawn anew at each start and written to the log, which thus tells which seed a run
            // had.
            const std::uint64_t seed = std::random_device()();
            auto world = std::make_unique<World>(host, minnow::GameRegistry(), seed);
            LogInfo("Minnow {} starts with seed {}", Application::version(), seed);
            world->Start();
            return world;
        },
        &HoldsProgress);
}
