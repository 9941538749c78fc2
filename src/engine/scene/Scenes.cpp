/*
 * Swaps one scene for another and keeps the injection containers in step. A request is only noted
 * in `_pending`; `Advance`, called at the end of each frame that is not paused, moves it on until
 * `LoadNow` ends the old scene and starts a clone of the new one. The project container is the
 * parent of each scene's container, so it is set up before them and disposed of after them.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/inject/Container.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const Object& Decode(const std::string& name) {
    return Assets::current().LoadTemplate("scenes/" + name);
}

}  // namespace

Scenes& Scenes::current() {
    return World::current().scenes();
}

// An empty scene container exists from the start, so that the first `LoadNow` can go through
// `EndScene` like any other.
Scenes::Scenes(LifeCycle& lifeCycle)
    : _lifeCycle(lifeCycle),
      _projectContainer(std::make_unique<Container>()),
      _sceneContainer(std::make_unique<Container>(_projectContainer.get())) {}

Scenes::~Scenes() = default;

std::vector<Ref<Transform>> Scenes::roots() const {
    return sceneStage().transform().children();
}

Ref<Object> Scenes::Find(std::string_view path) const {
    for (const Object* stage : {&sceneStage(), &keptStage()}) {
        if (const Ref<Transform> found = stage->transform().Find(path)) {
            return found->object();
        }
    }
    return nullptr;
}

Object& Scenes::sceneStage() const {
    return _lifeCycle.sceneStage();
}

Object& Scenes::keptStage() const {
    return _lifeCycle.keptStage();
}

void Scenes::Load(std::string name) {
    // Starting at `kReady` skips the waiting frame and the early decoding, so the next `Advance`
    // changes the scene.
    LoadAsync(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    if (_pending) {
        _pending->failed = true;
    }
    _pending = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
    _waitOneFrame = true;
    return _pending;
}

void Scenes::Advance() {
    const std::shared_ptr<SceneLoad> load = _pending;
    if (!load) {
        return;
    }
    try {
        if (load->progress < SceneLoad::kReady) {
            // After `LoadAsync`, the first `Advance` only clears the flag, the second decodes, and
            // the third changes the scene if activation is allowed.
            if (!std::exchange(_waitOneFrame, false)) {
                Decode(load->name);
                load->progress = SceneLoad::kReady;
            }
        } else if (load->allowActivation) {
            // Let go before loading, so that a request made while `LoadNow` runs becomes a new
            // pending load and does not mark this one as failed.
            _pending.reset();
            LoadNow(load->name);
            load->progress = 1;
            load->isDone = true;
        }
    } catch (const ContentError& failure) {
        LogError("cannot load the scene '{}':\n{}", load->name, failure.what());
        load->failed = true;
        _pending.reset();
    }
}

void Scenes::InstallProject(const Object& installers) {
    std::unique_ptr<Object> copy = installers.Clone();
    // Installed while the copy is still outside every scene, because `AddChild` brings it to life
    // at once.
    _projectContainer->Install(copy->GetComponentsInChildren<Component>(true));
    keptStage().AddChild(std::move(copy));
}

void Scenes::LoadNow(const std::string& name) {
    // Decoding comes first: if it throws, `EndScene` has not run and the old scene is untouched.
    const Object& scene = Decode(name);
    EndScene();
    _activeName = name;
    _sceneContainer = std::make_unique<Container>(_projectContainer.get());
    _lifeCycle.StartScene(scene.Clone(),
                          [this](const auto& components) { _sceneContainer->Install(components); });
}

void Scenes::EndScene() {
    _ending = true;
    _lifeCycle.WindDown(sceneStage());
    _sceneContainer->Dispose();
    _lifeCycle.Clear(sceneStage());
    _sceneContainer.reset();
    _ending = false;
}

// The scene goes before the kept objects, and its container before the project container that is
// its parent. `_ending` stays true, as no scene follows.
void Scenes::EndAll() {
    _ending = true;
    _lifeCycle.WindDown(sceneStage());
    _sceneContainer->Dispose();
    _lifeCycle.WindDown(keptStage());
    _projectContainer->Dispose();
    _lifeCycle.Clear(sceneStage());
    _lifeCycle.Clear(keptStage());
    _sceneContainer.reset();
    _projectContainer.reset();
}

}  // namespace engine
