/*
 * Turns the red telegraphs in the scene into round-ended strips to keep clear of, each with a
 * velocity estimated from its last two positions. `Look` keeps its sightings from call to call, so
 * it has to be called regularly with a rising time.
 */
#include "playtest/bots/Dangers.h"

#include "engine/navigation/Grid.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

constexpr float kFastestDrift = 20;  // units a second; anything faster was put in a new place

bool IsRed(Color color) {
    return color.r > 0.7f && color.g < 0.45f;
}

Danger AreaOf(Ref<Telegraph> telegraph) {
    const Transform& transform = telegraph->transform();
    const Vector2 origin = OnPlane(transform.position());
    const Vector3 scale = transform.worldScale();
    if (const Ref<FillingLane> lane = telegraph.As<FillingLane>()) {
        const Vector2 end = origin + OnPlane(transform.forward()) * lane->length() * scale.z;
        // The radius is half the width, as the line runs down the middle of the lane.
        return {origin, end, lane->width() * scale.x / 2, {}};
    }
    // Whatever is not a lane is taken to be a disc, a strip of no length.
    return {origin, origin, telegraph.As<FillingDisc>()->radius() * scale.x, {}};
}

}  // namespace

float Danger::DistanceTo(Vector2 point, float seconds) const {
    // Moving the point backwards has the same effect as moving the danger forwards.
    const Vector2 offset = point - velocity * seconds - from;
    const Vector2 line = to - from;
    // A disc has no length to divide by. For a line from (0, 0) to (4, 0) with radius 1, the point
    // (2, 3) lies 0.5 along it and 2 from the edge.
    const float along = from == to ? 0 : Clamp01(glm::dot(offset, line) / SqrLength(line));
    return glm::length(offset - line * along) - radius;
}

std::vector<Danger> DangerWatch::Look(double now) {
    const auto elapsed = static_cast<float>(now - std::exchange(_lastLook, now));
    const std::vector<Sighting> earlier = std::exchange(_sightings, {});
    std::vector<Danger> dangers;
    for (const Ref<Telegraph>& telegraph : SeeAll<Telegraph>()) {
        if (!telegraph->enabled() || !IsRed(telegraph->color())) {
            continue;
        }
        Danger danger = AreaOf(telegraph);
        const auto known = std::ranges::find(earlier, telegraph, &Sighting::telegraph);
        // A known telegraph keeps its first time, but one that is missing, disabled or not red at
        // a single look starts afresh.
        _sightings.push_back({telegraph, known == earlier.end() ? now : known->since, danger.from});
        if (now - _sightings.back().since >= _reactionTime) {
            const Vector2 drift = (danger.from - known->position) / elapsed;
            // At looks 0.06 seconds apart, a shift of 1.2 units or more counts as a new place and
            // gives no velocity.
            danger.velocity = glm::length(drift) < kFastestDrift ? drift : Vector2(0);
            dangers.push_back(danger);
        }
    }
    return dangers;
}

}  // namespace minnow
