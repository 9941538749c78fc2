#pragma once

#include "core/modules/IModule.h"
#include "core/time/TimeProgressData.h"
#include "gameplay/player/bite/EatModule.h"

namespace minnow {

/// Decides when the player bites: whenever its charge is full and something in its trigger can be hurt.
class AttackChargeArea final : public Component, public ILocalModule {
public:
    static void Describe(Fields<AttackChargeArea>& fields);

    void EnterCharacter(BaseCombatCharacter& character);
    /// Announced even for one that was not inside.
    void ExitCharacter(BaseCombatCharacter& character);
    bool CanDamage(const BaseCombatCharacter& character) const { return _eatModule->CanDamage(character); }

    /// Clamped from 0 to 1.
    void SetProgress(float progress);
    void ChangeProgress(float delta) { SetProgress(_chargeProgress + delta); }
    /// Drains one frame's worth.
    void DecreaseProgress();
    /// Announces a charge if anybody is inside.
    void TryStartCharge();

    ModifiedValue<float> attackSpeed;  // charges a second; `_attackSpeed` in content
    Blocker progressBlocker;           // while held, it neither charges nor bites
    TheSignal<Ref<BaseCombatCharacter>> onCharacterEnter;
    TheSignal<Ref<BaseCombatCharacter>> onCharacterExit;
    TheSignal<TimeProgressData> onProgressChange;
    TheSignal<> onChargeStart;
    TheSignal<> onChargeEnd;
    TheSignal<const EatModule::Characters&> onAttack;  // all who were inside, after the bite

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void OnFrame() override;
    void Attack();
    void PreventCharge();

    Ref<EatModule> _eatModule;
    float _unchargeSpeed = 0;  // charges a second

    // In order of entry. Shared with the extra bites, which come later and take whoever is inside by then.
    std::shared_ptr<EatModule::Characters> _characters = std::make_shared<EatModule::Characters>();
    bool _charging = false;
    float _chargeProgress = 0;
};

}  // namespace minnow
