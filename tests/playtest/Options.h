#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "core/Engine.h"
#include "engine/base/Math.h"

namespace minnow {

/// What a playtest was asked to do.
struct Options {
    enum class Goal { Tutorial, Wins, Loop, Seconds };
    enum class Style { Careful, Careless, Monkey };

    static const char* const kUsage;

    /// Throws `std::invalid_argument` with what is wrong.
    static Options Parse(std::span<char*> arguments);

    bool check = false;
    Goal goal = Goal::Wins;
    int goalCount = 1;  // wins or seconds
    std::string scene;
    Style style = Style::Careful;
    int seed = 1;
    int fps = 60;
    Vector2Int size{540, 960};
    std::filesystem::path saves;
    std::filesystem::path content;
    std::filesystem::path shots;
};

}  // namespace minnow
