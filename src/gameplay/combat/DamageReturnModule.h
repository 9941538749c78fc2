#pragma once

#include "core/modules/IModule.h"
#include "core/values/ModifiedValue.h"
#include "gameplay/combat/CombatCharacterComponent.h"
#include "gameplay/combat/DamageInfo.h"

namespace minnow {

/// Hits back at whoever hurts the character.
class DamageReturnModule final : public CombatCharacterComponent, public ILocalModule {
public:
    ModifiedValue<float> returnDamage{0};

private:
    void OnEnable() override;
    void OnApplyDamage(const DamageInfo& hit);
};

}  // namespace minnow
