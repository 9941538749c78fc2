/*
 * Forwards the character interface to whatever `represented()` returns, so code that holds a
 * `BaseCombatCharacter` need not know whether it has a character or a proxy. The linker takes its
 * character from content. No answer is cached: each call asks the character again.
 */
#pragma once

#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

/// Answers every question as another character would.
class CombatCharacterProxy : public BaseCombatCharacter {
public:
    CombatTeam team() const final { return represented().team(); }
    DamageModule& damageModule() const final { return represented().damageModule(); }
    HealthModule& healthModule() const final { return represented().healthModule(); }
    Transform& body() const final { return represented().body(); }
    Object& model() const final { return represented().model(); }
    Transform& source() const final { return represented().source(); }
    int level() const final { return represented().level(); }
    TheSignal<Ref<BaseCombatCharacter>>& onSetAsTarget() final { return represented().onSetAsTarget(); }
    TheSignal<>& onUnSetAsTarget() final { return represented().onUnSetAsTarget(); }

private:
    // Returns a reference, so a subclass must have its character before any question comes.
    virtual BaseCombatCharacter& represented() const = 0;
};

/// Lets a collider on a child, or on another object, stand for a character.
class CombatCharacterLinker final : public CombatCharacterProxy {
public:
    static void Describe(Fields<CombatCharacterLinker>& fields);

    // Unlike the forwarded calls this does not dereference, so it can be asked while the link is
    // empty.
    Ref<BaseCombatCharacter> link() const { return _character; }

private:
    BaseCombatCharacter& represented() const override { return *_character; }

    Ref<BaseCombatCharacter> _character;
};

}  // namespace minnow
