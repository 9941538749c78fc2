#pragma once

#include "core/pools/IPool.h"
#include "gameplay/combat/CombatCharacterComponent.h"

namespace minnow {

class ForceConfig;

/// A volume that hits everyone inside it whenever someone enters.
class EnterDamageZone final : public CombatCharacterComponent, public IPoolItem<EnterDamageZone> {
public:
    static void Describe(Fields<EnterDamageZone>& fields);

    Collider& collider() const;
    /// Names the dealer of a zone that has left its fish's tree.
    void SetAttackCombatCharacter(CombatCharacter& dealer) { setCharacter(dealer); }

    void ReturnItem() override;

    TheSignal<> onDealDamage;  // for each target, whether or not the hit counted

private:
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;
    void OnDisable() override { _targets.clear(); }
    void DealDamage();

    float _delay = 0;  // seconds from an entry to the hit
    float _damage = 0;
    bool _force = false;
    Ref<ForceConfig> _forceConfig;
    std::vector<Ref<CombatCharacter>> _targets;
};

}  // namespace minnow
