#include "playtest/bots/Gamer.h"

#include "engine/ui/ScreenSpace.h"
#include "gameplay/player/PlayerView.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr double kLookInterval = 0.06;              // seconds
constexpr double kReadingTime = 1.2;                // seconds from noticing what to tap to tapping it
constexpr std::uint64_t kThumbSeed = 0x7468756d62;  // keeps the thumb's errors apart from the hunter's dice

}  // namespace

Gamer::Gamer(HeadlessHost& host, bool careful, std::uint64_t seed, std::optional<double> reactionTime)
    : _steeringThumb(host, 0),
      _tappingThumb(host, 1),
      _chooser(careful),
      _hunter(careful, seed, reactionTime),
      _aim(reactionTime, seed ^ kThumbSeed),
      _reactionTime(reactionTime.value_or(0)) {}

void Gamer::Act(double now) {
    if (now < _nextLook || IsLoading()) {
        return;
    }
    _nextLook = now + kLookInterval;

    if (const Ref<Component> choice = _chooser.Choose(); choice != _choice) {
        _choice = choice;
        _chosenAt = now + _reactionTime;
    } else if (choice && now - _chosenAt >= kReadingTime) {
        _tappingThumb.Tap(ScreenPointOf(choice->transform()));
        _chosenAt = now;
    }

    // The thumb stays down through a pause: lifting it could count as the tap that a mask waits for.
    if (const Ref<PlayerView> player = See<PlayerView>(); !player) {
        _steeringThumb.Lift();
    } else if (!IsPaused() && !player->isDead()) {
        _steeringThumb.Steer(_aim.Follow(_hunter.Steer(*player, now), now));
    }
}

}  // namespace minnow
