#pragma once

#include "engine/host/Host.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sound/SdlSoundDevice.h"
#include "platform/web/CurlWebClient.h"
#include "platform/window/SdlVibrator.h"
#include "platform/window/Window.h"

namespace engine {

class World;

/// The host that people play on: a window, and whichever other devices the machine has.
class WindowHost final : public Host {
public:
    /// Throws, with a line fit for the player, when the game cannot be shown.
    WindowHost(const char* title, std::filesystem::path data);

    /// Runs frames until the world quits.
    void Run(World& world);

    std::optional<HostEvent> PollEvent() override;
    Screen screen() const override;

private:
    Window _window;
    GlRenderer _renderer;
    std::unique_ptr<SdlSoundDevice> _sound = SdlSoundDevice::Open();
    std::unique_ptr<SdlVibrator> _vibrator = SdlVibrator::Open();
    CurlWebClient _web;
};

/// The folder of that name among the user's application data, made if need be. Throws when it cannot be.
std::filesystem::path UserDataFolder(const char* name);

}  // namespace engine
