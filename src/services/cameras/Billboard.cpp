/*
 * Copies the main camera's orientation, turned to a chosen direction, onto the object. Injection
 * turns it once, two late frames repeat that, and after them only the update type chosen in
 * content does, if updating is on.
 */
#include "services/cameras/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"

namespace minnow {

void Billboard::Describe(Fields<Billboard>& fields) {
    fields.Data("_direction", &Billboard::_direction);
    fields.Data("_actualizeInUpdate", &Billboard::_actualizeInUpdate);
    fields.Data("_updateType", &Billboard::_updateType);
    fields.InjectMethod(&Billboard::Inject);
}

void Billboard::Actualize() {
    if (const Ref<Camera> camera = Camera::main()) {
        const Transform& eye = camera->transform();
        transform().setRotation(LookRotation(eye.rotation() * _direction, eye.up()));
    }
}

void Billboard::Inject() {
    _injected = true;
    Actualize();
}

void Billboard::OnLateFrame() {
    // Counts only frames after injection, so a late injection still gets both of its corrections.
    if (_injected && _settlingFrames > 0) {
        --_settlingFrames;
        Actualize();
    }
    Update(UpdateType::Late);
}

void Billboard::Update(UpdateType type) {
    // Three engine callbacks end up here, each with its own type, and at most one matches.
    if (_injected && _actualizeInUpdate && type == _updateType) {
        Actualize();
    }
}

}  // namespace minnow
