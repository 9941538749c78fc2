#pragma once

#include "core/modules/IModulesUser.h"
#include "gameplay/player/bite/ValueRandomModule.h"

namespace minnow {

class BaseCombatCharacter;

/// Now and then lets a meal heal a wounded player.
class LifeStealModule final : public Component, public ILocalModule, public ILocalContainerUser {
public:
    float lifeStealHeal() const { return lifeSteal.value.Value(); }
    void OnEat(Ref<BaseCombatCharacter> character);

    ValueRandomModule lifeSteal{10, 2};  // the chance, and the health healed

private:
    void OnEnable() override;
};

}  // namespace minnow
