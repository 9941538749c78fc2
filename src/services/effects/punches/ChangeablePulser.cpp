/*
 * Turns the change signal of a `Changeable` among the parents into a punch of the required
 * `Pulser`, which is looked up at each signal.
 */
#include "services/effects/punches/ChangeablePulser.h"

#include "core/providers/Changeable.h"
#include "engine/scene/Object.h"
#include "services/effects/punches/Pulser.h"

namespace minnow {

void ChangeablePulser::Describe(Fields<ChangeablePulser>& fields) {
    fields.Requires<Pulser>();
}

void ChangeablePulser::OnEnable() {
    GetComponentInParent<Changeable>(true)->onChange.WhileEnabled(
        this, [this] { GetComponent<Pulser>()->Punch(); });
}

}  // namespace minnow
