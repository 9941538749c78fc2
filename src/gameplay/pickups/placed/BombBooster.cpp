/*
 * Hands out an executor that hurts the player by a share of maximum health, pushes with a
 * configured force and shakes the player's camera. The player is looked up at the blast, not when
 * the executor is made.
 */
#include "gameplay/pickups/placed/BombBooster.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/executors/DelegateExecutor.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/locomotion/ForceModule.h"
#include "services/effects/configs/ForceConfig.h"

namespace minnow {
namespace {

constexpr float kDamageShare = 0.5f;  // of the maximum health

}  // namespace

void BombBooster::Describe(Fields<BombBooster>& fields) {
    fields.Extends<PredefinedBooster>();
    fields.Data("_force", &BombBooster::_force);
}

BoosterItem::Executor BombBooster::GetExecutor() {
    return std::make_shared<DelegateExecutor>([self = Ref(this)](Sender) { self->Explode(); });
}

void BombBooster::Explode() const {
    PlayerView& player = *modules().GetModule<PlayerView>();
    // Measured from the maximum and not from what is left: at a maximum of 200 the hit is 100,
    // even for a player who is down to 80. The push and the shake follow whatever comes of it.
    player.damageModule().TryDamage(player, kDamageShare * player.healthModule().maxHealthAmount());
    player.modules().GetModule<ForceModule>()->ApplyForce(transform(), *_force);
    Shake();
}

void BombBooster::Shake() const {
    modules().GetModule<PlayerView>()->playerCamera().GetComponent<ImpulseSource>()->GenerateImpulse();
}

}  // namespace minnow
