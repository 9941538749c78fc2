/*
 * Builds and changes the tree, in which an object owns its components and children. `Adopt` links
 * a child, announces it and only then refreshes its activity, so that `OnAttach` comes before
 * `OnCreate`. Cloning takes two passes: the first builds the whole shape and records the twin of
 * each original, and the second copies the data with that record complete, so that references may
 * point anywhere in the tree. Destruction is left to the `LifeCycle`.
 */
#include "engine/scene/Object.h"

#include <utility>

#include "engine/scene/LifeCycle.h"
#include "engine/scene/RunScoped.h"

namespace engine {
namespace {

Object& ParentOrScene(const Ref<Transform>& parent) {
    return parent ? parent->object() : LifeCycle::current().sceneStage();
}

}  // namespace

Object& Object::Create(std::string name, Ref<Transform> parent) {
    return ParentOrScene(parent).AddChild(std::make_unique<Object>(std::move(name)));
}

Object::Object(std::string name) : _name(std::move(name)) {
    _transform._object = this;
    _transform._class = &ClassOf<Transform>();
}

std::string Object::path() const {
    // The stage's name is left out: `Hand` beneath `Arm` beneath a stage gives `Arm/Hand`.
    return _parent && !_parent->_isStage ? _parent->path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    // Beneath an inactive parent, or none, the switch has no effect yet; the flag is read when an
    // ancestor comes to life.
    if (std::exchange(_activeSelf, active) != active && _parent && _parent->_activeInHierarchy) {
        LifeCycle::current().Refresh(*this);
    }
}

Component& Object::AddComponent(const ClassInfo& info) {
    if (!info.isComponent || !info.create) {
        throw std::logic_error(info.name + " cannot be added to an object");
    }
    Component& component = Attach(info);
    if (isInScene()) {
        component.OnAttach(true);
    }
    if (_activeInHierarchy) {
        LifeCycle::current().Refresh(component);
    }
    return component;
}

Component& Object::Attach(const ClassInfo& info) {
    Component& component = *_components.emplace_back(static_cast<Component*>(info.create()));
    component._object = this;
    component._class = &info;
    return component;
}

Object& Object::Adopt(std::unique_ptr<Object> child, bool keptWorldPose) {
    Object& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    added._transform.Invalidate();
    if (isInScene()) {
        added.AnnounceAttach(keptWorldPose);
    }
    // The child may still be marked active from its former parent, and must then be switched off
    // beneath an inactive one.
    if (_activeInHierarchy || added._activeInHierarchy) {
        LifeCycle::current().Refresh(added);
    }
    return added;
}

void Object::AnnounceAttach(bool keptWorldPose) {
    for (const auto& component : _components) {
        component->OnAttach(keptWorldPose);
    }
    for (const auto& child : _children) {
        // Only the object that was moved can have kept its world pose by request; those beneath it
        // are told false.
        child->AnnounceAttach(false);
    }
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Taken out first, as erasing the entry while it still owned this object would delete it.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::unique_ptr<Object> Object::Clone() const {
    Remap& remap = RunScoped<Remap>();
    // The remap is shared between clonings, so the entries of the last one have to go.
    remap.Clear();
    std::unique_ptr<Object> copy = CloneShape(remap);
    CopyDataTo(*copy, remap);
    return copy;
}

std::unique_ptr<Object> Object::CloneShape(Remap& remap) const {
    auto copy = std::make_unique<Object>(_name);
    copy->_layer = _layer;
    copy->_activeSelf = _activeSelf;
    copy->_transform._local = _transform._local;
    remap.Add(*this, *copy);
    remap.Add(_transform, copy->_transform);

    copy->_components.reserve(_components.size());
    for (const auto& component : _components) {
        // `Attach` calls no hooks, and it keeps the order by which `CopyDataTo` pairs the two
        // trees.
        Component& twin = copy->Attach(*component->_class);
        twin._enabled = component->_enabled;
        remap.Add(*component, twin);
    }
    copy->_children.reserve(_children.size());
    for (const auto& child : _children) {
        // Linked by hand, not through `Adopt`, so the copy stays inactive and unannounced until
        // its root is added somewhere.
        copy->_children.emplace_back(child->CloneShape(remap))->_parent = copy.get();
    }
    return copy;
}

void Object::CopyDataTo(Object& copy, const Remap& remap) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // The class's copier gets untyped pointers, so both must be the address of the complete
        // object and not of its `Component` part.
        _components[i]->_class->CopyData(dynamic_cast<const void*>(_components[i].get()),
                                         dynamic_cast<void*>(copy._components[i].get()), remap);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->CopyDataTo(*copy._children[i], remap);
    }
}

Object& Instantiate(const Object& original, Ref<Transform> parent) {
    return ParentOrScene(parent).AddChild(original.Clone());
}

Component& CounterpartIn(Object& copy, const Component& original) {
    // Counted among its own class, since the copy may have gained or lost others on coming to life.
    int earlier = 0;
    for (const auto& component : original.object().components()) {
        if (component.get() == &original) {
            break;
        }
        // Adds 1 for each component of the same class that comes before. For the third of its
        // class this gives 2, and the loop below passes over two.
        earlier += &component->classInfo() == &original.classInfo();
    }
    for (const auto& component : copy.components()) {
        // `earlier` goes down only for the same class, since `&&` stops at the first false test.
        if (&component->classInfo() == &original.classInfo() && earlier-- == 0) {
            return *component;
        }
    }
    // A transform is in no component list, so the loop above cannot find its counterpart.
    if (&original == &original.transform()) {
        return copy.transform();
    }
    throw std::logic_error("the copy of " + original.location() + " is gone");
}

void Destroy(Object& object) {
    LifeCycle::current().DestroyLater(object);
}

void Destroy(Component& component) {
    LifeCycle::current().DestroyLater(component);
}

void DestroyNow(Object& object) {
    LifeCycle::current().DestroyNow(object);
}

void DestroyNow(Component& component) {
    LifeCycle::current().DestroyNow(component);
}

void KeepAcrossScenes(Object& object) {
    // Beneath the kept stage it is out of reach when `StartScene` replaces the scene's stage.
    object.transform().SetParent(LifeCycle::current().keptStage().transform());
}

}  // namespace engine
