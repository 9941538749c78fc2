#pragma once

#include "core/Engine.h"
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

/// Empty when there is none.
template <class T>
Ref<T> See(bool includeInactive = false) {
    return Scenes::current().sceneStage().GetComponentInChildren<T>(includeInactive);
}

std::vector<Ref<BasePopup>> OpenPopups();
/// Those that have faded in and are not yet fading out.
std::vector<Ref<TutorialMask>> ShownMasks();
/// The fishes that must still die for the level to be won, hidden ones too.
std::vector<Ref<CharacterView>> TargetFishes();
bool IsLoading();
bool IsPaused();
int Coins();

}  // namespace minnow
