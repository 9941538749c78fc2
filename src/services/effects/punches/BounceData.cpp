/*
 * Keeps an extra scale that bounces raise and updates lower, and drives the target's uniform scale
 * from 1 upwards.
 */
#include "services/effects/punches/BounceData.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace minnow {

void BounceData::Bounce(float iterationScale, float maxScale) {
    if (!Enabled) {
        return;
    }
    // `std::clamp` needs its upper bound to be no lower than 0.
    _maxScale = std::max(maxScale, 0.0f);
    // With a step of 0.2 and a limit of 0.3, two quick bounces give 0.2 and then 0.3.
    _additionalScale = std::clamp(_additionalScale + iterationScale, 0.0f, _maxScale);
    Target->setLocalScale(Vector3(1 + _additionalScale));
}

void BounceData::OnUpdate(float iterationScale, float decreaseSpeed) {
    if (_additionalScale <= 0) {
        return;
    }
    const Vector3 scale = Target->localScale();
    LogInfo("{} localScale ({:g}, {:g}, {:g})", Target->object().name(), scale.x, scale.y, scale.z);
    const float share = Time::deltaTime() * decreaseSpeed;
    Target->setLocalScale(Lerp(scale, Vector3(1), share));
    _additionalScale = std::clamp(_additionalScale - share * iterationScale, 0.0f, _maxScale);
}

}  // namespace minnow
