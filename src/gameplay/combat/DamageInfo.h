#pragma once

#include "core/Engine.h"
#include "engine/base/Ref.h"

namespace minnow {

class BaseCombatCharacter;

/// One hit, as the damage signals tell of it.
struct DamageInfo {
    float amount = 0;
    Ref<BaseCombatCharacter> damageReceiver;
    Ref<BaseCombatCharacter> damageDealer;  // may be empty
    bool isModified = false;                // a critical bite
};

}  // namespace minnow
