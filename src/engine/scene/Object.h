#pragma once

#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A thing in a scene: a name, a transform, components and children. Its parent owns it.
class Object final : public Referable {
public:
    /// A new, active, empty object under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Ref<Transform> parent = nullptr);

    /// An object outside every scene, as templates are.
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to here.
    std::string path() const;
    std::string location() const override { return path(); }
    Layer layer() const { return _layer; }
    void setLayer(Layer layer) { _layer = layer; }
    Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// The hooks of the whole subtree run inside this call.
    void SetActive(bool active);
    /// How often it has stopped being active in the hierarchy.
    std::uint32_t deactivations() const { return _deactivations; }

    /// In the order they were added, without the transform. Take a copy before calling game code.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }

    /// Calls `visit(object)` for this and all beneath it, depth-first. It must not change the tree.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            child->ForEach(visit);
        }
    }

    /// On an active object, the component's `OnCreate` and `OnEnable` run inside this call.
    Component& AddComponent(const ClassInfo& info);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }

    template <class T>
    Ref<T> GetComponent() const {
        return _transform.GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return _transform.GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _transform.GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _transform.GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _transform.GetComponentsInChildren<T>(includeInactive);
    }

    /// A copy of the subtree outside every scene. References within it point at the copies.
    std::unique_ptr<Object> Clone() const;
    /// Takes in a tree that is outside every scene. It comes to life at once if it is active here.
    Object& AddChild(std::unique_ptr<Object> child) { return Adopt(std::move(child), false); }

private:
    friend class Component;
    friend class LifeCycle;
    friend class Transform;

    Component& Attach(const ClassInfo& info);
    Object& Adopt(std::unique_ptr<Object> child, bool keptWorldPose);
    bool isInScene() const { return _parent ? _parent->isInScene() : _isStage; }
    void AnnounceAttach(bool keptWorldPose);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CloneShape(Remap& remap) const;
    void CopyDataTo(Object& copy, const Remap& remap) const;

    std::string _name;
    mutable Transform _transform;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    std::uint32_t _deactivations = 0;
    Layer _layer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isStage = false;  // the hidden parent of a scene's roots
    bool _dying = false;
};

inline Transform& Component::transform() const {
    return _object->transform();
}

/// A copy of a template or of a live object, under `parent` or at the top of the scene, with the original's
/// local pose. An active copy comes to life inside this call.
Object& Instantiate(const Object& original, Ref<Transform> parent = nullptr);
/// The component that stands in `copy` where `original` stands in its own object.
Component& CounterpartIn(Object& copy, const Component& original);

/// Copies the object of a component, and gives the component's copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Ref<Transform> parent = nullptr) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.object(), parent), original));
}

/// Destroys at the end of the frame.
void Destroy(Object& object);
void Destroy(Component& component);
/// Runs the hooks and turns all references false on the spot.
void DestroyNow(Object& object);
void DestroyNow(Component& component);
/// Moves the object out of its scene, so that it lives until the run ends.
void KeepAcrossScenes(Object& object);

}  // namespace engine
