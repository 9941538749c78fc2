#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/enemies/triggers/CharacterAttackTrigger.h"

namespace minnow {

/// Stands while the player is inside the collider on its object.
class ColliderAttackTrigger final : public CharacterAttackTrigger {
public:
    static void Describe(Fields<ColliderAttackTrigger>& fields);

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void ScheduleRepeat();

    float _calmDelay = 0;    // seconds of real time after the player has left
    bool _repeat = false;    // calms and fires again while the player stays
    float _repeatDelay = 0;  // seconds of game time
    Tween _calm;
    Tween _repetition;
};

}  // namespace minnow
