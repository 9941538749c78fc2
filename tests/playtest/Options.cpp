/*
 * Turns the command line into Options. Parse walks the arguments once and hands each value to a
 * small parser for its kind; whatever does not fit ends in Refuse, which throws with what was
 * expected and what was found. Options that are not given keep the defaults of the struct.
 */
#include "playtest/Options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace minnow {
namespace {

// Marked noreturn, so that callers can treat the code after a call as reached by good input only.
[[noreturn]] void Refuse(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, found '{}'", expected, found));
}

int Number(std::string_view text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // is refused and not read as 12. Empty text and numbers too large for an int come back as
    // errors.
    if (error != std::errc() || end != text.end() || value < least) {
        Refuse(fmt::format("a whole number of at least {}", least), text);
    }
    return value;
}

double Seconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Written as a negated range because from_chars accepts "nan", which fails both comparisons
    // and is thus refused.
    if (error != std::errc() || end != text.end() || !(value >= 0 && value <= 10)) {
        Refuse("seconds from 0 to 10, such as 0.6", text);
    }
    return value;
}

void ParseGoal(std::string_view text, Options& options) {
    if (text == "tutorial" || text == "loop") {
        options.goal = text == "loop" ? Options::Goal::Loop : Options::Goal::Tutorial;
    } else if (text.starts_with("wins:") || text.starts_with("seconds:")) {
        options.goal = text.starts_with("wins:") ? Options::Goal::Wins : Options::Goal::Seconds;
        // For "wins:3" the colon is at 4, so "3" is parsed. Nothing after the colon leaves empty
        // text, which Number refuses.
        options.goalCount = Number(text.substr(text.find(':') + 1), 1);
    } else {
        Refuse("tutorial, wins:N, loop or seconds:N", text);
    }
}

Options::Style ParseStyle(std::string_view text) {
    if (text == "careful" || text == "careless") {
        return text == "careful" ? Options::Style::Careful : Options::Style::Careless;
    }
    if (text != "monkey") {
        Refuse("careful, careless or monkey", text);
    }
    return Options::Style::Monkey;
}

Vector2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        Refuse("a size such as 540x960", text);
    }
    // Splits at the first cross: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
    // which Number refuses.
    return {Number(text.substr(0, cross), 1), Number(text.substr(cross + 1), 1)};
}

}  // namespace

const char* const Options::kUsage =
    "minnow-playtest [--until tutorial|wins:N|loop|seconds:N] [--scene NAME] [--style "
    "careful|careless|monkey]\n"
    "                [--seed N] [--fps N] [--size WxH] [--saves DIR] [--content DIR] [--shots DIR]\n"
    "                [--monkey-after SECONDS] [--reaction SECONDS] [--ledger] [--audit]\n"
    "minnow-playtest --check [--asset NAME]... [--content DIR]\n"
    "minnow-playtest --loads N [--scene NAME]\n";

// Expects the arguments without the program's name, as the first one is already read as an option.
Options Options::Parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--check" || flag == "--ledger" || flag == "--audit") {
            (flag == "--check" ? options.check : flag == "--ledger" ? options.ledger : options.audit) = true;
            continue;
        }
        // Steps on to the value; from here on, each option takes one.
        if (++i == arguments.size()) {
            Refuse("an option with its value", flag);
        }
        const std::string_view value = arguments[i];
        if (flag == "--until") {
            ParseGoal(value, options);
        } else if (flag == "--scene") {
            options.scene = value;
        } else if (flag == "--style") {
            options.style = ParseStyle(value);
        } else if (flag == "--monkey-after") {
            options.monkeyAfter = Number(value, 0);
        } else if (flag == "--reaction") {
            options.reaction = Seconds(value);
        } else if (flag == "--asset") {
            // May be given several times and collects the names, whereas for the other values the
            // last one wins.
            options.assets.emplace_back(value);
        } else if (flag == "--loads") {
            options.loads = Number(value, 1);
        } else if (flag == "--seed") {
            options.seed = Number(value, 0);
        } else if (flag == "--fps") {
            // The console divides by this to get its frame time, so zero must not get through.
            options.fps = Number(value, 10);
        } else if (flag == "--size") {
            options.size = ParseSize(value);
        } else if (flag == "--saves") {
            options.saves = value;
        } else if (flag == "--content") {
            options.content = value;
        } else if (flag == "--shots") {
            options.shots = value;
        } else {
            Refuse("an option", flag);
        }
    }
    return options;
}

}  // namespace minnow
