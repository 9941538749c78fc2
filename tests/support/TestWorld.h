#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/Registry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

/// The real engine on a headless host, over the shipped content, with an empty scene and empty saves.
/// A logged error fails the test unless the test takes it.
///
///     TestWorld world{RegisterCore};
///     world.registry.Add<Probe>();
///     world.LoadScene("Fish: {components: {Probe: {speed: 2}}}");
///     world.Advance(0.5f);
///     EXPECT_EQ(world.Get<Probe>("Fish").frames, 30);
class TestWorld {
public:
    /// Knows the engine's classes, and those of the layers given.
    TestWorld(std::initializer_list<void (*)(Registry&)> layers = {});
    explicit TestWorld(const Registry& classes);
    ~TestWorld();

    /// Supplies an asset from memory. It survives `Restart`.
    void AddAsset(const std::string& name, const std::string& yaml);
    /// Replaces the scene with one whose top objects are the given map. Throws `ContentError`.
    /// With a `base`, the scene extends that template.
    void LoadScene(const std::string& objects, const std::string& base = "");
    /// Adds one object, written as a template is, to the running scene, with injection.
    Object& Spawn(const std::string& yaml, Ref<Transform> parent = nullptr);
    /// What is wrong with a scene of these objects, a line for each error; empty if it would load.
    std::string ErrorsOf(const std::string& objects);

    /// Throws when there is no such object or component.
    Object& Get(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Get(path).GetComponent<T>();
    }
    /// The first `T` anywhere, inactive or not.
    template <class T>
    T& First() const {
        Ref<T> found = _world->scenes().sceneStage().GetComponentInChildren<T>(true);
        return found ? *found : *_world->scenes().keptStage().GetComponentInChildren<T>(true);
    }

    void Step(int frames = 1);
    /// Runs as many frames as come nearest to that much real time.
    void Advance(float seconds);
    /// Runs frames until `done` holds, and answers whether it did in time.
    bool AdvanceUntil(const std::function<bool()>& done, float maxSeconds = 10);
    /// Quits, or with `killed` just stops, and begins a new run on the same saves, with an empty scene.
    void Restart(bool killed = false);

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();
    World& world() const { return *_world; }

    Registry registry;
    HeadlessHost host;
    float frameTime = 1.0f / 60;
    std::uint64_t seed = 1;        // of the next `Restart`
    std::vector<std::string> log;  // every line, of any level

private:
    std::string AddScene(const std::string& objects, const std::string& base = "");

    std::string _errors;
    LogListener _listener;
    std::map<std::string, std::string> _assets;
    int _unnamedAssets = 0;
    std::unique_ptr<World> _world;
};

}  // namespace engine
