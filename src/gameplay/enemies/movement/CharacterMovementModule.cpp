/*
 * Joins a start speed with modifiers, and turns a blocker into stop and continue calls for the
 * subclass. Initialize mirrors the world's speed modifiers into this fish's own value, OnEnable
 * subscribes to changes and catches up with the present state, and OnFrame watches the start
 * value.
 */
#include "gameplay/enemies/movement/CharacterMovementModule.h"

#include <utility>

#include "core/modules/SceneModulesContainer.h"
#include "engine/base/Log.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"

namespace minnow {

// Built on first use, because startSpeed() is pure virtual and cannot be called while this base is
// being constructed.
ModifiedValue<float>& CharacterMovementModule::speed() {
    return _speed ? *_speed : _speed.emplace(startSpeed());
}

void CharacterMovementModule::Initialize() {
    const Ref<EntitiesWorldBuffs> buffs = SceneModulesContainer::GetModuleStatic<EntitiesWorldBuffs>();
    LogInfo("[{}] {}", object().name(), buffs ? "False" : "True");

    ModifiedValue<float>& worldSpeed = buffs->speedModifier;
    const auto mirror = [this, buffs](const FloatModifier& modifier) {
        speed().AddModifier(buffs, modifier);
    };
    // Modifiers already in force are copied first, then later ones arrive through the same
    // function, so a fish that appears in the middle of a buff gets it too.
    std::ranges::for_each(worldSpeed.GetAllModifiers(), mirror);
    worldSpeed.onAddModifier.On(this, mirror);
    worldSpeed.onRemoveModifier.On(
        this, [this](const FloatModifier& modifier) { speed().RemoveModifier(modifier); });
}

void CharacterMovementModule::OnEnable() {
    _blocker.onBlock.WhileEnabled(this, [this] { SetStopped(true); });
    _blocker.onUnblock.WhileEnabled(this, [this] { SetStopped(false); });
    // Calling speed() here also creates the value that OnFrame dereferences without a check.
    speed().onChange.WhileEnabled(this, &CharacterMovementModule::OnSpeedChange);
    // Holds and modifiers also come and go while a fish waits in its pool.
    SetStopped(_blocker.isBlocked());
    OnSpeedChange();
}

void CharacterMovementModule::OnFrame() {
    // A new start value is the one change that a modified value does not announce.
    if (std::exchange(_knownStartSpeed, _speed->StartValue) != _speed->StartValue) {
        OnSpeedChange();
    }
}

void CharacterMovementModule::SetStopped(bool stopped) {
    // Acts on a change of state alone: two calls with true in a row give one OnStopMovement.
    if (std::exchange(_stopped, stopped) == stopped) {
        return;
    }
    if (stopped) {
        OnStopMovement();
    } else {
        OnContinueMovement();
    }
}

}  // namespace minnow
