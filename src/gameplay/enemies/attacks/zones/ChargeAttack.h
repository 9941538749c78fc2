#pragma once

#include "engine/content/Curve.h"
#include "gameplay/enemies/attacks/zones/DamageZoneAttack.h"

namespace minnow {

/// Takes aim, leaves a lane on the floor, and dashes along it with its zone on.
class ChargeAttack final : public DamageZoneAttack {
public:
    static void Describe(Fields<ChargeAttack>& fields);

private:
    void OnPrepareStart(BaseCombatCharacter& target) override;
    void OnStartAttack(BaseCombatCharacter& target) override;
    void OnAttackComplete() override;

    Ref<ViewPresenter> _attackView;  // the lane; it must lie at its parent's origin
    float _rotateDuration = 0;       // seconds of the wind-up spent turning
    Curve _dashCurve;
    float _dashDistance = 0;
    float _duration = 0;  // seconds of the dash
    Ref<Transform> _viewParent;
    Tween _turn;
    Tween _dash;
};

}  // namespace minnow
