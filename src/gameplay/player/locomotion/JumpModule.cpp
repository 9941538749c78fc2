/*
 * Plays a jump as one sequence that moves the player's body along an arc while its model turns.
 * Jump takes the force and movement blockers, and Land gives them back when the sequence
 * completes.
 */
#include "gameplay/player/locomotion/JumpModule.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/ViewModelsContainer.h"
#include "gameplay/player/locomotion/ForceModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "services/animation/AnimationApplier.h"
#include "services/effects/configs/JumpConfig.h"

namespace minnow {

void JumpModule::Describe(Fields<JumpModule>& fields) {
    fields.Data("_jumpConfig", &JumpModule::_jumpConfig);
    fields.Data("_jumpAnimation", &JumpModule::_jumpAnimation);
}

void JumpModule::Jump(const Transform& destination, std::function<void()> onComplete) {
    if (_isJumping) {
        return;
    }
    // Set before the signal goes out, so that a listener of onJump that calls Jump again is turned
    // away.
    _isJumping = true;
    onJump.Dispatch();
    _jumpAnimation->Apply();
    // Both holds are keyed by this module, and Land must release them with the same key.
    modules().GetModule<ForceModule>()->forceBlocker.Add(this);
    modules().GetModule<WalkerMovement>()->blocker().Add(this);

    Transform& body = modules().GetModule<PlayerView>()->transform();
    Transform& model = modules().GetModule<ViewModelsContainer>()->rotateRoot();
    const float duration = _jumpConfig->duration;
    // The turn is joined to the arc with the same duration, so both end together. Land is
    // registered ahead of the caller's callback.
    StartSequence(this)
        .Append(TweenJump(this, body, destination.position(), _jumpConfig->jumpHeight, 1, duration))
        .Join(TweenRotation(this, model, destination.rotation(), duration))
        .OnComplete([this] { Land(); })
        .OnComplete(std::move(onComplete));
}

// The flag and the blockers are cleared before onLand, so a listener finds the player free and may
// start another jump.
void JumpModule::Land() {
    _isJumping = false;
    modules().GetModule<ForceModule>()->forceBlocker.Remove(this);
    modules().GetModule<WalkerMovement>()->blocker().Remove(this);
    onLand.Dispatch();
}

}  // namespace minnow
