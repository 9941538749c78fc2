#include "platform/browser/BrowserHost.h"

#include <emscripten/emscripten.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Where the page's data package puts the files that a desktop build keeps beside the program.
const std::filesystem::path kSiteFiles = "/";

}  // namespace

BrowserHost::BrowserHost(std::filesystem::path data)
    : _renderer(kSiteFiles / "content",
                _page.drawsInSoftware() ? Multisampling::Never : Multisampling::OnGpu),
      _storage(std::move(data)) {
    contentFolder = kSiteFiles / "content";
    dataFolder = _storage.folder();
    devices = {.renderer = &_renderer,
               .typesetter = _renderer.typesetter(),
               .sound = _sound.get(),
               .web = &_web,
               .vibrator = _vibrator.get()};
    _page.onHidden = [this] { Hide(); };
    _page.onContextLost = [this] { LoseGraphics(); };
    // The first frame after a while out of sight is as short as any.
    _page.onShown = [this] { _pacer.Tick(); };
}

void BrowserHost::Start(WorldMaker start, ProgressCheck holdsProgress) {
    _holdsProgress = std::move(holdsProgress);
    _storage.Load([this, start = std::move(start)] {
        try {
            _world = start(*this);
            AskToLastOnceProgressed();
        } catch (const std::exception& failure) {
            Fail("start", failure);
            return;
        }
        _pacer.Tick();
        emscripten_set_main_loop_arg(&RunFrame, this, 0, false);
    });
}

void BrowserHost::RunFrame(void* host) {
    auto& self = *static_cast<BrowserHost*>(host);
    if (self.StoppedMidFrame()) {
        return;
    }
    self._inFrame = true;
    try {
        self._page.Fit();
        self.Step(self._pacer.Tick());
        if (!self._world->isPaused()) {
            BrowserPage::FrameDrawn();
        }
    } catch (const std::exception& failure) {
        self.Fail("go on", failure);
    }
    self._inFrame = false;
}

// An error of the page's script, thrown through a frame, passes every catch and ends the browser's loop of
// frames, and leaves the world halfway through one.
bool BrowserHost::StoppedMidFrame() {
    if (_inFrame && !_stopped) {
        Fail("go on",
             std::runtime_error("Minnow stopped on a fault of its own. Reload the page to play on."));
    }
    return _stopped;
}

void BrowserHost::Step(float seconds) {
    const bool wasPaused = _world->isPaused();
    _world->RunFrame(seconds);
    if (_sound && _world->isPaused() != wasPaused) {
        _sound->SetPaused(_world->isPaused());
    }
    if (_storage.Sync()) {
        AskToLastOnceProgressed();
    }
    if (_world->hasQuit()) {
        emscripten_cancel_main_loop();
    }
}

// The browser may end the page without another frame, so the pause, and the saves it makes, happen now.
void BrowserHost::Hide() {
    if (StoppedMidFrame()) {
        return;
    }
    if (_world && !_world->hasQuit()) {
        _inFrame = true;
        try {
            Step(0);
        } catch (const std::exception& failure) {
            Fail("pause", failure);
            return;
        }
        _inFrame = false;
    }
    _storage.Sync(true);
}

// The page has paused the game as if hidden, which handed its saves to the browser. Nothing is drawn without
// the context, so the game stays paused, while the saves go on to the browser for as long as that fails. A
// reload starts with all that was saved.
void BrowserHost::LoseGraphics() {
    if (StoppedMidFrame()) {
        return;
    }
    LogWarning("The browser took the graphics away");
    _stopped = true;
    emscripten_cancel_main_loop();
    BrowserPage::ShowFailure(
        "The browser took the graphics away from the game. Your progress is kept: reload "
        "the page to play on.");
}

void BrowserHost::Fail(const char* doing, const std::exception& failure) {
    LogError("The game could not {}: {}", doing, failure.what());
    _stopped = true;
    emscripten_cancel_main_loop();
    _storage.Stop();
    if (_sound) {
        _sound->SetPaused(true);
    }
    BrowserPage::ShowFailure(failure.what());
}

void BrowserHost::AskToLastOnceProgressed() {
    if (_holdsProgress && _holdsProgress()) {
        _storage.AskToLast();
        _holdsProgress = nullptr;
    }
}

}  // namespace engine
