/*
 * Turns a followed subject into a camera shot. Enabling clears the focus and joins the current
 * CameraRig; each Advance then moves the focus towards the subject and sets a lens on an orbit
 * around it. The focus is state that Advance, framedPoint and subject share, so a shot depends on
 * the ones before it until Recenter clears it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/graphics/Lens.h"
#include "engine/scene/Object.h"

namespace engine {

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Data("priority", &VirtualCamera::_priority);
    fields.Data("follow", &VirtualCamera::_follow).Optional();
    fields.Data("lookAt", &VirtualCamera::_lookAt).Optional();
    fields.Data("cameraDistance", &VirtualCamera::_cameraDistance).Above(0);
    fields.Data("pitch", &VirtualCamera::_pitch).Between(-89, 89);
    fields.Data("yaw", &VirtualCamera::_yaw);
    fields.Data("offset", &VirtualCamera::_offset);
    fields.Data("damping", &VirtualCamera::_damping).AtLeast(0);
    fields.Data("blendDuration", &VirtualCamera::_blendDuration).AtLeast(0);
}

Shot VirtualCamera::Advance(float seconds) {
    const bool trailing = _focus && _damping > 0;
    // The share of the lag that is kept falls exponentially with time, so for a subject at rest
    // two short steps end where one long step does. With a damping of 0.15, a step of 0.15 seconds
    // keeps about 37% of the lag. A damping of 0 must skip this, since it would divide by zero.
    _focus = trailing ? Lerp(subject(), *_focus, std::exp(-seconds / _damping)) : subject();

    const Lens lens = Lens::Orbiting(*_focus + _offset, _cameraDistance, _pitch, _yaw);
    if (_lookAt) {
        // A look-at target settles the rotation by itself, so the frame point has no effect on
        // this shot.
        return {lens.position, LookRotation(_lookAt->position() + _offset - lens.position)};
    }
    return {lens.position + Pan(lens.rotation, _framePoint), lens.rotation};
}

Lens VirtualCamera::LensShowingAt(Vector2 framePoint) const {
    Lens lens = Lens::Orbiting(framedPoint(), _cameraDistance, _pitch, _yaw);
    lens.position += Pan(lens.rotation, framePoint);
    // Field of view and aspect come from the main camera, as in Pan, so that the lens and the
    // slide agree.
    if (const Ref<Camera> camera = Camera::main()) {
        const Lens screen = camera->lens();
        lens.fieldOfView = screen.fieldOfView;
        lens.aspect = screen.aspect;
    }
    return lens;
}

Vector3 VirtualCamera::Pan(Quaternion rotation, Vector2 framePoint) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || framePoint == Vector2(0.5f)) {
        return {};
    }
    // Sliding the camera across its own picture moves the subject the other way by as much of the picture's
    // size at the subject's distance.
    const Lens lens = camera->lens();
    const float height = 2 * _cameraDistance * std::tan(glm::radians(lens.fieldOfView) / 2);
    // At distance 10 with a 90 degree field of view the picture is 20 high, and at aspect 2 it is
    // 40 wide. A frame point of (0.75, 0.5) then slides the camera by -10 along its own x.
    const Vector2 shift = (Vector2(0.5f) - framePoint) * Vector2(height * lens.aspect, height);
    return rotation * Vector3(shift, 0);
}

void VirtualCamera::OnEnable() {
    // Without this the first shot would trail from where the focus stood when it was last enabled.
    Recenter();
    CameraRig::current().Add(*this);
}

void VirtualCamera::OnDisable() {
    CameraRig::current().Remove(*this);
}

Vector3 VirtualCamera::subject() const {
    if (_follow) {
        return _follow->position();
    }
    // When what it followed has been eaten, the picture stays where that happened.
    const bool lostItsSubject = _follow.identity() != Identity{};
    return lostItsSubject && _focus ? *_focus : transform().position();
}

}  // namespace engine
