#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, and its place in the tree. Scales multiply axis by axis: there is no skew.
class Transform final : public Component {
public:
    const Vector3& localPosition() const { return _local.position; }
    const Quaternion& localRotation() const { return _local.rotation; }
    const Vector3& localScale() const { return _local.scale; }
    Vector3 localEulerAngles() const { return EulerAngles(_local.rotation); }
    void setLocalPosition(Vector3 position);
    void setLocalRotation(Quaternion rotation);
    void setLocalScale(Vector3 scale);
    void setLocalEulerAngles(Vector3 angles) { setLocalRotation(Euler(angles)); }

    Vector3 position() const { return world().position; }
    Quaternion rotation() const { return world().rotation; }
    Vector3 worldScale() const { return world().scale; }
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void setPosition(Vector3 position);
    void setRotation(Quaternion rotation);
    void setEulerAngles(Vector3 angles) { setRotation(Euler(angles)); }

    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }
    /// Turns z towards a point; nothing happens when the point is the position.
    void LookAt(Vector3 point, Vector3 up = kUp);

    Matrix localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    /// Empty at the top of the scene.
    Ref<Transform> parent() const;
    /// Becomes the last child of `parent`, or a root of the scene.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    int childCount() const;
    Transform& child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Transform>> children() const;
    /// The transform at a path such as "Model/Mouth" or "../Fill", or empty.
    Ref<Transform> Find(std::string_view path) const;
    /// True also for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

private:
    friend class LifeCycle;
    friend class Object;

    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };

    const Pose& world() const {
        if (_stale) {
            Refresh();
        }
        return _world;
    }
    void Refresh() const;
    void Invalidate();
    Transform* above() const;

    Pose _local;
    mutable Pose _world;
    mutable bool _stale = true;  // if so, all beneath are too
};

}  // namespace engine
