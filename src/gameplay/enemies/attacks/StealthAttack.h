#pragma once

#include "core/values/ValueModifier.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/CharacterAttack.h"
#include "services/pause/IPaused.h"

namespace minnow {

class EnterDamageZone;
class ViewPresenter;

/// Stalks the player unseen, strikes from close by, flees and rests. `onAttack` comes with the strike.
class StealthAttack final : public CharacterAttack, public IPaused {
public:
    static void Describe(Fields<StealthAttack>& fields);

    void Pause() override;
    void Continue() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool externalStartEvent() const override { return true; }
    bool CanAttack(const BaseCombatCharacter& target) const override;
    void OnAttack(BaseCombatCharacter& target) override;

    Routine Hunt(Ref<BaseCombatCharacter> target);
    Routine StrikeAndFlee(Ref<BaseCombatCharacter> target);
    void BreakOff();
    void RemoveMoveModifiers();
    void CompleteAttack();

    float _damageDistance = 0;  // it strikes from this near
    float _damageDelay = 0;     // seconds that the strike lasts
    Ref<EnterDamageZone> _damageZone;
    float _reloadDuration = 0;  // seconds
    Ref<ViewPresenter> _view;   // shown while it stalks
    FloatModifier _followModifier;
    float _maxFollowDuration = 0;  // seconds until it gives up
    FloatModifier _scareModidier;
    float _scareDuration = 0;        // seconds of flight
    float _scareAttackDelay = 0.5f;  // seconds between the strike and the flight
    bool _canBePaused = false;
    bool _hunting = false;
    Tween _reload;
    Tween _turn;
    RoutineHandle _hunt;
};

}  // namespace minnow
