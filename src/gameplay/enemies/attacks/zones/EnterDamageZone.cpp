/*
 * Keeps a list of the characters inside a collider and strikes the whole list after each entry, at
 * once or after a delay. Contacts maintain the list, and disabling the zone empties it. Listeners
 * hear of each target struck at, after any push.
 */
#include "gameplay/enemies/attacks/zones/EnterDamageZone.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "gameplay/enemies/attacks/Strike.h"
#include "services/effects/configs/ForceConfig.h"

namespace minnow {
namespace {

constexpr float kShortestDelay = 0.01f;  // seconds; anything less is none

}  // namespace

void EnterDamageZone::Describe(Fields<EnterDamageZone>& fields) {
    fields.Data("_delay", &EnterDamageZone::_delay).AtLeast(0);
    fields.Data("_damage", &EnterDamageZone::_damage).AtLeast(0);
    fields.Data("_force", &EnterDamageZone::_force);
    fields.Data("_forceConfig", &EnterDamageZone::_forceConfig).Optional();
    fields.Requires<Collider>();
    // DealDamage dereferences the config whenever _force is set, so that pair must be complete.
    fields.Check([](const EnterDamageZone& zone) { return !zone._force || zone._forceConfig; },
                 "_force needs a _forceConfig");
}

Collider& EnterDamageZone::collider() const {
    return *GetComponent<Collider>();
}

void EnterDamageZone::ReturnItem() {
    collider().setEnabled(false);
}

// Each entry triggers its own hit on all those listed. Without a delay, if A enters and then B, A
// is struck twice and B once.
void EnterDamageZone::OnContactEnter(Collider& other) {
    const Ref<CombatCharacter> target = other.GetComponent<CombatCharacter>();
    if (!target) {
        return;
    }
    _targets.push_back(target);
    if (_delay < kShortestDelay) {
        DealDamage();
        return;
    }
    // The list is read when the delay ends, so whoever has left by then is spared. A dealer that
    // died meanwhile deals nothing.
    DelayedCall(this, _delay, [this] {
        if (!character().isDead()) {
            DealDamage();
        }
    });
}

void EnterDamageZone::OnContactExit(Collider& other) {
    if (const auto listed = std::ranges::find(_targets, other.GetComponent<CombatCharacter>());
        listed != _targets.end()) {
        _targets.erase(listed);
    }
}

void EnterDamageZone::DealDamage() {
    // A hit that is returned may kill the dealer, which switches this zone off and empties the list.
    for (const Ref<CombatCharacter>& target : std::vector(_targets)) {
        // A listed character may be gone by now, which leaves its reference empty.
        if (!target) {
            continue;
        }
        if (Strike(character(), *target, _damage) && _force) {
            KnockBack(character(), *target, *_forceConfig);
        }
        onDealDamage.Dispatch();
    }
}

}  // namespace minnow
