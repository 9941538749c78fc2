#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/host/HostEvent.h"

namespace engine {

class Renderer;
class SoundDevice;
class Typesetter;
class Vibrator;
class WebClient;

/// In pixels, from the bottom left. The size is at least 1 by 1.
struct Screen {
    Vector2Int size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
};

/// What a host can do besides running frames. Any may be missing, and the game plays on without it.
struct Devices {
    Renderer* renderer = nullptr;
    /// The measures of the game's font, which lay out every text whether or not anything draws it. Without
    /// them every character is taken to be equally wide.
    Typesetter* typesetter = nullptr;
    SoundDevice* sound = nullptr;
    WebClient* web = nullptr;
    Vibrator* vibrator = nullptr;
};

/// The one seam between a world and the machine. The game, the tests and the bot differ only here.
class Host {
public:
    virtual ~Host() = default;

    virtual std::optional<HostEvent> PollEvent() = 0;
    virtual Screen screen() const = 0;
    virtual std::chrono::system_clock::time_point utcNow() const { return std::chrono::system_clock::now(); }
    virtual std::chrono::steady_clock::time_point steadyNow() const {
        return std::chrono::steady_clock::now();
    }

    Devices devices;
    std::filesystem::path contentFolder;
    /// Where saves and analytics are kept.
    std::filesystem::path dataFolder;
};

/// The folder that holds content/ and fonts/: the program's own, or share/minnow of an installation.
std::filesystem::path ResourceFolder();

}  // namespace engine
