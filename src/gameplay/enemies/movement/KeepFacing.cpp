#include "gameplay/enemies/movement/KeepFacing.h"

#include "core/maths/VectorExtensions.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

constexpr float kLeastSqrDistance = 0.05f;  // any nearer, and the direction would spin wildly

}  // namespace

Routine KeepFacing(Ref<Transform> turner, Ref<Transform> target, float speed, float duration) {
    Vector3 direction = target->forward();
    for (float elapsed = 0; elapsed <= duration && target; elapsed += Time::deltaTime()) {
        // Level, or a fish would rear up after a player in mid-jump.
        const Vector3 toTarget = WithY(target->position() - turner->position(), 0);
        if (SqrLength(toTarget) > kLeastSqrDistance) {
            direction = toTarget;
        }
        const float share = Clamp01(speed * Time::deltaTime());
        turner->setRotation(Slerp(turner->rotation(), LookRotation(direction), share));
        co_await NextFrame();
    }
}

}  // namespace minnow
