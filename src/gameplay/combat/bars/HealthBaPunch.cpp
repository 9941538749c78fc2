/*
 * Punches the target each time the bar on the same object sends `onChange`, for heals as well as
 * damage.
 */
#include "gameplay/combat/bars/HealthBaPunch.h"

#include "engine/scene/Object.h"
#include "gameplay/combat/bars/HealthBarBase.h"
#include "services/effects/configs/PunchConfig.h"

namespace minnow {

void HealthBaPunch::Describe(Fields<HealthBaPunch>& fields) {
    // `OnEnable()` uses the bar without a check and relies on this.
    fields.Requires<HealthBarBase>();
    fields.Data("_punchConfig", &HealthBaPunch::_punchConfig);
    fields.Data("_punchTarget", &HealthBaPunch::_punchTarget);
}

void HealthBaPunch::OnEnable() {
    GetComponent<HealthBarBase>()->onChange.WhileEnabled(
        this, [this] { upgradeManager()->Punch(*_punchTarget, *_punchConfig); });
}

}  // namespace minnow
