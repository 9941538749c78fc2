/*
 * Holds the fish from the start of an attack until kRecovery seconds after it completes, and can
 * turn it to the target meanwhile. OnAttack takes the hold and starts the look, OnAttackComplete
 * starts the wait, and Release ends both.
 */
#include "gameplay/enemies/handlers/CharacterAttackMoveBlocker.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "gameplay/enemies/movement/KeepFacing.h"

namespace minnow {
namespace {

constexpr float kRecovery = 0.5f;  // seconds

}  // namespace

void CharacterAttackMoveBlocker::Describe(Fields<CharacterAttackMoveBlocker>& fields) {
    fields.Extends<CharacterAttackHandler>();
    fields.Data("_lookAt", &CharacterAttackMoveBlocker::_lookAt);
    fields.Data("_lookAtAlways", &CharacterAttackMoveBlocker::_lookAtAlways);
    fields.Data("_duration", &CharacterAttackMoveBlocker::_duration).AtLeast(0);
    fields.Data("_lookAtSpeed", &CharacterAttackMoveBlocker::_lookAtSpeed).AtLeast(0);
}

void CharacterAttackMoveBlocker::OnAttack(BaseCombatCharacter& target) {
    // A second start before completion is ignored, so the first target stays the one faced.
    if (_isAttack) {
        return;
    }
    // Killing a pending wait runs Release through OnKill. This must come before the new hold, or
    // that hold would be dropped at once.
    _release.Kill();
    LogInfo("On Move Block {}", target.object().name());
    _isAttack = true;
    HoldStill();
    if (_lookAt) {
        const float seconds = _lookAtAlways ? std::numeric_limits<float>::infinity() : _duration;
        _look = StartRoutine(this,
                             KeepFacing(character().transform(), target.transform(), _lookAtSpeed, seconds));
    }
}

void CharacterAttackMoveBlocker::OnAttackComplete() {
    _isAttack = false;
    _release.Kill();
    _release = TweenWait(this, kRecovery).OnKill([this] { Release(); });
}

void CharacterAttackMoveBlocker::OnDisable() {
    // It would not hear the attack complete.
    if (_isAttack) {
        Release();
    }
}

void CharacterAttackMoveBlocker::Release() {
    _isAttack = false;
    _look.Stop();
    ReleaseHold();
}

}  // namespace minnow
