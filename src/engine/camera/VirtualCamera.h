#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/graphics/Lens.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a camera stands and where it looks.
struct Shot {
    Vector3 position;
    Quaternion rotation = kNoRotation;
};

/// A way to frame something, which the main camera takes up while this is the enabled one of the highest
/// priority (of equals, the last enabled). It frames what it follows, or else the place of its own object.
class VirtualCamera final : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    int priority() const { return _priority; }
    void setPriority(int priority) { _priority = priority; }
    Ref<Transform> follow() const { return _follow; }
    void setFollow(Ref<Transform> target) { _follow = target; }
    Ref<Transform> lookAt() const { return _lookAt; }
    void setLookAt(Ref<Transform> target) { _lookAt = target; }
    float cameraDistance() const { return _cameraDistance; }
    void setCameraDistance(float distance) { _cameraDistance = distance; }
    float blendDuration() const { return _blendDuration; }
    void setBlendDuration(float seconds) { _blendDuration = seconds; }
    /// Where on the screen the subject stands, in viewport points: the middle unless something says
    /// otherwise.
    Vector2 framePoint() const { return _framePoint; }
    void setFramePoint(Vector2 point) { _framePoint = point; }

    /// What stands at the frame point: where the picture has its subject now, with the offset.
    Vector3 framedPoint() const { return (_focus ? *_focus : subject()) + _offset; }
    /// The lens of its shot with the framed point shown at `framePoint`, on the screen as it is now.
    Lens LensShowingAt(Vector2 framePoint) const;

    /// Trails its subject for that long, and gives the shot.
    Shot Advance(float seconds);
    /// Makes the next shot start on its subject.
    void Recenter() { _focus.reset(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Vector3 subject() const;
    /// How far the camera slides from its orbit to show the subject at `framePoint`.
    Vector3 Pan(Quaternion rotation, Vector2 framePoint) const;

    int _priority = 0;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;  // turns the shot towards itself without moving it
    float _cameraDistance = 31;
    float _pitch = 57;            // degrees down from level; the object's own rotation plays no part
    float _yaw = 0;               // degrees
    Vector3 _offset;              // from the subject to the middle of the picture
    float _damping = 0.15f;       // seconds by which the picture trails its subject
    float _blendDuration = 0.7f;  // seconds that the main camera takes to get here
    Vector2 _framePoint{0.5f};

    std::optional<Vector3> _focus;
};

}  // namespace engine
