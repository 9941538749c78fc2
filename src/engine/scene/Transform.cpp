/*
 * Stores a local pose for each transform and works out the world pose only when it is read.
 * Setters change the local pose and mark the subtree stale; `world()` then refreshes from the
 * parent downwards. Setters in world space first convert into the parent's frame. Moves in the
 * tree take the object out with `Object::Detach` and put it back in its new place.
 */
#include "engine/scene/Transform.h"

#include "engine/base/PoseMatrix.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// An axis that is squashed flat has lost its lengths; `fallback` stands in for them.
Vector3 Unscale(Vector3 value, Vector3 scale, Vector3 fallback) {
    // Value (6, 5, 4) with scale (2, 0, 4) and fallback (0, 0, 0) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > 1e-8f ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

void Transform::setLocalPosition(Vector3 position) {
    _local.position = position;
    Invalidate();
}

void Transform::setLocalRotation(Quaternion rotation) {
    // Kept at unit length because the conjugate serves as the inverse elsewhere, which holds only
    // for unit quaternions.
    _local.rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::setLocalScale(Vector3 scale) {
    _local.scale = scale;
    Invalidate();
}

void Transform::setPosition(Vector3 position) {
    const Transform* parent = above();
    setLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(Quaternion rotation) {
    const Transform* parent = above();
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(parent ? glm::conjugate(parent->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    if (const Vector3 direction = Normalized(point - position()); direction != Vector3(0)) {
        setRotation(LookRotation(direction, up));
    }
}

Matrix Transform::localToWorld() const {
    const Pose& pose = world();
    return PoseMatrix(pose.position, pose.rotation, pose.scale);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& pose = world();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Pose& pose = world();
    // Undoes `TransformPoint` in reverse order: position, rotation, then scale. An axis with no
    // scale gives 0.
    return Unscale(glm::conjugate(pose.rotation) * (point - pose.position), pose.scale, Vector3(0));
}

Ref<Transform> Transform::parent() const {
    return above();
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    Object& self = object();
    Object& target = parent ? parent->object() : LifeCycle::current().StageOf(self);
    // Refuses an object without a parent, and a move under itself or one of its descendants, which
    // would close a loop in the tree.
    if (!self._parent || target.transform().IsChildOf(*this)) {
        throw std::logic_error("cannot move " + self.path() + " under " + target.path());
    }
    if (self._parent == &target) {
        return;
    }
    // A copy taken before `Detach`: `world()` returns a reference to the cache, and the old parent
    // is needed to compute it.
    const Pose pose = world();
    std::unique_ptr<Object> owned = self.Detach();
    if (keepWorldPose) {
        const Transform& frame = target.transform();
        // A world scale of 6 under a frame scale of 2 becomes a local 3; where the frame is flat,
        // the old local scale stays.
        _local = {frame.InverseTransformPoint(pose.position),
                  glm::conjugate(frame.rotation()) * pose.rotation,
                  Unscale(pose.scale, frame.worldScale(), _local.scale)};
    }
    target.Adopt(std::move(owned), keepWorldPose);
}

int Transform::childCount() const {
    return static_cast<int>(object()._children.size());
}

Transform& Transform::child(int index) const {
    // `at` throws `std::out_of_range` for a bad index.
    return object()._children.at(index)->transform();
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> children;
    for (const auto& child : object()._children) {
        children.emplace_back(child->transform());
    }
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Object* at = &object();
    while (at && !path.empty()) {
        // "Model/Mouth" yields "Model" and leaves "Mouth". With no slash left, `substr` takes the
        // rest, and the `min` below keeps `remove_prefix` within the text.
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            // Uses `_parent` rather than `above()`, so that "../Fill" from a root passes through
            // the hidden stage and finds another root.
            at = at->_parent;
        } else if (!name.empty() && name != ".") {
            // Empty parts and "." are skipped, so "A//B" means "A/B". Among children of the same
            // name the first one wins.
            const auto child = std::ranges::find(at->_children, name, &Object::name);
            at = child == at->_children.end() ? nullptr : child->get();
        }
    }
    return at ? &at->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* at = this;
    while (at && at != &ancestor) {
        at = at->above();
    }
    return at != nullptr;
}

int Transform::siblingIndex() const {
    const Object* parent = object()._parent;
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->_children;
    return static_cast<int>(std::ranges::find(siblings, &object(), &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (Object* parent = object()._parent) {
        std::unique_ptr<Object> owned = object().Detach();
        owned->_parent = parent;
        // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A, and
        // any larger index does the same.
        index = std::clamp(index, 0, static_cast<int>(parent->_children.size()));
        parent->_children.insert(parent->_children.begin() + index, std::move(owned));
    }
}

void Transform::Refresh() const {
    if (const Transform* parent = above()) {
        const Pose& frame = parent->world();
        // A parent at (10, 0, 0) with scale 2 and no rotation puts a local (1, 0, 0) at (12, 0,
        // 0). Calling `world()` on the parent cleans it first, so a clean transform does not end
        // up beneath a stale one.
        _world = {frame.position + frame.rotation * (frame.scale * _local.position),
                  frame.rotation * _local.rotation, frame.scale * _local.scale};
    } else {
        _world = _local;
    }
    _stale = false;
}

void Transform::Invalidate() {
    // Everything beneath is stale already, so repeated changes without a read between them do not
    // walk the subtree again.
    if (_stale) {
        return;
    }
    _stale = true;
    for (const auto& child : object()._children) {
        child->_transform.Invalidate();
    }
}

Transform* Transform::above() const {
    Object* parent = object()._parent;
    // The stage counts as no parent, which makes a root's local pose its world pose.
    return parent && !parent->_isStage ? &parent->_transform : nullptr;
}

}  // namespace engine
