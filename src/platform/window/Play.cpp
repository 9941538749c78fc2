/*
 * Runs the game from start to exit code, turning a standard exception into a log line and a
 * failure.
 */
#include "platform/Play.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/window/WindowHost.h"

namespace engine {

int Play(const char* title, const char* folder, const WorldMaker& start, const ProgressCheck&) {
    try {
        const std::filesystem::path dataFolder = UserDataFolder(folder);
        // Opened before the host is built, so that a failure to open the window reaches the log.
        OpenLogFile(dataFolder / (std::string(folder) + ".log"));
        WindowHost host(title, dataFolder);
        // Declared after the host it was given, and so destroyed before it.
        const std::unique_ptr<World> world = start(host);
        host.Run(*world);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
