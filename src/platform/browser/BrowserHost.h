#pragma once

#include "engine/host/Host.h"
#include "platform/Play.h"
#include "platform/browser/BrowserPage.h"
#include "platform/browser/BrowserStorage.h"
#include "platform/browser/BrowserVibrator.h"
#include "platform/browser/BrowserWebClient.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sound/SdlSoundDevice.h"
#include "platform/window/FramePacer.h"

namespace engine {

/// The host that people play on in a browser: the page's canvas, and whichever other devices the browser
/// offers. The browser runs the frames, one each time it draws the page, and never waits for one.
class BrowserHost final : public Host {
public:
    /// Throws, with a line fit for the player, when the page cannot show the game.
    explicit BrowserHost(std::filesystem::path data);

    /// Loads the saves, then plays the world that `start` makes for as long as the page lives. Returns at
    /// once. Once `holdsProgress` says that the saves hold what the player would miss, the browser is asked
    /// to keep them for good.
    void Start(WorldMaker start, ProgressCheck holdsProgress);

    std::optional<HostEvent> PollEvent() override { return _page.PollEvent(); }
    Screen screen() const override { return _page.layout().screen(); }

private:
    static void RunFrame(void* host);
    /// Takes the page's events, runs a frame unless the game is paused, and keeps what it saved.
    void Step(float seconds);
    void Hide();
    /// Keeps the game paused, and offers to reload the page.
    void LoseGraphics();
    /// Stops the game where it is: no frame, sound or save follows.
    void Fail(const char* doing, const std::exception& failure);
    /// Whether the game has stopped, as it does once a frame was cut short.
    bool StoppedMidFrame();
    void AskToLastOnceProgressed();

    BrowserPage _page;
    GlRenderer _renderer;
    std::unique_ptr<SdlSoundDevice> _sound = SdlSoundDevice::Open();
    std::unique_ptr<BrowserVibrator> _vibrator = BrowserVibrator::Open();
    BrowserWebClient _web;
    BrowserStorage _storage;
    std::unique_ptr<World> _world;
    ProgressCheck _holdsProgress;
    FramePacer _pacer;
    bool _stopped = false;
    bool _inFrame = false;
};

}  // namespace engine
