#include "art/fish/Stroke.h"

#include <utility>

namespace minnow {

using namespace engine;

namespace {

constexpr float kFlatOutSpeed = 4;    // units a second
constexpr float kHardTurn = 320;      // degrees a second
constexpr float kHoverBeat = 6;       // radians a second, for a fish that is 1 long
constexpr float kFlatOutBeat = 20;    // likewise
constexpr float kResponse = 0.09f;    // seconds
constexpr float kOutOfSight = 0.25f;  // seconds after which its last place says nothing of its speed

}  // namespace

void Stroke::Follow(Vector3 position, Vector3 forward, double now, float length, float leastEffort) {
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    const auto seconds = static_cast<float>(now - std::exchange(_seenAt, now));
    const float distance = glm::distance(position, std::exchange(_position, position));
    const float turned = DeltaAngle(std::exchange(_heading, heading), heading);
    if (seconds <= 0 || seconds > kOutOfSight) {
        return;
    }
    const float catchUp = 1 - std::exp(-seconds / kResponse);
    const float effort = std::min(std::max(distance / seconds / kFlatOutSpeed, leastEffort), 1.5f);
    _effort = Lerp(_effort, effort, catchUp);
    _turn = Lerp(_turn, std::clamp(turned / seconds / kHardTurn, -1.0f, 1.0f), catchUp);
    const float beat = glm::mix(kHoverBeat, kFlatOutBeat, _effort) / std::sqrt(std::max(length, 0.5f));
    _phase = Repeat(_phase + beat * seconds, 2 * kPi);
}

}  // namespace minnow
