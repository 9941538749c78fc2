/*
 * Moves an element's anchors towards the viewport position of a world point or a moving target.
 * `Magnet` sets the state, `goal` turns it into anchors, and each late frame covers part of the
 * way. Letting go, or disabling the component, restores the anchors saved at the start.
 */
#include "services/cameras/CanvasWorldPositionLinker.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace minnow {
namespace {

constexpr float kGlideSpeed = 10;  // the share of the remaining way, a second

}  // namespace

void CanvasWorldPositionLinker::Describe(Fields<CanvasWorldPositionLinker>& fields) {
    fields.Requires<RectTransform>();
}

void CanvasWorldPositionLinker::Magnet(Vector3 worldPosition) {
    // Only the first call saves the anchors. A second one while pinned would save anchors that
    // have already glided away, and `DisableMagnet` would restore those.
    if (!std::exchange(_magnet, true)) {
        _startAnchorMin = rectTransform().anchorMin();
        _startAnchorMax = rectTransform().anchorMax();
    }
    _worldPosition = worldPosition;
    // A pooled element must not go on following the target of its last use.
    _target = nullptr;
    _delta = {};
}

void CanvasWorldPositionLinker::Magnet(Transform& magnetTarget, Vector3 delta) {
    // This call clears the target and the offset, so both must be set after it.
    Magnet(magnetTarget.position());
    _target = magnetTarget;
    _delta = delta;
}

void CanvasWorldPositionLinker::DisableMagnetTarget() {
    if (_target) {
        _worldPosition = _target->position();
    }
    _target = nullptr;
    _delta = {};
}

void CanvasWorldPositionLinker::DisableMagnet() {
    if (std::exchange(_magnet, false)) {
        rectTransform().SetAnchors(_startAnchorMin, _startAnchorMax);
    }
}

std::optional<Vector2> CanvasWorldPositionLinker::goal() const {
    const Ref<Camera> camera = Camera::main();
    if (!_magnet || !camera) {
        return std::nullopt;
    }
    const Vector3 at = _target ? _target->position() : _worldPosition;
    // The viewport point goes unchanged into the anchors; its depth is dropped.
    return Vector2(camera->WorldToViewportPoint(at + _delta));
}

Vector2 CanvasWorldPositionLinker::anchor() {
    return rectTransform().anchorMin();
}

void CanvasWorldPositionLinker::Arrive() {
    if (const std::optional<Vector2> to = goal()) {
        // Both anchors get the same point, so an element that was stretched between its anchors no
        // longer is while pinned.
        rectTransform().SetAnchors(*to, *to);
    }
}

void CanvasWorldPositionLinker::OnLateFrame() {
    const std::optional<Vector2> to = goal();
    if (!to) {
        return;
    }
    // Remembered each frame, so that `goal` has a last position to use once the target is gone.
    if (_target) {
        _worldPosition = _target->position();
    }
    // At 60 frames a second this is about 0.17, a sixth of the way left, so the glide slows as it
    // nears the goal.
    const float share = Time::deltaTime() * kGlideSpeed;
    RectTransform& rect = rectTransform();
    rect.SetAnchors(Lerp(rect.anchorMin(), *to, share), Lerp(rect.anchorMax(), *to, share));
}

RectTransform& CanvasWorldPositionLinker::rectTransform() {
    if (!_rectTransformCashed) {
        _rectTransformCashed = GetComponent<RectTransform>();
    }
    return *_rectTransformCashed;
}

}  // namespace minnow
