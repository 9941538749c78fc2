/*
 * Decides frame by frame which pictures are due. Update looks at the screens and, in unpaused
 * play, at the level; both name what they see and pass the name to Notice, which times it and
 * takes the picture. Two maps carry the start times from one frame to the next, and the set of
 * taken names keeps each picture to one per album.
 */
#include "playtest/record/Album.h"

#include "engine/graphics/shapes/Telegraph.h"
#include "engine/ui/Button.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "gameplay/upgrades/popup/SelectUpgradePopUp.h"
#include "playtest/Console.h"
#include "playtest/Sight.h"
#include "playtest/record/Report.h"

namespace minnow {
namespace {

constexpr double kSettlingTime = 1;  // seconds for a screen's entrance to play
constexpr int kPlayInterval = 40;    // seconds of control between two pictures of play
constexpr int kPlayPictures = 4;     // of each level
constexpr float kCloseBy = 7;

}  // namespace

void Album::Update(const Try* current) {
    // A name that isn't noticed again in this frame loses its start time, so a delay counts
    // unbroken view. Loading drops the times of all other names, and a pause those of the level.
    _wasInView = std::exchange(_inView, {});
    if (IsLoading()) {
        Notice("loading", 0.5);
        return;
    }
    LookAtScreens();
    if (current && !IsPaused()) {
        LookAtLevel(*current);
    }
}

void Album::LookAtScreens() {
    const std::string& scene = Scenes::current().activeName();
    Notice(scene, 0.5);
    for (const Ref<BasePopup>& popup : OpenPopups()) {
        const std::string name = "popup_" + popup->object().name();
        Notice(name, kSettlingTime);
        if (const Ref<SelectUpgradePopUp> offer = popup.As<SelectUpgradePopUp>()) {
            // The first button tells the two phases apart, so the offer must have at least one
            // view. Each phase has its own name and thus its own delay.
            const bool stopped = offer->upgradeViews().front()->button().interactable();
            Notice(name + (stopped ? "_choice" : "_spin"), stopped ? kSettlingTime : 1.6);
        }
    }
    for (const Ref<TutorialMask>& mask : ShownMasks()) {
        Notice(fmt::format("{}_mask_{}", scene, mask->object().name()), kSettlingTime);
    }
}

// Needs a player in sight, as the view is dereferenced at once.
void Album::LookAtLevel(const Try& current) {
    const PlayerView& player = *See<PlayerView>();
    const auto isCloseBy = [&](const Component& thing) {
        return glm::distance(thing.transform().position(), player.transform().position()) < kCloseBy;
    };
    const auto when = [this](bool happening, const std::string& name, double delay) {
        if (happening) {
            Notice(name, delay);
        }
    };

    // Whole stretches of 40 seconds: 95 seconds in control give stretch 2, hence the name
    // `_play_3`. From 160 seconds on the stretch is 4 or more and no picture of play is due.
    const int stretch = static_cast<int>(current.secondsInControl) / kPlayInterval;
    when(stretch < kPlayPictures, fmt::format("{}_play_{}", current.scene, stretch + 1), 5);
    // This name holds the scene, so each level gets its own picture; the `first_` names below
    // don't, and are used up once for the whole run.
    when(current.bossStart.has_value(), current.scene + "_boss", 3);
    when(current.firstKill.has_value(), "first_kill", 0.1);
    when(current.hitsTaken > 0, "first_hurt", 0.1);
    when(current.level > 1, "first_level_up", 0.3);
    when(!current.offerTimes.empty(), "first_upgrade", 0.3);
    const Ref<JumpModule> jump = SeeModule<JumpModule>(player.modules());
    when(jump && jump->isJumping(), "first_jump", 0.4);
    for (const Ref<LevelObstacle>& gate : SeeFixtures<LevelObstacle>()) {
        when(isCloseBy(*gate), gate->isOpening() ? "gate_open" : "gate_shut", 0.3);
    }
    for (const Ref<Telegraph>& warning : SeeAll<Telegraph>()) {
        const Ref<CharacterView> fish = warning->GetComponentInParent<CharacterView>();
        if (fish && warning->enabled() && isCloseBy(*fish)) {
            Notice("attack_" + fish->config().id, 0.5);
        }
    }
}

void Album::Notice(const std::string& name, double delay) {
    const double now = _console.seconds();
    // Keeps the time from the last frame if there is one and starts at `now` if not. Two things
    // with the same name in one frame, such as two gates, get the same start.
    const double since = _inView[name] = _wasInView.try_emplace(name, now).first->second;
    // The name is inserted only once the delay is over. The set's size then includes it already,
    // so the first file is numbered 01.
    if (now - since >= delay && _taken.insert(name).second) {
        _console.Photograph(fmt::format("{:02}_{}", _taken.size(), name));
    }
}

}  // namespace minnow
