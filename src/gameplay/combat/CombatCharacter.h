/*
 * Holds the parts of a character as references that content fills, and hands them out through the
 * `BaseCombatCharacter` interface.
 */
#pragma once

#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

/// The root of a fighting object: the player, a fish or a summon.
class CombatCharacter : public BaseCombatCharacter {
public:
    static void Describe(Fields<CombatCharacter>& fields);

    CombatTeam team() const final { return _combatTeam; }
    // This getter and the three below dereference without a check, so the references must be
    // filled before anyone asks.
    DamageModule& damageModule() const final { return *_damageModule; }
    HealthModule& healthModule() const final { return *_healthModule; }
    Transform& body() const final { return *_body; }
    Object& model() const final { return *_model; }
    Transform& source() const final;
    TheSignal<Ref<BaseCombatCharacter>>& onSetAsTarget() final { return _onSetAsTarget; }
    TheSignal<>& onUnSetAsTarget() final { return _onUnSetAsTarget; }

private:
    Ref<Transform> _body;
    Ref<Object> _model;
    CombatTeam _combatTeam = CombatTeam::Ally;
    Ref<DamageModule> _damageModule;
    Ref<HealthModule> _healthModule;

    // Both signals are only held here and handed out by reference; nothing in this class
    // dispatches them.
    TheSignal<Ref<BaseCombatCharacter>> _onSetAsTarget;
    TheSignal<> _onUnSetAsTarget;
};

}  // namespace minnow
