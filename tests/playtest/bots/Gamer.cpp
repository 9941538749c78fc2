#include "playtest/bots/Gamer.h"

#include "engine/ui/ScreenSpace.h"
#include "gameplay/player/PlayerView.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr double kLookInterval = 0.06;  // seconds
constexpr double kReadingTime = 1.2;    // seconds from seeing what to tap to tapping it

}  // namespace

Gamer::Gamer(HeadlessHost& host, bool careful, std::uint64_t seed)
    : _steeringThumb(host, 0), _tappingThumb(host, 1), _chooser(careful), _hunter(careful, seed) {}

void Gamer::Act(double now) {
    if (now < _nextLook || IsLoading()) {
        return;
    }
    _nextLook = now + kLookInterval;

    if (const Ref<Component> choice = _chooser.Choose(); choice != _choice) {
        _choice = choice;
        _chosenAt = now;
    } else if (choice && now - _chosenAt >= kReadingTime) {
        _tappingThumb.Tap(ScreenPointOf(choice->transform()));
        _chosenAt = now;
    }

    // The thumb stays down through a pause: lifting it could count as the tap that a mask waits for.
    if (const Ref<PlayerView> player = See<PlayerView>(); !player) {
        _steeringThumb.Lift();
    } else if (!IsPaused() && !player->isDead()) {
        _steeringThumb.Steer(_hunter.Steer(*player, now));
    }
}

}  // namespace minnow
