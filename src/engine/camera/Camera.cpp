/*
 * Works out the lens from the screen's present shape and converts points through it. Enabling and
 * disabling enter a main camera in the rig's list and take it out, and the rig picks the one that
 * draws from there.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/CameraRig.h"
#include "engine/host/Application.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 9.0f / 16;

Vector3 ScreenSize() {
    // The z of 1 leaves a point's distance ahead unscaled.
    return {Application::screen().size, 1};
}

float ScreenAspect() {
    const Vector3 size = ScreenSize();
    return size.x / size.y;
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Data("main", &Camera::_main);
    fields.Data("fieldOfView", &Camera::_fieldOfView).Between(1, 170);
    // Other components look for the main camera as soon as they come to life.
    fields.Order(-1);
}

Ref<Camera> Camera::main() {
    return CameraRig::current().mainCamera();
}

Lens Camera::lens() const {
    // On a 9:18 screen the height is 0.89, so 35 degrees widen to about 39.
    const float spread = std::tan(glm::radians(_fieldOfView) / 2) / designPictureHeight();
    return {transform().position(), transform().rotation(), glm::degrees(2 * std::atan(spread)),
            ScreenAspect()};
}

float Camera::designPictureHeight() const {
    return std::min(ScreenAspect(), 1.0f) / kDesignAspect;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * ScreenSize();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / ScreenSize());
}

void Camera::OnEnable() {
    if (_main) {
        CameraRig::current().Add(*this);
    }
}

void Camera::OnDisable() {
    // A camera that was never added is simply not found.
    CameraRig::current().Remove(*this);
}

}  // namespace engine
