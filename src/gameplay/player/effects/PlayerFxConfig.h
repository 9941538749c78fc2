#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// How hard, and for how many seconds, a meal and a new level punch the player.
class PlayerFxConfig final : public DataObject {
public:
    static void Describe(Fields<PlayerFxConfig>& fields);

    float eatPunch = 0;
    float eatPunchDuration = 0;
    float levelUpPunch = 0;
    float levelUpPunchDuration = 0;
};

}  // namespace minnow
