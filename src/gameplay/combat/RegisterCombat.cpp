/*
 * Adds the combat components to the content registry in groups: characters, modules, bars with
 * their damage numbers, and effects. Only concrete types are listed; `CombatCharacterProxy` and
 * `HealthBarBase` are abstract and cannot be created themselves.
 */
#include "gameplay/combat/RegisterCombat.h"

#include "engine/content/Registry.h"
#include "gameplay/combat/CombatCharacterLinker.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/DamageReturnModule.h"
#include "gameplay/combat/ShieldModule.h"
#include "gameplay/combat/bars/HealthBaPunch.h"
#include "gameplay/combat/bars/HealthBar.h"
#include "gameplay/combat/bars/HealthBarAutoHider.h"
#include "gameplay/combat/bars/HealthBarDamageView.h"
#include "gameplay/combat/bars/HealthBarTextUpdater.h"
#include "gameplay/combat/effects/CharacterDieEffect.h"
#include "gameplay/combat/effects/DieCharacterHideFx.h"
#include "gameplay/combat/effects/TakeDamageFx.h"

namespace minnow {

void RegisterCombat(Registry& registry) {
    registry.Add<CombatCharacter, CombatCharacterLinker>();
    // `EvasionModule` needs no entry, as each `DamageModule` holds one as a member.
    registry.Add<DamageModule, DamageReturnModule, HealthModule, ShieldModule>();

    registry.Add<HealthBar, HealthBarAutoHider, HealthBaPunch, HealthBarTextUpdater>();
    // The view draws its numbers from a pool of these items.
    registry.Add<HealthBarDamageItem, HealthBarDamageView>();

    registry.Add<TakeDamageAnimation, TakeDamageBlink, TakeDamageParticle>();
    registry.Add<CharacterDieDisabler, DieAnimation, DieCharacterHideFx, CharacterDieEffect>();
}

}  // namespace minnow
