/*
 * Each frame, in the camera phase, the rig ages the shakes, picks the leading virtual camera and
 * moves the main camera to its shot or part of the way there. The offset of the last shake is kept
 * between frames, so that glides work from the unshaken place.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

CameraRig& CameraRig::current() {
    return RunScoped<CameraRig>();
}

CameraRig::CameraRig() {
    World::current().Schedule(Phase::Camera, [this] { Update(); });
}

void CameraRig::Shake(float amplitude, float duration) {
    _impulses.push_back({amplitude, duration});
}

void CameraRig::Add(Camera& camera) {
    _cameras.emplace_back(camera);
}

void CameraRig::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void CameraRig::Add(VirtualCamera& camera) {
    _virtualCameras.emplace_back(camera);
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase(_virtualCameras, &camera);
}

void CameraRig::Update() {
    // Comes before the check for a camera, so that impulses run out even while there is none.
    const Vector3 shake = AdvanceShake();
    const Ref<Camera> camera = mainCamera();
    if (!camera) {
        return;
    }
    if (camera != _driven) {
        _driven = camera;
        _live = nullptr;
        _hasBeenLed = false;
        // The new camera has not been moved by a shake yet, so there is nothing to take off it.
        _shake = {};
    }

    Transform& eye = camera->transform();
    // Without taking off last frame's shake, the offsets would pile up in the camera's position.
    Shot shot{eye.position() - _shake, eye.rotation()};
    if (const Ref<VirtualCamera> next = leader()) {
        shot = Glide(*next, shot);
    } else {
        // Whoever leads next then counts as new and glides from where the camera stands.
        _live = nullptr;
    }
    _shake = shot.rotation * shake;
    eye.setPosition(shot.position + _shake);
    eye.setRotation(shot.rotation);
}

Ref<VirtualCamera> CameraRig::leader() const {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : _virtualCameras) {
        // Of equal priorities, the one enabled last wins.
        if (!best || camera->priority() >= best->priority()) {
            best = camera;
        }
    }
    return best;
}

float CameraRig::glideLeft() const {
    const Ref<VirtualCamera> next = leader();
    if (!next || mainCamera() != _driven) {
        return 0;
    }
    if (next != _live) {
        return _hasBeenLed ? next->blendDuration() : 0;
    }
    // A quarter of the way through a glide of 2 seconds, 1.5 are left.
    return (1 - _blendProgress) * next->blendDuration();
}

Shot CameraRig::Glide(VirtualCamera& leader, const Shot& now) {
    if (_live != &leader) {
        _live = leader;
        leader.Recenter();
        _blendStart = now;
        // Starting at 1 gives the goal its full share at once, which makes the cut.
        _blendProgress = _hasBeenLed ? 0 : 1;
        _hasBeenLed = true;
    }
    const float duration = leader.blendDuration();
    _blendProgress = duration > 0 ? Clamp01(_blendProgress + Time::unscaledDeltaTime() / duration) : 1;
    const float share = glm::smoothstep(0.0f, 1.0f, _blendProgress);
    // The goal is taken anew each frame, so the glide ends on a leader that has moved meanwhile.
    const Shot goal = leader.Advance(Time::deltaTime());
    return {Lerp(_blendStart.position, goal.position, share),
            Slerp(_blendStart.rotation, goal.rotation, share)};
}

Vector3 CameraRig::AdvanceShake() {
    // Two unrelated rates, in radians a second, so that the picture rattles instead of swinging.
    const Vector2 rates{71, 53};
    Vector2 shake;
    for (Impulse& impulse : _impulses) {
        impulse.age += Time::unscaledDeltaTime();
        // Squared below, this fades the shake quickly: half way through, a quarter of the
        // amplitude is left.
        const float left = Clamp01(1 - impulse.age / impulse.duration);
        shake += glm::sin(rates * impulse.age) * impulse.amplitude * left * left;
    }
    std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.age >= impulse.duration; });
    return {shake, 0};
}

}  // namespace engine
