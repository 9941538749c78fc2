#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Data("center", &Collider::_center);
    fields.Data("trigger", &Collider::_trigger);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == _trigger) {
        return;
    }
    if (isActiveAndEnabled()) {
        Physics::current().Remove(*this);
    }
    _trigger = trigger;
    if (isActiveAndEnabled()) {
        Physics::current().Add(*this);
    }
}

void Collider::setCenter(Vector3 center) {
    _center = center;
    Resized();
}

void Collider::Resized() {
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
