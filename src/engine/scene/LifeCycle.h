#pragma once

#include <functional>
#include <limits>

#include "engine/scene/Object.h"

namespace engine {

/// Owns the live objects and calls their hooks, in the order that docs/architecture.md describes.
class LifeCycle {
public:
    static LifeCycle& current();

    LifeCycle();

    Object& sceneStage() const { return *_sceneStage; }
    Object& keptStage() const { return *_keptStage; }
    /// The stage that an object would be a root of.
    Object& StageOf(const Object& object) const;

    /// Runs whatever hooks a change of activity calls for.
    void Refresh(Object& object);
    void Refresh(Component& component);

    void RunFirstFrames();
    /// One of the three hooks that come every frame or step.
    void Run(Hook hook);
    /// Calls every running component, in the order of the tree.
    void Broadcast(const std::function<void(Component&)>& call);

    void DestroyLater(Referable& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    /// Destroys what was waiting for the end of the frame, and frees all that is destroyed.
    void Collect();

    /// Makes `root` the scene's stage and brings it to life batch by batch. `inject` gets its components.
    void StartScene(std::unique_ptr<Object> root,
                    const std::function<void(const std::vector<Ref<Component>>&)>& inject);
    /// Disables all on a stage, then destroys all. References stay good until `Clear`.
    void WindDown(Object& stage);
    /// Frees all on a stage that has been wound down.
    void Clear(Object& stage);

private:
    using Components = std::vector<Ref<Component>>;

    static constexpr int kEveryOrder = std::numeric_limits<int>::max();

    static void MakeStage(Object& object);
    static Components ComponentsOf(Object& root);
    static void Retire(Object& root);
    static void Spread(Object& object, Components& affected);

    void Wake(Components components);
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Finish(Component& component);

    std::unique_ptr<Object> _sceneStage;
    std::unique_ptr<Object> _keptStage;
    std::array<std::vector<Component*>, 3> _hookLists;  // by `Hook`; a disabled component leaves a null
    Components _awaitingFirstFrame;
    std::vector<Ref<Referable>> _doomed;
    std::vector<std::unique_ptr<Referable>> _destroyed;
    int _batch = kEveryOrder;  // while a scene starts, classes of a higher order wait
};

}  // namespace engine
