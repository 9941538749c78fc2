/*
 * Passes a hit through its gates in order: the blocker, a shield with points left, the check for
 * death, then evasion. What gets through is modified, dealt to health and then announced. A pause
 * holds the blocker under this module's own name, apart from other holders.
 */
#include "gameplay/combat/DamageModule.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "gameplay/combat/ShieldModule.h"

namespace minnow {
namespace {

constexpr float kGraceAfterPause = 0.35f;  // seconds of game time

}  // namespace

void DamageModule::Describe(Fields<DamageModule>& fields) {
    fields.Data("_applyDamageFrom", &DamageModule::_applyDamageFrom);
    fields.Data("_haveShieldModule", &DamageModule::_haveShieldModule);
    fields.Data("_shieldModule", &DamageModule::_shieldModule).Optional();
    fields.Check([](const DamageModule& module) { return !module._haveShieldModule || module._shieldModule; },
                 "_haveShieldModule needs a _shieldModule");
}

bool DamageModule::TryDamage(Ref<BaseCombatCharacter> dealer, float damage) {
    // Sent before any gate and with the unmodified damage, so a listener can still block this very
    // hit.
    onTryToApplyDamage.Dispatch({damage, character(), dealer});
    if (damage <= 0 || damageBlocker.isBlocked()) {
        return false;
    }
    if (_haveShieldModule && _shieldModule->amount() > 0) {
        // A remainder below one point still absorbs a whole hit: with 0.5 left, a hit of 50
        // empties the shield and leaves health alone.
        _shieldModule->Damage(1);
        return true;
    }
    if (!CanApplyDamage(damage)) {
        return false;
    }
    if (evasionModule.Try()) {
        evasionModule.Trigger(transform().position());
    } else {
        ApplyDamage(dealer, UpdateDamageWithModifiers(damage));
    }
    return true;
}

void DamageModule::ApplyDamage(Ref<BaseCombatCharacter> dealer, float amount) {
    character().DealPureDamage(GetDamage(dealer, amount));
    // Carries `amount` as it was before `GetDamage()`, which a subclass may override.
    onApplyDamage.Dispatch({amount, character(), dealer});
}

bool DamageModule::CanDealDamage(CombatTeam team) const {
    return std::ranges::find(_applyDamageFrom, team) != _applyDamageFrom.end();
}

void DamageModule::Pause() {
    // Cancels a release still waiting from `Continue()`, which would otherwise lift the block
    // during the new pause.
    KillTweens(this);
    damageBlocker.Add(this);
}

void DamageModule::Continue() {
    KillTweens(this);
    DelayedCall(this, kGraceAfterPause, [this] { damageBlocker.Remove(this); }).SetTag(this);
}

}  // namespace minnow
