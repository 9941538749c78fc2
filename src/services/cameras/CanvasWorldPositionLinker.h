#pragma once

#include <optional>

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace minnow {

/// Pins an interface element over a point of the world, by gliding its anchors after that point.
class CanvasWorldPositionLinker final : public Component {
public:
    static void Describe(Fields<CanvasWorldPositionLinker>& fields);

    void Magnet(Vector3 worldPosition);
    /// Follows `magnetTarget`, offset by `delta`. If the target goes, it stays where that was last seen.
    void Magnet(Transform& magnetTarget, Vector3 delta = {});
    /// Stays pinned, to where the target is now, without the offset.
    void DisableMagnetTarget();
    /// Lets go, and puts the anchors back.
    void DisableMagnet();

    Vector3 worldPosition() const { return _worldPosition; }
    /// Where its anchors glide to, in the main camera's viewport; none while it is not pinned.
    std::optional<Vector2> goal() const;
    /// Where its anchors stand now.
    Vector2 anchor();
    /// Puts its anchors at once where they glide to.
    void Arrive();
    void setWorldPosition(Vector3 position) { _worldPosition = position; }

private:
    void OnLateFrame() override;
    void OnDisable() override { DisableMagnet(); }
    RectTransform& rectTransform();

    Ref<RectTransform> _rectTransformCashed;
    bool _magnet = false;
    Vector3 _worldPosition;
    Vector2 _startAnchorMin;
    Vector2 _startAnchorMax;
    Ref<Transform> _target;
    Vector3 _delta;
};

}  // namespace minnow
