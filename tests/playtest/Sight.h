#pragma once

#include "core/Engine.h"
#include "core/modules/IModuleContainer.h"
#include "core/modules/SceneModulesContainer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

// What the playtest can tell about the running game. Nothing here changes it.
namespace minnow {

class BasePopup;
class CharacterView;
class TutorialMask;

/// Those on the active objects of the running scene.
template <class T>
std::vector<Ref<T>> SeeAll() {
    return Scenes::current().sceneStage().GetComponentsInChildren<T>();
}

/// The same for what is never made during play, at a fraction of the cost: the scene is searched only once.
template <class T>
std::vector<Ref<T>> SeeFixtures() {
    static Ref<SceneModulesContainer> searchedScene;
    static std::vector<Ref<T>> fixtures;
    if (!searchedScene) {
        searchedScene = SceneModulesContainer::instance();
        fixtures = Scenes::current().sceneStage().GetComponentsInChildren<T>(true);
    }
    std::vector<Ref<T>> active = fixtures;
    std::erase_if(active, [](Ref<T> fixture) { return !fixture || !fixture->object().activeInHierarchy(); });
    return active;
}

/// The first such fixture; empty when there is none.
template <class T>
Ref<T> See() {
    const std::vector<Ref<T>> fixtures = SeeFixtures<T>();
    return fixtures.empty() ? nullptr : fixtures.front();
}

/// What `container.GetModule<T>()` would give, but looked for as the game would not: a module that the game
/// has not asked for stays unregistered, and a miss logs nothing. Empty when there is none.
template <class T, class TModule>
Ref<T> SeeModule(const IModuleContainer<TModule>& container) {
    if (const Ref<T> registered = container.template TryGetModule<T>()) {
        return registered;
    }
    for (const Ref<Object>& scanned : container.scope()) {
        if (const Ref<T> found = scanned ? scanned->template GetComponent<T>() : nullptr) {
            return found;
        }
    }
    return nullptr;
}

/// As seen from above.
Vector2 PlaceOf(const Component& component);
std::vector<Ref<BasePopup>> OpenPopups();
/// Those that have faded in and are not yet fading out.
std::vector<Ref<TutorialMask>> ShownMasks();
/// The fishes that must still die for the level to be won, hidden ones too.
std::vector<Ref<CharacterView>> TargetFishes();
/// Until the loading screen has faded away.
bool IsLoading();
bool IsPaused();
int Coins();

}  // namespace minnow
