/*
 * Ties the window, renderer, sound, web and vibrator together as the host, and runs the frame
 * loop. In each round the world runs one frame, and then the loop either waits for the frame to be
 * due and presents it or, when paused, sleeps until an event comes.
 */
#include "platform/window/WindowHost.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "platform/window/EventTranslation.h"
#include "platform/window/FramePacer.h"

namespace engine {
namespace {

// A signal to quit may not end the wait for an event, so a paused game looks up this often.
constexpr int kPausedWaitMilliseconds = 200;

}  // namespace

WindowHost::WindowHost(const char* title, std::filesystem::path data)
    : _window(title), _renderer(ResourceFolder() / "content") {
    contentFolder = ResourceFolder() / "content";
    dataFolder = std::move(data);
    // Sound and vibrator are null here when the machine has none.
    devices = {.renderer = &_renderer,
               .typesetter = _renderer.typesetter(),
               .sound = _sound.get(),
               .web = &_web,
               .vibrator = _vibrator.get()};
}

void WindowHost::Run(World& world) {
    FramePacer pacer;
    while (!world.hasQuit()) {
        const bool wasPaused = world.isPaused();
        world.RunFrame(pacer.Tick());
        // The sound device is told only when the pause state changes within a frame.
        if (_sound && world.isPaused() != wasPaused) {
            _sound->SetPaused(world.isPaused());
        }
        if (world.isPaused()) {
            // Given no place to put the event, SDL leaves it in the queue for `PollEvent`.
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            // Restarts the frame clock, so that the time asleep does not count as part of the next
            // frame.
            pacer.Tick();
        } else if (!world.hasQuit()) {
            pacer.Wait(Application::targetFrameRate(), _window.refreshRate());
            _window.Present();
        }
    }
}

std::optional<HostEvent> WindowHost::PollEvent() {
    // Skips events that mean nothing to the game, so an empty answer means that the queue has run
    // dry.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<HostEvent> translated = Translate(event, _window.sizeInPoints(), _window.size())) {
            return translated;
        }
    }
    return std::nullopt;
}

Screen WindowHost::screen() const {
    const Vector2Int size = _window.size();
    return {.size = size, .safeArea = {{0, 0}, size}};
}

std::filesystem::path UserDataFolder(const char* name) {
    // SDL allocates this text, so `SDL_free` must release it; the returned path holds its own
    // copy.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", name), SDL_free);
    if (!path) {
        throw std::runtime_error(fmt::format("There is no folder to keep the saves in ({})", SDL_GetError()));
    }
    return path.get();
}

}  // namespace engine
