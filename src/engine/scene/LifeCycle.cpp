/*
 * Decides when components are created, enabled, run, disabled and destroyed. A change of activity
 * first spreads through the flags of a subtree, and then `Wake` or `Disable` calls the hooks.
 * Running components sit in one list per frequent hook, which `Run` walks. Destruction calls its
 * hooks at once but keeps the memory in `_destroyed` until `Collect`. Hooks may change the tree at
 * almost any point, so the loops hold references and test them again before use.
 */
#include "engine/scene/LifeCycle.h"

#include <set>
#include <utility>

#include "engine/base/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// `kListedCalls` and `_hookLists` are indexed by the hook itself, so these three must be numbered
// 0 to 2 in this order.
constexpr std::array kListedHooks{kFrameHook, kLateFrameHook, kPhysicsStepHook};
constexpr std::array kListedCalls{&Component::OnFrame, &Component::OnLateFrame, &Component::OnPhysicsStep};

void Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

}  // namespace

LifeCycle& LifeCycle::current() {
    return World::current().lifeCycle();
}

LifeCycle::LifeCycle() : _sceneStage(std::make_unique<Object>("")), _keptStage(std::make_unique<Object>("")) {
    MakeStage(*_sceneStage);
    MakeStage(*_keptStage);
}

// Also resets a stage that `WindDown` marked as dying, so that it can be used again after `Clear`.
void LifeCycle::MakeStage(Object& object) {
    object._isStage = object._activeSelf = object._activeInHierarchy = true;
    object._dying = false;
    object._transform._local = {};
}

Object& LifeCycle::StageOf(const Object& object) const {
    const Object* top = &object;
    while (top->_parent) {
        top = top->_parent;
    }
    // Whatever is not beneath the kept stage, even a detached object, falls to the scene's stage.
    return top == _keptStage.get() ? *_keptStage : *_sceneStage;
}

LifeCycle::Components LifeCycle::ComponentsOf(Object& root) {
    Components all;
    root.ForEach([&](Object& object) {
        for (const auto& component : object._components) {
            all.emplace_back(*component);
        }
    });
    return all;
}

// The flags of a whole subtree change before any hook runs, so that each hook sees a consistent tree.
void LifeCycle::Spread(Object& object, Components& affected) {
    // An object with no parent is inactive, unless it is a stage.
    const bool parentActive = object._isStage || (object._parent && object._parent->_activeInHierarchy);
    const bool active = object._activeSelf && !object._dying && parentActive;
    // If this flag stays the same, the subtree can be skipped, since the flags below depend on it
    // and on nothing above it.
    if (std::exchange(object._activeInHierarchy, active) == active) {
        return;
    }
    // Adds 1 on switching off and 0 on switching on, so that going off and on again between two
    // looks still shows.
    object._deactivations += !active;
    for (const auto& component : object._components) {
        affected.emplace_back(*component);
    }
    for (const auto& child : object._children) {
        Spread(*child, affected);
    }
}

void LifeCycle::Refresh(Object& object) {
    Components affected;
    Spread(object, affected);
    if (object._activeInHierarchy) {
        Wake(std::move(affected));
        return;
    }
    for (const Ref<Component>& component : affected) {
        // An earlier `OnDisable` may have destroyed this component or switched its object on
        // again.
        if (component && !component->object()._activeInHierarchy) {
            Disable(*component);
        }
    }
}

void LifeCycle::Refresh(Component& component) {
    // A disabled component is still due its `OnCreate` once its object is active. Each step checks
    // for itself whether it applies.
    Create(component);
    if (component._enabled) {
        Enable(component);
    } else {
        Disable(component);
    }
}

void LifeCycle::Wake(Components components) {
    const auto order = [](const Ref<Component>& component) { return component->_class->order; };
    if (!std::ranges::is_sorted(components, {}, order)) {
        // Stable, so that components of equal order stay in the order of the tree.
        std::ranges::stable_sort(components, {}, order);
    }
    // A hook may destroy a later component, whose order could then no longer be asked.
    std::vector<int> orders(components.size());
    std::ranges::transform(components, orders.begin(), order);

    for (std::size_t first = 0, last = 0; first < components.size(); first = last) {
        // Orders -100, 0, 0, 5 give the runs 0 to 1, 1 to 3 and 3 to 4, the end excluded. Within a
        // run, `Create` goes through all components before `Enable` starts, so an `OnEnable` can
        // rely on its peers having been created.
        last = std::ranges::upper_bound(orders, orders[first]) - orders.begin();
        for (const auto step : {&LifeCycle::Create, &LifeCycle::Enable}) {
            for (std::size_t i = first; i < last; ++i) {
                if (components[i]) {
                    (this->*step)(*components[i]);
                }
            }
        }
    }
}

void LifeCycle::Create(Component& component) {
    // While a scene starts, a class above `_batch` is turned away here, and for want of `_created`
    // in `Enable` too. The batch that reaches its order tries again.
    if (component._created || component._destroyed || !component.object()._activeInHierarchy ||
        component._class->order > _batch) {
        return;
    }
    // Set before the call, so that a hook leading back here cannot run `OnCreate` twice.
    component._created = true;
    Call(component, &Component::OnCreate);
}

void LifeCycle::Enable(Component& component) {
    if (!component._created || component._running || !component._enabled || component._destroyed ||
        !component.object()._activeInHierarchy) {
        return;
    }
    // Set, and the lists joined, before the hook runs, so that an `OnEnable` that disables its own
    // component finds everything in place to undo.
    component._running = true;
    for (const Hook hook : kListedHooks) {
        if (component._class->Overrides(hook)) {
            component._placeInHookList[hook] = static_cast<std::uint32_t>(_hookLists[hook].size());
            _hookLists[hook].push_back(&component);
        }
    }
    if (!component._started && component._class->Overrides(kFirstFrameHook)) {
        _awaitingFirstFrame.emplace_back(component);
    }
    Call(component, &Component::OnEnable);
}

void LifeCycle::Disable(Component& component) {
    if (!std::exchange(component._running, false)) {
        return;
    }
    for (const Hook hook : kListedHooks) {
        if (component._class->Overrides(hook)) {
            // Leaves a hole instead of erasing, because `Run` may be walking this list and the
            // places stored by other components would shift. `Run` closes the holes before its
            // next pass.
            _hookLists[hook][component._placeInHookList[hook]] = nullptr;
        }
    }
    // Ended before the hook, so `OnDisable` already finds the owner from `whileEnabled` gone.
    component._whileEnabled.reset();
    Call(component, &Component::OnDisable);
}

void LifeCycle::Finish(Component& component) {
    if (component._destroyed) {
        return;
    }
    // Set first, so that nothing the hooks below do can enable or finish the component again.
    component._destroyed = true;
    Disable(component);
    if (component._created) {
        Call(component, &Component::OnDestroy);
    }
}

void LifeCycle::RunFirstFrames() {
    // A hook may enable further components, which join a fresh list; this goes on until a round
    // adds none.
    while (!_awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(_awaitingFirstFrame, {})) {
            // A component disabled before its turn is dropped, and `Enable` lists it anew later.
            // One listed twice runs once, thanks to `_started`.
            if (component && component->_running && !component->_started) {
                component->_started = true;
                Call(*component, &Component::OnFirstFrame);
            }
        }
    }
}

void LifeCycle::Run(Hook hook) {
    RunFirstFrames();
    std::vector<Component*>& list = _hookLists[hook];
    std::uint32_t count = 0;
    for (Component* component : list) {
        // Closes the holes in place: a, null, c becomes a, c, and the place of c changes from 2 to
        // 1.
        if (component) {
            component->_placeInHookList[hook] = count;
            list[count++] = component;
        }
    }
    list.resize(count);

    // Components enabled during the pass lie beyond `count`, and wait for the next.
    for (std::uint32_t i = 0; i < count; ++i) {
        // Null if a hook earlier in this pass disabled it. The list is read by index because it
        // may grow, and so move, during the call.
        if (Component* component = list[i]) {
            Call(*component, kListedCalls[hook]);
        }
    }
}

void LifeCycle::Broadcast(const std::function<void(Component&)>& call) {
    for (Object* stage : {_sceneStage.get(), _keptStage.get()}) {
        for (const Ref<Component>& component : ComponentsOf(*stage)) {
            if (component && component->_running) {
                Guarded(component, [&] { call(*component); });
            }
        }
    }
}

void LifeCycle::WindDown(Object& stage) {
    // A dying object counts as inactive, so the refresh disables the subtree before the first
    // `OnDestroy` is called.
    stage._dying = true;
    Refresh(stage);
    for (const Ref<Component>& component : ComponentsOf(stage)) {
        if (component) {
            Finish(*component);
        }
    }
}

void LifeCycle::Retire(Object& root) {
    root.ForEach([](Object& object) {
        for (const auto& component : object._components) {
            component->Retire();
        }
        object._transform.Retire();
        object.Retire();
    });
}

void LifeCycle::DestroyNow(Object& object) {
    if (!object._parent) {
        throw std::logic_error("cannot destroy " + object.path() + ", which is in no scene");
    }
    // A hook may ask again for an object whose destruction is under way; that request ends here.
    if (!object._dying) {
        WindDown(object);
        Retire(object);
        // Detached only after the hooks, which thus still see it in its place. It is kept and not
        // freed, since the caller may be one of its own components.
        _destroyed.push_back(object.Detach());
    }
}

void LifeCycle::DestroyNow(Component& component) {
    auto& siblings = component.object()._components;
    // The transform is a member of its object and not in `siblings`, so there would be nothing to
    // move out.
    if (&component == &component.transform()) {
        throw std::logic_error("cannot destroy the transform of " + component.object().path());
    }
    if (component._destroyed) {
        return;
    }
    Finish(component);
    component.Retire();
    // Looked up only after the hooks, which may have added or removed siblings.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void LifeCycle::Collect() {
    // Hooks may doom more while a batch is being destroyed, hence the outer loop.
    while (!_doomed.empty()) {
        for (const Ref<Referable>& doomed : std::exchange(_doomed, {})) {
            Guarded(doomed, [&] {
                if (const Ref<Object> object = doomed.As<Object>()) {
                    DestroyNow(*object);
                } else if (const Ref<Component> component = doomed.As<Component>()) {
                    DestroyNow(*component);
                }
            });
        }
    }
    std::exchange(_destroyed, {}).clear();
}

void LifeCycle::Clear(Object& stage) {
    for (const auto& root : stage._children) {
        Retire(*root);
    }
    Collect();
    std::exchange(stage._children, {}).clear();
    MakeStage(stage);
}

void LifeCycle::StartScene(std::unique_ptr<Object> root,
                           const std::function<void(const Components&)>& inject) {
    const Components built = ComponentsOf(*root);
    // The fixed entries make sure that injection happens even if no class has that order, and that
    // `_batch` ends at its resting value. Classes of order -200 and 50 give -200, -100, 0, 50 and
    // `kEveryOrder`.
    std::set<int> batches{kInjectionOrder, 0, kEveryOrder};
    for (const Ref<Component>& component : built) {
        batches.insert(component->_class->order);
    }

    // Holds classes back until their batch, even if an `OnAttach` below adds components.
    _batch = std::numeric_limits<int>::min();
    _sceneStage = std::move(root);
    MakeStage(*_sceneStage);
    _sceneStage->AnnounceAttach(false);
    for (const auto& child : _sceneStage->_children) {
        Components unused;
        // Only the flags matter here; each batch gathers its components itself.
        Spread(*child, unused);
    }
    // Each batch looks at both stages afresh: earlier ones make objects, switch them on and move them.
    for (const int batch : batches) {
        _batch = batch;
        if (batch == kInjectionOrder) {
            inject(built);
        }
        Components all = ComponentsOf(*_keptStage);
        const Components inScene = ComponentsOf(*_sceneStage);
        all.insert(all.end(), inScene.begin(), inScene.end());
        std::erase_if(all, [](const Ref<Component>& component) {
            return component->_running || !component->object()._activeInHierarchy;
        });
        Wake(std::move(all));
    }
}

}  // namespace engine
