/*
 * Keeps a list of the characters inside a trigger and damages them on demand. Derived classes
 * decide when to list, unlist and strike; DealDamage drops the dead, hits the rest and passes
 * kills to the eat module.
 */
#include "gameplay/player/attacks/PlayerHitTrigger.h"

#include "engine/physics/Collider.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/effects/CharacterDieEffect.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {
namespace {

// At a level damage of 40, one hit deals 0.5 * 40 = 20.
constexpr float kHitDamageShare = 0.5f;  // of the level's damage

}  // namespace

void PlayerHitTrigger::Describe(Fields<PlayerHitTrigger>& fields) {
    fields.Requires<Collider>();
    fields.Data("_delay", &PlayerHitTrigger::_delay).AtLeast(0);
    fields.Bind(&PlayerHitTrigger::_player);
    fields.Bind(&PlayerHitTrigger::_dieEffect);
}

// Entries are not checked for duplicates, so a character listed twice is hit twice in one pass.
bool PlayerHitTrigger::List(const Collider& other) {
    const Ref<BaseCombatCharacter> character = other.GetComponent<BaseCombatCharacter>();
    if (character) {
        _targets.push_back(character);
    }
    return static_cast<bool>(character);
}

// Removes one entry at most, which pairs one exit with one enter. A collider without a character
// matches no live entry.
void PlayerHitTrigger::Unlist(const Collider& other) {
    const auto found = std::ranges::find(_targets, other.GetComponent<BaseCombatCharacter>());
    if (found != _targets.end()) {
        _targets.erase(found);
    }
}

void PlayerHitTrigger::DealDamage() {
    if (!object().activeInHierarchy()) {
        return;
    }
    // A fish that is swallowed in here never leaves.
    std::erase_if(_targets,
                  [](const Ref<BaseCombatCharacter>& target) { return !target || target->isDead(); });
    // Walks a copy, because a hit may change _targets through a contact or a disable. For the same
    // reason each target is checked again just before its hit.
    for (const Ref<BaseCombatCharacter>& target : std::vector(_targets)) {
        if (!target || !target->object().activeInHierarchy()) {
            continue;
        }
        const float damage = kHitDamageShare * _player->levelModule().damage();
        if (target->damageModule().TryDamage(_player, damage) && target->isDead()) {
            _player->modules().GetModule<PlayerEatModule>()->Feed(*target);
            // A boss's end belongs to its arena, as it does when it is bitten to death.
            if (!target->isBoss()) {
                _dieEffect->Cast(*target);
            }
        }
    }
}

}  // namespace minnow
