#pragma once

#include <optional>

#include "engine/base/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/World.h"
#include "platform/gl/OffscreenRenderer.h"
#include "platform/ui/Font.h"
#include "playtest/Options.h"

namespace minnow {

/// The machine that the bot plays on: the real game on a headless host, with a camera pointed at its screen.
class Console {
public:
    explicit Console(const Options& options);

    /// Starts the game from its first scene, stopping a running one dead. Throws `ContentError`.
    void PowerOn();
    /// Goes there at once, with no loading screen. Throws `ContentError`.
    void SkipTo(const std::string& scene);
    /// Quits the game as a person would.
    void PowerOff();
    void Step();
    /// A step that also builds all that the screen would show, meshes and pictures too, but no pixels.
    void StepAndCompose();
    /// Has every frame from now on composed, naming what drew each thing, and handed to `watcher`.
    void Watch(Renderer& watcher) { _watcher = &watcher; }
    /// Saves what the screen shows as `name`.png, if pictures were asked for.
    void Photograph(const std::string& name);

    World& world() { return *_world; }
    /// Where pictures go; empty when none were asked for.
    const std::filesystem::path& shotFolder() const { return _shotFolder; }
    float frameTime() const { return _frameTime; }
    /// Of all runs together.
    double seconds() const { return _seconds; }
    int errors() const { return _errors; }

    HeadlessHost host;

private:
    float _frameTime;
    std::uint64_t _seed;
    std::filesystem::path _shotFolder;
    double _seconds = 0;
    int _errors = 0;
    LogListener _listener;
    // Texts are laid out by the game's own font on every run, so that a seed plays the same game whether or
    // not it is photographed, and what the audit measures is what the window shows.
    Font _font;
    std::optional<OffscreenRenderer> _renderer;
    Renderer* _watcher = nullptr;
    std::optional<World> _world;
};

}  // namespace minnow
