/*
 * Gives a wounded player a chance to heal on eating, driven by the eat module's signal while this
 * component is enabled.
 */
#include "gameplay/player/health/LifeStealModule.h"

#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"

namespace minnow {
namespace {

constexpr float kWounded = 0.85f;  // a share of the maximum health

}  // namespace

void LifeStealModule::OnEnable() {
    modules().GetModule<PlayerEatModule>()->onEat.WhileEnabled(this, &LifeStealModule::OnEat);
}

void LifeStealModule::OnEat(Ref<BaseCombatCharacter>) {
    HealthModule& health = modules().GetModule<PlayerView>()->healthModule();
    // At 160 of 200 health the share is 0.8 and Try is called; at 180 it is 0.9, and Try is not
    // called at all.
    if (health.ShareOfMaximum(health.amount()) <= kWounded && lifeSteal.Try()) {
        health.Heal(lifeStealHeal());
    }
}

}  // namespace minnow
