/*
 * Once a second, HasStalled compares a text of the game's state with the one from its last look,
 * and moves up to three time marks: the last progress, the last way on and the last moment without
 * a pause. A stall is any mark that lies too far behind `now`. The marks start at zero, so `now`
 * has to count from about zero too. Describe reads the game afresh and uses none of the marks.
 */
#include "playtest/record/StallWatch.h"

#include <fmt/format.h>

#include "flow/tutorial/TutorialMask.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/growth/PlayerLevelModule.h"
#include "playtest/Sight.h"
#include "playtest/bots/Thumb.h"
#include "services/pause/PauseManager.h"
#include "services/popups/BasePopup.h"

namespace minnow {
namespace {

constexpr double kStallTime = 120;  // seconds
constexpr double kDeadEndTime = 8;  // seconds; longer than any popup takes to show its buttons
// Seconds. A bot that plays to win answers a screen at once; the monkey, with random taps, takes a while.
constexpr double kLongestPause = 40;
constexpr double kLongestPauseForMonkey = 100;
constexpr double kCheckInterval = 1;

/// What changes whenever the player gets somewhere.
std::string Standing() {
    std::string standing = fmt::format("{} coins", Coins());
    if (const Ref<PlayerView> player = See<PlayerView>()) {
        standing += fmt::format(", level {} with {} experience", player->level(),
                                player->levelModule().currentAmount());
    }
    // Health is rounded to whole points, so a scratch that leaves the rounded number alone is no
    // progress. A change counts in either direction, as the texts are just compared.
    for (const Ref<CharacterView>& fish : TargetFishes()) {
        standing +=
            fmt::format(", {} at {:.0f} health", fish->object().path(), fish->healthModule().amount());
    }
    return standing;
}

/// A mask that waits for a tap, or a popup with a control that a finger can reach.
bool OffersAWayOn() {
    const auto canBeAnswered = [](Ref<BasePopup> popup) {
        return std::ranges::any_of(popup->object().GetComponentsInChildren<Control>(),
                                   [](Ref<Control> control) { return Thumb::CanReach(*control); });
    };
    return !ShownMasks().empty() || std::ranges::any_of(OpenPopups(), canBeAnswered);
}

std::string ListOf(const std::vector<std::string>& names) {
    return names.empty() ? "none" : fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

bool StallWatch::HasStalled(double now, bool playsToWin) {
    // Between looks the answer is false, even when the last look found a stall.
    if (now < _nextLook) {
        return false;
    }
    _nextLook = now + kCheckInterval;
    const std::string standing = Scenes::current().activeName() + Standing();
    // The exchange stands first because `||` may skip what follows it: the new text has to be
    // stored at each look. For a bot that doesn't play to win, unpaused play is progress in
    // itself, so this mark falls behind only in a pause or a load.
    if (std::exchange(_standing, standing) != standing || (!playsToWin && !IsPaused() && !IsLoading())) {
        _lastProgress = now;
    }
    // In a pause without a way on the mark stays put: if the last good look was at 19 s, the look
    // at 27 s reports a dead end.
    if (!IsPaused() || OffersAWayOn()) {
        _lastWayOn = now;
    }
    if (!IsPaused()) {
        _pausedSince = now;
    }
    // Measured from look to look, so a pause that begins and ends between two looks isn't counted.
    _longestPause = std::max(_longestPause, now - _pausedSince);
    return now - _lastProgress >= kStallTime || now - _lastWayOn >= kDeadEndTime ||
           now - _pausedSince >= (playsToWin ? kLongestPause : kLongestPauseForMonkey);
}

std::string StallWatch::Describe() {
    std::vector<std::string> holders;
    if (const Ref<PauseManager> pause = See<PauseManager>()) {
        for (const Sender& holder : pause->pauseBlocker.blockObjects()) {
            holders.push_back(holder.ToString());
        }
    }
    std::vector<std::string> popups;
    for (const Ref<BasePopup>& popup : OpenPopups()) {
        popups.push_back(popup->id());
    }
    for (const Ref<TutorialMask>& mask : ShownMasks()) {
        popups.push_back(mask->object().path());
    }
    std::string text =
        fmt::format("{}{}: {}\n  pause held by: {}\n  open popups: {}\n", Scenes::current().activeName(),
                    IsLoading() ? " (loading)" : "", Standing(), ListOf(holders), ListOf(popups));
    if (const Ref<PlayerView> player = See<PlayerView>()) {
        const Vector3 place = player->transform().position();
        text += fmt::format("  player at: [{:.1f}, {:.1f}]\n", place.x, place.z);
    }
    return text;
}

}  // namespace minnow
