/*
 * Keeps one instance for each bound class and injects them into components and into objects it
 * owns. Installers bind first, while whatever Adopt takes in waits; Install then injects the
 * waiting objects together with the components. After that, Adopt injects at once. Lookups try
 * this container before its parent, so a local binding hides the parent's. Dispose notifies the
 * owned objects but keeps them until the destructor.
 */
#include "engine/inject/Container.h"

#include <utility>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Scenes.h"

namespace engine {

Container::Container(Ref<Container> parent) : _parent(parent) {
    Bind(typeid(Container), *this);
}

Container::~Container() {
    // Frees the newest first, since a later object may use an earlier one; a vector's own
    // destruction promises no such order.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void Container::Bind(const std::type_info& type, Referable& instance) {
    if (!_bindings.try_emplace(type, instance).second) {
        throw std::logic_error(TypeName(type) + " is bound twice");
    }
}

Referable& Container::Adopt(std::unique_ptr<Referable> instance, const ClassInfo& info) {
    // Binding comes before ownership, so a duplicate throws with _owned unchanged and the new
    // instance is freed.
    Bind(*info.type, *instance);
    Referable& adopted = *_owned.emplace_back(std::move(instance));
    if (_installed) {
        Inject({{adopted, &info}});
    } else {
        _awaitingInjection.push_back({adopted, &info});
    }
    return adopted;
}

Referable* Container::Find(const std::type_info& type) const {
    if (const auto bound = _bindings.find(type); bound != _bindings.end()) {
        return bound->second.get();
    }
    return _parent ? _parent->Find(type) : nullptr;
}

void Container::Install(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (const Ref<Installer> installer = component.As<Installer>()) {
            Guarded(installer, [&] { installer->InstallBindings(*this); });
        }
    }
    // Set only after the installers have run, so an object made by the first can still receive
    // what the last one binds.
    _installed = true;
    std::vector<Target> targets = std::exchange(_awaitingInjection, {});
    for (const Ref<Component>& component : components) {
        if (component) {
            targets.push_back({component, &component->classInfo()});
        }
    }
    Inject(targets);
}

void Container::Inject(Object& root) {
    std::vector<Target> targets;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(true)) {
        targets.push_back({component, &component->classInfo()});
    }
    Inject(targets);
}

void Container::Inject(const std::vector<Target>& targets) const {
    struct Call {
        Ref<Referable> instance;
        void* part;
        const ClassInfo::Method* method;
    };

    std::vector<Call> calls;
    for (const Target& target : targets) {
        for (const Socket& socket : target.info->Sockets(*target.instance, Field::Role::Inject)) {
            if (Referable* bound = Find(socket.type())) {
                socket.Assign(bound);
            } else if (!socket.field->optional) {
                LogError("{}: needs a {}, which no installer binds", target.instance->location(),
                         TypeName(socket.type()));
            }
        }
        // The cast yields the address of the whole object, whichever base the reference points to.
        target.info->ForEachTable(dynamic_cast<void*>(target.instance.get()),
                                  [&](const ClassInfo& table, void* part) {
                                      for (const ClassInfo::Method& method : table.injectMethods) {
                                          calls.push_back({target.instance, part, &method});
                                      }
                                  });
    }
    // Methods wait until the fields of all targets are filled, so they can use each other's. Lower
    // orders run first and equal ones keep their sequence: orders 1, 0, 1 run as second, first,
    // third.
    std::ranges::stable_sort(calls, {}, [](const Call& call) { return call.method->order; });
    for (const Call& call : calls) {
        // An earlier method may have destroyed this instance, so the reference is tested just
        // before the call.
        if (call.instance) {
            Guarded(call.instance, [&] { call.method->call(call.part); });
        }
    }
}

Object& Container::Instantiate(const Object& original, Ref<Transform> parent) {
    std::unique_ptr<Object> clone = original.Clone();
    // Switched off before it joins the tree, so that it does not come alive with empty fields; the
    // original's own flag is restored after injection.
    clone->SetActive(false);
    Object& copy = (parent ? parent->object() : Scenes::current().sceneStage()).AddChild(std::move(clone));
    Inject(copy);
    copy.SetActive(original.activeSelf());
    return copy;
}

void Container::Dispose() {
    // The test reads i before lowering it: two objects are visited as 1, then 0, and an empty list
    // is skipped although i is unsigned.
    for (std::size_t i = _owned.size(); i-- > 0;) {
        if (auto* disposable = dynamic_cast<IDisposable*>(_owned[i].get())) {
            Guarded(*_owned[i], [&] { disposable->Dispose(); });
        }
    }
}

}  // namespace engine
