#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace minnow {

class CharacterAttack;
class CharacterAttackTrigger;

/// Blocks one trigger while another stands, and for a moment after.
class TriggerBlocker final : public Component {
public:
    static void Describe(Fields<TriggerBlocker>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { UnblockSoon(); }
    void UnblockSoon();

    Ref<CharacterAttackTrigger> _triggerToListen;
    Ref<CharacterAttackTrigger> _triggerToBlock;
    float _unblockDelay = 0;  // seconds
    Tween _unblock;
};

/// Blocks a trigger from the start of an attack to its completion.
class TriggerAttackBlocker final : public Component {
public:
    static void Describe(Fields<TriggerAttackBlocker>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { Unblock(); }
    void Unblock();

    Ref<CharacterAttack> _attackToListen;
    Ref<CharacterAttackTrigger> _triggerToBlock;
};

}  // namespace minnow
