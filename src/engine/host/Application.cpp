/*
 * Answers for the running program from the current world's host and from a run-scoped frame rate,
 * which starts at 0 and is only stored here.
 */
#include "engine/host/Application.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct TargetFrameRate {
    int value = 0;
};

}  // namespace

std::string_view Application::version() {
    return APPLICATION_VERSION;
}

Host& Application::host() {
    return World::current().host();
}

int Application::targetFrameRate() {
    return RunScoped<TargetFrameRate>().value;
}

void Application::setTargetFrameRate(int rate) {
    RunScoped<TargetFrameRate>().value = rate;
}

}  // namespace engine
