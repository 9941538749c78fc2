#include "gameplay/player/attacks/DamageAreaAttack.h"

namespace minnow {

void PlayerDamageArea::OnDisable() {
    _routine.Stop();
    // An inactive trigger forgets its contacts, and reports them anew when it is back.
    if (!object().activeInHierarchy()) {
        UnlistAll();
    }
}

Routine PlayerDamageArea::Pulse() {
    while (true) {
        co_await WaitSeconds(delay());
        DealDamage();
    }
}

void DamageAreaAttack::Describe(Fields<DamageAreaAttack>& fields) {
    fields.Extends<PlayerAttack>();
    fields.Data("_damageArea", &DamageAreaAttack::_damageArea);
}

}  // namespace minnow
