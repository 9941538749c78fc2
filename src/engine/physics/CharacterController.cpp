/*
 * Moves a capsule by casting it ahead, stopping short of what it meets and turning the rest of the
 * motion along that surface. Move works on a copy of the shape and writes the transform once, at
 * the end; grounding and velocity are gathered along the way.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kMaxSlides = 4;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Extends<CapsuleCollider>();
    fields.Data("slopeLimit", &CharacterController::_slopeLimit).Between(0, 90);
    fields.Data("skinWidth", &CharacterController::_skinWidth).Above(0);
}

void CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled()) {
        return;
    }
    Shape capsule = shape();
    const Vector3 start = capsule.center;
    Vector3 left = motion;
    _isGrounded = false;
    // A slide that turns against the motion is the far side of a corner: following it would shake.
    for (int slide = 0; slide < kMaxSlides && glm::dot(left, motion) > 0; ++slide) {
        const Vector3 direction = Normalized(left);
        const std::optional<CastHit> hit =
            Physics::current().Cast(capsule, left + direction * _skinWidth, object());
        if (!hit) {
            capsule.center += left;
            break;
        }
        // Stops a skin short of the hit: with the default 0.02, a hit at 0.5 allows 0.48, and one
        // at 0.01 allows 0 rather than a step back.
        const Vector3 travelled = direction * std::max(hit->distance - _skinWidth, 0.0f);
        capsule.center += travelled;
        left = ProjectOnPlane(left - travelled, hit->normal);
        _isGrounded |= Angle(hit->normal, transform().up()) <= _slopeLimit;
    }
    transform().setPosition(transform().position() + capsule.center - start);

    // The first move of a frame clears the sum, so that several moves in one frame add up.
    if (std::exchange(_lastMoveFrame, Time::frameCount()) != Time::frameCount()) {
        _velocity = {};
    }
    if (Time::deltaTime() > 0) {
        _velocity += (capsule.center - start) / Time::deltaTime();
    }
}

Vector3 CharacterController::velocity() const {
    return Time::frameCount() - _lastMoveFrame <= 1 ? _velocity : Vector3();
}

}  // namespace engine
