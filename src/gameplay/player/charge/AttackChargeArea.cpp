/*
 * Keeps the list of characters in the trigger and a charge from 0 to 1 that grows frame by frame,
 * with or without prey. When the charge is full and someone inside can be hurt, it drains the
 * charge, bites through the eat module, announces the attack and drops the killed from the list.
 * The list is shared with the eat module's delayed bites, so it is changed in place and never
 * replaced.
 */
#include "gameplay/player/charge/AttackChargeArea.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/tween/ValueTweens.h"
#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {
namespace {

constexpr float kDrainDuration = 0.15f;  // seconds of game time after a bite

}  // namespace

void AttackChargeArea::Describe(Fields<AttackChargeArea>& fields) {
    fields.Data("_eatModule", &AttackChargeArea::_eatModule);
    fields.Data("_attackSpeed", &AttackChargeArea::attackSpeed).Required();
    fields.Data("_unchargeSpeed", &AttackChargeArea::_unchargeSpeed).AtLeast(0);
    fields.Requires<Collider>();
}

void AttackChargeArea::OnContactEnter(Collider& other) {
    if (const Ref<BaseCombatCharacter> character = other.GetComponent<BaseCombatCharacter>()) {
        EnterCharacter(*character);
    }
}

void AttackChargeArea::OnContactExit(Collider& other) {
    if (const Ref<BaseCombatCharacter> character = other.GetComponent<BaseCombatCharacter>()) {
        ExitCharacter(*character);
    }
}

void AttackChargeArea::EnterCharacter(BaseCombatCharacter& character) {
    // A character already listed is neither added nor announced again.
    if (std::ranges::find(*_characters, Ref(&character)) == _characters->end()) {
        _characters->emplace_back(character);
        onCharacterEnter.Dispatch(character);
    }
}

void AttackChargeArea::ExitCharacter(BaseCombatCharacter& character) {
    std::erase(*_characters, Ref(&character));
    onCharacterExit.Dispatch(character);
}

void AttackChargeArea::SetProgress(float progress) {
    _chargeProgress = Clamp01(progress);
    onProgressChange.Dispatch({_chargeProgress, 1});
}

void AttackChargeArea::DecreaseProgress() {
    ChangeProgress(-Time::deltaTime() * _unchargeSpeed);
}

void AttackChargeArea::TryStartCharge() {
    if (!_characters->empty()) {
        onChargeStart.Dispatch();
    }
}

void AttackChargeArea::OnFrame() {
    if (progressBlocker.isBlocked()) {
        return;
    }
    if (_chargeProgress < 1) {
        // At a speed of 2, a frame of 0.02 seconds adds 0.04, and a full charge takes half a
        // second.
        ChangeProgress(Time::deltaTime() * attackSpeed.Value());
    }

    // Must come before the search below, which dereferences each entry. Those dropped here get no
    // exit signal.
    std::erase_if(*_characters, [](const auto& character) { return !character || character->isDead(); });
    const bool hasPrey =
        std::ranges::any_of(*_characters, [this](const auto& character) { return CanDamage(*character); });
    if (hasPrey && !_charging) {
        _charging = true;
        onChargeStart.Dispatch();
    } else if (!hasPrey && _charging && _chargeProgress <= 0) {
        _charging = false;
        onChargeEnd.Dispatch();
    }

    if (hasPrey && _chargeProgress >= 1) {
        Attack();
    }
}

void AttackChargeArea::Attack() {
    PreventCharge();
    const EatModule::Characters killed = _eatModule->Eat(_characters);
    // Listeners still see the killed in the list; they are removed just after.
    onAttack.Dispatch(*_characters);
    for (const Ref<BaseCombatCharacter>& character : killed) {
        std::erase(*_characters, character);
    }
}

void AttackChargeArea::PreventCharge() {
    progressBlocker.Add(this);
    // The tween is given the current progress as its start, so the reset to 0 has to come after
    // it. The blocker stays on until the drain ends, which stops OnFrame from charging meanwhile.
    TweenFloat(this, _chargeProgress, 0, kDrainDuration, [this](float progress) {
        SetProgress(progress);
    }).OnComplete([this] { progressBlocker.Remove(this); });
    _chargeProgress = 0;
    onChargeEnd.Dispatch();
}

}  // namespace minnow
