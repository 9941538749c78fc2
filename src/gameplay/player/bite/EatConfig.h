#pragma once

#include "core/values/ValueBuffData.h"
#include "engine/base/Math.h"
#include "services/effects/configs/MoveConfig.h"
#include "services/effects/configs/PunchConfig.h"

namespace minnow {

/// The timings of a bite and of a swallow, in seconds of game time.
class EatConfig final : public DataObject {
public:
    static void Describe(Fields<EatConfig>& fields);

    float attackCooldown = 3;  // of the display only
    Vector3 messageDelta;      // from a fish to the message over it

    // A bite that fails.
    float onFailAttackDelay = 0.5f;
    Ref<PunchConfig> failAttackPunch;
    std::string failAttackMessage;

    // A bite that wounds.
    float nextAttackDelay = 0.25f;
    Ref<PunchConfig> damagePunchConfig;

    // A swallow, in order.
    ValueBuffData playerEatBuff;  // on the player's speed
    float startEatDelay = 0.05f;
    Ref<MoveConfig> moveToMouthConfig;
    Ref<PunchConfig> eatPunchConfig;
    float eatDelay = 0.15f;
    float eatingScaleDownDuration = 0.25f;
};

}  // namespace minnow
