#include "playtest/record/SteeringWatch.h"

#include <fmt/format.h>

#include "gameplay/player/PlayerView.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr float kFirmTilt = 0.5f;  // of the stick's range
constexpr float kStride = 1;       // units
// Seconds of a firm push. Against a wall the careful bot wriggles free after two, and the monkey's pushes
// seldom keep one way for long.
constexpr double kNumbTime = 6;

}  // namespace

bool SteeringWatch::IsNumb(float frameTime, float tilt) {
    const Ref<PlayerView> player = See<PlayerView>();
    if (!player || player->isDead() || IsPaused() || IsLoading()) {
        return false;
    }
    const Vector2 place = PlaceOf(*player);
    if (glm::distance(place, _anchor) >= kStride) {
        _anchor = place;
        _pushedTime = 0;
    }
    _pushedTime += tilt >= kFirmTilt ? frameTime : 0;
    return _pushedTime >= kNumbTime;
}

std::string SteeringWatch::Describe() const {
    return fmt::format(
        "the stick was pushed over for {:.0f} s of play, and the player stayed within {:g} of "
        "[{:.1f}, {:.1f}]\n",
        _pushedTime, kStride, _anchor.x, _anchor.y);
}

}  // namespace minnow
