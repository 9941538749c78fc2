/*
 * Extends the common scan to all roots of the current scene and collects initializers along the
 * way. Once modules, users and fields are ready, it publishes itself as the instance and runs the
 * initializers in order.
 */
#include "core/modules/SceneModulesContainer.h"

#include <algorithm>

#include "core/modules/ContainerOrder.h"
#include "engine/base/Guard.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace minnow {
namespace {

constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 350;

}  // namespace

void SceneModulesContainer::Describe(Fields<SceneModulesContainer>& fields) {
    fields.Extends<MonoModulesContainer>();
    fields.Order(kSceneContainerOrder);
}

std::vector<Ref<Transform>> SceneModulesContainer::parents() const {
    return Scenes::current().roots();
}

void SceneModulesContainer::CheckGameObject(Object& scanned) {
    std::ranges::copy(scanned.GetComponents<ISceneInitializer>(), std::back_inserter(_initializers));
}

void SceneModulesContainer::OnInitializeComplete() {
    // Published before the loop below, so that initializers can already reach the scene's modules
    // through `instance()`.
    RunInstance<SceneModulesContainer>() = this;
    SetTweenCapacity(kTweenCapacity, kSequenceCapacity);
    // The stable sort keeps scan order among equals: `Default`, `Awake`, `Default` runs the
    // `Awake` one first, then the two others as they were found.
    std::ranges::stable_sort(_initializers, {}, &ISceneInitializer::order);
    for (const Ref<ISceneInitializer>& initializer : _initializers) {
        // Later initializers build on earlier ones, so the first failure ends the round.
        if (initializer && !Guarded(initializer, [&] { initializer->Initialize(); })) {
            return;
        }
    }
}

void SceneModulesContainer::OnInitialize(Object& added) {
    // Takes the initializers on the added object itself, not on its descendants, and runs them in
    // component order without sorting.
    for (const Ref<ISceneInitializer>& initializer : added.GetComponents<ISceneInitializer>()) {
        if (initializer) {
            initializer->Initialize();
        }
    }
}

void SceneModulesContainer::OnDestroy() {
    // Clears the slot only while it still points here, so a container that has since taken over
    // stays published.
    if (Ref<SceneModulesContainer>& current = RunInstance<SceneModulesContainer>(); current == this) {
        current = nullptr;
    }
}

}  // namespace minnow
