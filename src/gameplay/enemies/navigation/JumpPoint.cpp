/*
 * Throws the player to a landing point on contact, and keeps the opposite point shut until a
 * little after the landing. Jump takes the hold on the opposite point and hands OnLand to the
 * JumpModule as a callback. OnLand then trades that hold for a timed one, frees this point and
 * plays the landing particles.
 */
#include "gameplay/enemies/navigation/JumpPoint.h"

#include "core/maths/VectorExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "gameplay/player/PlayerTarget.h"
#include "gameplay/player/locomotion/JumpModule.h"

namespace minnow {
namespace {

constexpr float kRestAfterLanding = 1;  // seconds of game time

}  // namespace

void JumpPoint::Describe(Fields<JumpPoint>& fields) {
    fields.Data("_destinationPoints", &JumpPoint::_destinationPoints).NotEmpty();
    fields.Data("_oppositeJumpPoint", &JumpPoint::_oppositeJumpPoint);
    fields.Data("_particle", &JumpPoint::_particle);
    fields.Requires<Collider>();
}

void JumpPoint::OnContactEnter(Collider& other) {
    if (const Ref<PlayerTarget> target = other.GetComponent<PlayerTarget>()) {
        Jump(target->view());
    }
}

// Leaving the collider also ends the jumping state, so this can happen before OnLand runs.
void JumpPoint::OnContactExit(Collider& other) {
    if (other.GetComponent<PlayerTarget>()) {
        _isJumping = false;
    }
}

void JumpPoint::Jump(PlayerView& player) {
    JumpModule& jump = *player.modules().GetModule<JumpModule>();
    // A jump asked for in mid-air never lands, and would hold the opposite point for good.
    if (jumpBlocker.isBlocked() || _isJumping || jump.isJumping()) {
        return;
    }
    _oppositeJumpPoint->jumpBlocker.Add(this);
    _isJumping = true;
    // Nearest to where the player stands at takeoff. The callback keeps this same point, so the
    // particles appear where the jump was aimed.
    const Ref<Transform> destination = GetNearestPoint(player.transform(), _destinationPoints);
    // The callback outlives this call, so it holds handles of its own and not the reference
    // parameter.
    jump.Jump(*destination, [self = Ref(this), jumper = Ref(&player), destination] {
        self->OnLand(*jumper, *destination);
    });
}

void JumpPoint::OnLand(const PlayerView& player, const Transform& destination) {
    Blocker& opposite = _oppositeJumpPoint->jumpBlocker;
    // The timed hold goes on before the jump's own hold comes off. In the other order the opposite
    // point would be free for an instant, just as the player lands on it.
    opposite.buffModule().ApplyBuff(player, kRestAfterLanding, player);
    opposite.Remove(this);
    _isJumping = false;
    _particle->transform().setPosition(destination.position());
    _particle->Play();
}

}  // namespace minnow
