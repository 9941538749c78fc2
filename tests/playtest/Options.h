#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    std::vector<std::string> assets;  // the only ones to check; empty for all
    int loads = 0;
    bool ledger = false;
    bool audit = false;  // judges every frame of play by what it shows
    Goal goal = Goal::Wins;
    int goalCount = 1;  // wins or seconds
    std::string scene;
    Style style = Style::Careful;
    std::optional<int> monkeyAfter;  // seconds that the style plays before the monkey takes over
    std::optional<double> reaction;  // seconds to notice anything new; none for the quick, steady hand
    int seed = 1;
    int fps = 60;
    Vector2Int size{540, 960};
    std::filesystem::path saves;
    std::filesystem::path content;
    std::filesystem::path shots;
};

}  // namespace minnow
