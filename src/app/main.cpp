#include <cstdlib>
#include <random>

#include "app/GameRegistry.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "platform/window/WindowHost.h"

int main() {
    using namespace engine;
    try {
        const std::filesystem::path dataFolder = UserDataFolder("minnow");
        OpenLogFile(dataFolder / "minnow.log");
        WindowHost host("Minnow", dataFolder);

        const std::uint64_t seed = std::random_device()();
        World world(host, minnow::GameRegistry(), seed);
        LogInfo("Minnow {} starts with seed {}", Application::version(), seed);
        world.Start();
        host.Run(world);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return EXIT_FAILURE;
    }
}
