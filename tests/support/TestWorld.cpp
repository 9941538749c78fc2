/*
 * Runs the engine frame by frame for tests. Scenes and objects given as text become named assets,
 * which are kept here as well as in the current World, because Restart replaces the World and has
 * to supply them again. The host outlives each World, and log lines from all runs gather in the
 * same log and error text, which the destructor checks at the end.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/RegisterEngine.h"
#include "engine/inject/Container.h"

namespace engine {
namespace {

Registry RegistryOf(std::initializer_list<void (*)(Registry&)> layers) {
    Registry registry;
    RegisterEngine(registry);
    for (const auto registerLayer : layers) {
        registerLayer(registry);
    }
    return registry;
}

}  // namespace

TestWorld::TestWorld(std::initializer_list<void (*)(Registry&)> layers) : TestWorld(RegistryOf(layers)) {}

TestWorld::TestWorld(const Registry& classes)
    : registry(classes), _listener([this](LogLevel level, std::string_view line) {
          log.emplace_back(line);
          if (level == LogLevel::Error) {
              _errors += fmt::format("{}\n", line);
          }
      }) {
    Restart();
}

TestWorld::~TestWorld() {
    // The world goes first, so that errors logged during its teardown are in the text before it is
    // checked.
    _world.reset();
    EXPECT_EQ(_errors, "") << "errors were logged";
}

void TestWorld::AddAsset(const std::string& name, const std::string& yaml) {
    _assets[name] = yaml;
    _world->assets().AddText(name, yaml);
}

std::string TestWorld::AddScene(const std::string& objects, const std::string& base) {
    std::string yaml = "children:\n  ";
    // Indents each line by two spaces to nest it under children, so "A: {}" and "B: {}" on two
    // lines become two children. One leading newline is dropped, since a raw string often opens
    // with one.
    for (const char letter : objects.substr(objects.starts_with('\n'))) {
        yaml += letter == '\n' ? "\n  " : std::string(1, letter);
    }
    const std::string name = fmt::format("test{}", ++_unnamedAssets);
    AddAsset("scenes/" + name,
             (base.empty() ? "" : "extends: " + base + "\n") + (objects.empty() ? "children: {}" : yaml));
    return name;
}

void TestWorld::LoadScene(const std::string& objects, const std::string& base) {
    _world->scenes().LoadNow(AddScene(objects, base));
}

Object& TestWorld::Spawn(const std::string& yaml, Ref<Transform> parent) {
    const std::string name = fmt::format("templates/test{}", ++_unnamedAssets);
    AddAsset(name, yaml);
    return _world->scenes().container().Instantiate(_world->assets().LoadTemplate(name), parent);
}

std::string TestWorld::ErrorsOf(const std::string& objects) {
    try {
        // The scene is loaded just as a template, so the running scene stays in place. Failures
        // other than ContentError pass through to the caller.
        _world->assets().LoadTemplate("scenes/" + AddScene(objects));
        return "";
    } catch (const ContentError& failure) {
        return failure.what();
    }
}

Object& TestWorld::Get(std::string_view path) const {
    const Ref<Object> object = _world->scenes().Find(path);
    if (!object) {
        throw std::invalid_argument(fmt::format("no object at {}", path));
    }
    return *object;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        host.PassTime(frameTime);
        _world->RunFrame(frameTime);
    }
}

void TestWorld::Advance(float seconds) {
    // Rounds to the nearest frame: at 1/60, 0.5 seconds gives 30 frames, and 0.005 gives none.
    Step(static_cast<int>(std::lround(seconds / frameTime)));
}

bool TestWorld::AdvanceUntil(const std::function<bool()>& done, float maxSeconds) {
    // The condition is tested before the first frame and again after the last. A limit of 10
    // seconds at 1/60 thus allows 600 frames and up to 601 tests.
    for (auto frames = std::lround(maxSeconds / frameTime); !done(); Step()) {
        if (frames-- == 0) {
            return false;
        }
    }
    return true;
}

void TestWorld::Restart(bool killed) {
    if (_world && !killed) {
        _world->Quit();
    }
    // Destroys the old world before the new one is built; assignment alone would construct the new
    // one first, with both on the same host.
    _world.reset();
    _world = std::make_unique<World>(host, registry, seed);
    for (const auto& [name, yaml] : _assets) {
        _world->assets().AddText(name, yaml);
    }
}

std::string TestWorld::TakeErrors() {
    // Taking the errors also clears them, so the destructor no longer fails the test for these.
    return std::exchange(_errors, "");
}

}  // namespace engine
