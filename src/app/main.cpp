#include <random>

#include "app/GameRegistry.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "platform/Play.h"

int main() {
    using namespace engine;
    return Play("Minnow", "minnow", [](Host& host) {
        const std::uint64_t seed = std::random_device()();
        auto world = std::make_unique<World>(host, minnow::GameRegistry(), seed);
        LogInfo("Minnow {} starts with seed {}", Application::version(), seed);
        world->Start();
        return world;
    });
}
