#pragma once

#include "core/modules/CrossSceneContainer.h"
#include "core/modules/SceneModulesContainer.h"

namespace minnow::Modules {

/// The module registered under exactly `T` for the run, or else in the scene; empty with neither.
template <class T>
Ref<T> Get() {
    const Ref<CrossSceneContainer> run = CrossSceneContainer::instance();
    if (const Ref<T> module = run ? run->TryGetModule<T>() : nullptr) {
        return module;
    }
    const Ref<SceneModulesContainer> scene = SceneModulesContainer::instance();
    return scene ? scene->TryGetModule<T>() : nullptr;
}

}  // namespace minnow::Modules
