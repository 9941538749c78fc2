/*
 * Keeps the `SaveStore` as a `RunScoped` value, so its cached files belong to one run.
 */
#include "engine/storage/Saves.h"

#include "engine/host/Application.h"
#include "engine/scene/RunScoped.h"

namespace engine {
namespace {

struct WorldSaves {
    SaveStore store{Application::host().dataFolder};
};

}  // namespace

SaveStore& Saves() {
    return RunScoped<WorldSaves>().store;
}

}  // namespace engine
