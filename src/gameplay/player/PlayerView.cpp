/*
 * Ties the player's own components to the modules in its container. The camera, movement, level
 * config and animator are content references, while level, scale and model roots are looked up
 * through modules() on each call, so they need a container that already holds those modules. The
 * static lookup at the end finds the player from anywhere in the scene.
 */
#include "gameplay/player/PlayerView.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/CapsuleCollider.h"
#include "gameplay/player/PlayerTarget.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "gameplay/player/growth/PlayerLevelsConfig.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/animation/AnimatorLinker.h"

namespace minnow {

void PlayerView::Describe(Fields<PlayerView>& fields) {
    fields.Extends<CombatCharacter>();
    fields.Data("_playerCamera", &PlayerView::_playerCamera);
    fields.Data("_movement", &PlayerView::_movement);
    fields.Data("_levelsConfig", &PlayerView::_levelsConfig);
    fields.Data("_animatorLinker", &PlayerView::_animatorLinker);
    fields.Requires<LocalModulesContainer>();
    // Zones look for the character on the collider that they touch, and triggers and pick-ups for the target.
    fields.Requires<CapsuleCollider>();
    fields.Requires<PlayerTarget>();
}

void PlayerView::OnCreate() {
    // The model starts at scale one, while the camera distance already comes from the level
    // module.
    modelsContainer().permanentChangesRoot().setLocalScale(Vector3(1));
    _playerCamera->setCameraDistance(levelModule().cameraDistance());
}

PlayerLevelModule& PlayerView::levelModule() const {
    return *modules().GetModule<PlayerLevelModule>();
}

ViewModelsContainer& PlayerView::modelsContainer() const {
    return *modules().GetModule<ViewModelsContainer>();
}

int PlayerView::level() const {
    return levelModule().level();
}

float PlayerView::scale() const {
    return levelModule().scale();
}

// The tag is the very transform that growth scales, so tweens tagged with it can be found without
// a separate id.
Tag PlayerView::scaleId() const {
    return modelsContainer().permanentChangesRoot();
}

// The player itself is the key in the blocker, so Continue must pass the same one to take this
// entry out.
void PlayerView::Pause() {
    _movement->blocker().Add(this);
}

void PlayerView::Continue() {
    _movement->blocker().Remove(this);
}

PlayerView& ScenePlayer() {
    return *SceneModulesContainer::GetModuleStatic<PlayerView>();
}

}  // namespace minnow
