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
    devices = {.renderer = &_renderer, .sound = _sound.get(), .web = &_web, .vibrator = _vibrator.get()};
    _page.onHidden = [this] { Hide(); };
    // The first frame after a while out of sight is as short as any.
    _page.onShown = [this] { _pacer.Tick(); };
}

void BrowserHost::Start(WorldMaker start) {
    _storage.Load([this, start = std::move(start)] {
        try {
            _world = start(*this);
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
    try {
        self._page.Fit();
        self.Step(self._pacer.Tick());
        if (!self._world->isPaused()) {
            BrowserPage::FrameDrawn();
        }
    } catch (const std::exception& failure) {
        self.Fail("go on", failure);
    }
}

void BrowserHost::Step(float seconds) {
    const bool wasPaused = _world->isPaused();
    _world->RunFrame(seconds);
    if (_sound && _world->isPaused() != wasPaused) {
        _sound->SetPaused(_world->isPaused());
    }
    _storage.Sync();
    if (_world->hasQuit()) {
        emscripten_cancel_main_loop();
    }
}

// The browser may end the page without another frame, so the pause, and the saves it makes, happen now.
void BrowserHost::Hide() {
    if (_world && !_world->hasQuit()) {
        try {
            Step(0);
        } catch (const std::exception& failure) {
            Fail("pause", failure);
        }
    }
    _storage.Sync(true);
}

void BrowserHost::Fail(const char* doing, const std::exception& failure) {
    LogError("The game could not {}: {}", doing, failure.what());
    emscripten_cancel_main_loop();
    BrowserPage::ShowFailure(failure.what());
}

}  // namespace engine
