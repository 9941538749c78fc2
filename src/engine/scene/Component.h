#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Tag.h"
#include "engine/base/TypeQuery.h"

namespace engine {

struct ClassInfo;
class Collider;
class Object;
class Transform;
template <class T>
class Fields;

/// Classes of a lower `Fields::Order` come to life before a scene is injected; the default order is 0.
inline constexpr int kInjectionOrder = -100;

/// One piece of an object's behaviour or data. Searches take a class, a base class or an interface.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *_object; }
    Transform& transform() const;
    const ClassInfo& classInfo() const { return *_class; }
    std::string location() const override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// From the start of `OnEnable` to the start of `OnDisable`.
    bool isActiveAndEnabled() const { return _running; }
    /// An owner that lasts until this is next disabled, for what `OnEnable` starts and nobody need stop.
    Owner whileEnabled();

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Find(QueryFor<T>(), Reach::Self, true));
    }
    /// The nearest on this object or above it.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(Find(QueryFor<T>(), Reach::Parents, includeInactive));
    }
    /// The first on this object, whatever its state, or depth-first beneath it.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Find(QueryFor<T>(), Reach::Children, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return FindAll<T>(Reach::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindAll<T>(Reach::Children, includeInactive);
    }

    /// This component as the queried type, or null: a `dynamic_cast` that is remembered for the class.
    void* CastTo(const TypeQuery& query);

    // The hooks. Only the engine calls them; override them privately.

    /// When its object, active or not, has entered a scene or it or an ancestor has got another parent.
    /// Parents come first, and all before any `OnCreate`. It must not change the tree.
    virtual void OnAttach(bool /*keptWorldPose*/) {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class LifeCycle;
    friend class Object;

    enum class Reach { Self, Parents, Children };

    /// With `all`, collects every match there instead of stopping at the first.
    void* Find(const TypeQuery& query, Reach reach, bool includeInactive,
               std::vector<void*>* all = nullptr) const;

    template <class T>
    std::vector<Ref<T>> FindAll(Reach reach, bool includeInactive) const {
        std::vector<void*> matches;
        Find(QueryFor<T>(), reach, includeInactive, &matches);
        std::vector<Ref<T>> refs;
        refs.reserve(matches.size());
        for (void* match : matches) {
            refs.emplace_back(static_cast<T*>(match));
        }
        return refs;
    }

    Object* _object = nullptr;
    const ClassInfo* _class = nullptr;
    std::unique_ptr<Referable> _whileEnabled;
    std::array<std::uint32_t, 3> _placeInHookList{};
    bool _enabled = true;
    bool _running = false;
    bool _created : 1 = false;
    bool _started : 1 = false;
    bool _destroyed : 1 = false;
};

}  // namespace engine
