#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Container;
class LifeCycle;
class Object;
class Transform;

/// A scene on its way in.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    bool allowActivation = true;  // while false, the load waits at `kReady`
    float progress = 0;
    bool isDone = false;  // the scene is running
    bool failed = false;  // the errors are in the log, and the old scene goes on
};

/// Which scene is running, and the way to another. The scene "Menu" is the asset "scenes/Menu".
/// A change waits for the end of a frame; the old scene ends before the new one is built.
class Scenes {
public:
    static Scenes& current();

    explicit Scenes(LifeCycle& lifeCycle);
    ~Scenes();

    const std::string& activeName() const { return _activeName; }
    /// The top objects of the running scene, in order, without those kept across scenes.
    std::vector<Ref<Transform>> roots() const;
    /// The object at a path from the top of the scene, or among those kept across scenes; else empty.
    Ref<Object> Find(std::string_view path) const;
    /// The hidden parents of the scene's roots and of the kept objects, for systems that walk everything.
    Object& sceneStage() const;
    Object& keptStage() const;
    /// The injection container of the running scene.
    Container& container() const { return *_sceneContainer; }
    /// True while the old scene is being taken down.
    bool isEnding() const { return _ending; }

    /// Changes scene at the end of this frame.
    void Load(std::string name);
    void Reload() { Load(_activeName); }
    /// Lets a frame be drawn first, and can be held. A later request overtakes it, and it then has `failed`.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    // For the world and for tests, between frames.

    /// Makes the project's installers, which serve every later scene.
    void InstallProject(const Object& installers);
    /// Throws `ContentError`, leaving the old scene as it was.
    void LoadNow(const std::string& name);
    /// Moves a pending load one step on.
    void Advance();
    /// Ends the scene, and then the objects kept across scenes.
    void EndAll();

private:
    void EndScene();

    LifeCycle& _lifeCycle;
    std::string _activeName;
    std::unique_ptr<Container> _projectContainer;
    std::unique_ptr<Container> _sceneContainer;
    std::shared_ptr<SceneLoad> _pending;
    bool _waitOneFrame = false;
    bool _ending = false;
};

}  // namespace engine
