/*
 * Runs a bite from the choice of targets to the meal. An attack filters and caps the list of
 * characters, then deals damage to those left; a wounded one gets the damage animation, and a dead
 * one goes through Kill to the swallow. The blocker is held for a target while its animation plays
 * and is released in the callback. Feed comes last and decides whether OnKill follows. Subclasses
 * supply the damage, the dealer and the reactions.
 */
#include "gameplay/player/bite/EatModule.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/bite/EatAnimation.h"

namespace minnow {
namespace {

constexpr float kExtraBiteInterval = 0.25f;  // seconds of real time

}  // namespace

void EatModule::Describe(Fields<EatModule>& fields) {
    fields.Data("_maxTargets", &EatModule::_maxTargets);
    fields.Data("_eatAnimation", &EatModule::_eatAnimation);
    fields.Data("debug", &EatModule::_debug);
}

bool EatModule::CanDamage(const BaseCombatCharacter& target) const {
    // A fish that is switched off may still be listed by a bite that it has left without a contact's end.
    return target.isActiveAndEnabled() && !target.isDead() &&
           !target.damageModule().damageBlocker.isBlocked() && CanDealDamage(target);
}

// With a bitesCount of 3, the first pass runs now and two more follow after 0.25 and 0.5 seconds.
// Kills of the later passes are not in the returned list. The lambda holds the shared pointer, so
// the list outlives the caller.
EatModule::Characters EatModule::Eat(const std::shared_ptr<const Characters>& characters) {
    Characters killed = EatOnce(*characters);
    for (int bite = 1; bite < bitesCount.Value(); ++bite) {
        DelayedCall(this, static_cast<float>(bite) * kExtraBiteInterval, [this, characters] {
            EatOnce(*characters);
        }).SetUnscaled();
    }
    return killed;
}

// Takes a copy, so that filtering and cutting leave the shared list as it was.
EatModule::Characters EatModule::EatOnce(Characters characters) {
    // An extra bite may fall due after the eater has died.
    if (damageCharacter().isDead()) {
        return {};
    }
    std::erase_if(characters,
                  [this](const Ref<BaseCombatCharacter>& target) { return !target || !CanDamage(*target); });
    // Runs after the filter, so that a target which can't be hurt takes no place. A limit of 0
    // still lets one through.
    characters.resize(std::min<std::size_t>(characters.size(), std::max(_maxTargets.Value(), 1)));

    Characters killed;
    for (const Ref<BaseCombatCharacter>& target : characters) {
        if (Eat(*target)) {
            killed.push_back(target);
        }
    }
    return killed;
}

bool EatModule::Eat(BaseCombatCharacter& target) {
    const DamageInfo bite = CalculateDamage(target);
    if (!target.damageModule().TryDamage(damageCharacter(), bite.amount)) {
        return false;
    }
    // The damage has landed by now, so a listener can ask the receiver whether it died.
    onDamage.Dispatch(bite);
    OnAttackStart(target);
    if (target.isDead()) {
        Kill(target);
        return true;
    }

    Trace(target, " blocker");
    blocker.Add(target);
    _eatAnimation->ApplyDamage(target, [this](BaseCombatCharacter& released) {
        Trace(released, " blocker remove");
        blocker.Remove(released);
        OnAttackComplete(released);
    });
    return false;
}

void EatModule::Kill(BaseCombatCharacter& target) {
    Trace(target, " kill blocker");
    blocker.Add(target);
    // A boss skips the swallow animation and is fed at once.
    if (target.isBoss()) {
        OnEatAnimationComplete(target);
    } else {
        _eatAnimation->Apply(target, [this](BaseCombatCharacter& eaten) { OnEatAnimationComplete(eaten); });
    }
}

void EatModule::OnEatAnimationComplete(BaseCombatCharacter& target) {
    Trace(target, " kill blocker remove");
    blocker.Remove(target);
    if (Feed(target)) {
        OnKill(target);
    }
}

void EatModule::EatComplete(BaseCombatCharacter& target) {
    const bool fed = Feed(target);
    blocker.Remove(target);
    if (fed) {
        OnKill(target);
    }
}

bool EatModule::Feed(BaseCombatCharacter& target) {
    if (damageCharacter().isDead()) {
        return false;
    }
    onEat.Dispatch(target);
    return true;
}

void EatModule::Trace(const BaseCombatCharacter& target, std::string_view step) const {
    if (_debug) {
        LogInfo("{}{}", target.object().name(), step);
    }
}

}  // namespace minnow
