/*
 * Keeps the physics told of a collider for as long as it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Data("center", &Collider::_center);
    fields.Data("trigger", &Collider::_trigger);
}

void Collider::Resized() {
    // A disabled collider has no member to replace; Add measures it anew.
    if (isActiveAndEnabled()) {
        Physics::current().Resize(*this);
    }
}

void Collider::OnEnable() {
    Physics::current().Add(*this);
}

void Collider::OnDisable() {
    Physics::current().Remove(*this);
}

}  // namespace engine
