#pragma once

#include "core/values/ValueModifier.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/triggers/AttackTriggerHandler.h"

namespace minnow {

class ViewPresenter;

/// The base of the handlers that steer their fish.
class CharacterViewTriggerHandler : public AttackTriggerHandler {};

/// Follows the target while the trigger stands.
class AttackTriggerFollowTarget final : public CharacterViewTriggerHandler {
public:
    static void Describe(Fields<AttackTriggerFollowTarget>& fields);

private:
    void OnTrigger(BaseCombatCharacter& target) override;
    void OnCalm() override;

    float _followDuration = 0;  // seconds for which wandering is held as well
};

/// Stops the fish for as long as it takes to turn towards a target that is near, or away from it.
class AttackTriggerLookAt final : public CharacterViewTriggerHandler {
public:
    static void Describe(Fields<AttackTriggerLookAt>& fields);

private:
    void OnTrigger(BaseCombatCharacter& target) override;

    float _lookAtDuration = 0.35f;  // seconds
    float _maxLookAtDistance = 0;
    bool _revertDirection = false;
    Tween _turn;
};

/// Keeps the fish still and facing the target while the trigger stands.
class AttackTriggerMovementBlocker final : public CharacterViewTriggerHandler {
public:
    static void Describe(Fields<AttackTriggerMovementBlocker>& fields);

private:
    void OnTrigger(BaseCombatCharacter& target) override;
    void OnCalm() override;

    float _lookAtSpeed = 5;
    RoutineHandle _look;
};

/// Changes the fish's speed for a while, or until the trigger calms.
class AttackTriggerSpeedBoost final : public CharacterViewTriggerHandler {
public:
    static void Describe(Fields<AttackTriggerSpeedBoost>& fields);

private:
    void OnTrigger(BaseCombatCharacter& target) override;
    void OnCalm() override;

    FloatModifier _speedModifier;
    float _buffDuration = 0;  // seconds
};

/// Shows views while the trigger stands.
class AttackTriggerView final : public AttackTriggerHandler {
public:
    static void Describe(Fields<AttackTriggerView>& fields);

private:
    void OnTrigger(BaseCombatCharacter& target) override;
    void OnCalm() override;

    std::vector<Ref<ViewPresenter>> _views;
};

}  // namespace minnow
