#pragma once

#include "core/pools/IPool.h"
#include "gameplay/combat/BaseCombatCharacter.h"

namespace minnow {

/// Something that is shot, and hits the first character that it touches and no other.
class AttackProjectile : public Component, public IPoolItem<AttackProjectile> {
public:
    static void Describe(Fields<AttackProjectile>& fields);

    Ref<BaseCombatCharacter> sender() const { return _sender; }

    void Shoot(BaseCombatCharacter& sender, Vector3 destination);

    void TakeItem() override { Disarm(); }
    void ReturnItem() override { Disarm(); }

    TheSignal<Ref<BaseCombatCharacter>> onHit;

protected:
    virtual void Move(Vector3 destination) = 0;
    virtual void OnHit(BaseCombatCharacter& victim) = 0;
    virtual void Hide() = 0;
    /// From now on it touches nobody.
    void Disarm();

private:
    void OnContactEnter(Collider& other) override;

    Ref<BaseCombatCharacter> _sender;
};

}  // namespace minnow
