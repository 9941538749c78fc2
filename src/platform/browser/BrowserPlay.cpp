#include <cstdlib>

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/World.h"
#include "platform/Play.h"

namespace engine {
namespace {

struct Run {
    HeadlessHost host;
    std::unique_ptr<World> world;
};

void RunFrame(void* run) {
    static_cast<Run*>(run)->world->RunFrame(1.0f / 60);
}

}  // namespace

// Until the page has a host of its own, the browser runs the world on one with no devices.
int Play(const char*, const char*, const WorldMaker& start) {
    try {
        auto* run = new Run;
        run->world = start(run->host);
        emscripten_set_main_loop_arg(&RunFrame, run, 0, false);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        LogError("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
