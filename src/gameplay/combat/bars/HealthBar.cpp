/*
 * Takes the bar's module from content or from a later `SetHealth()`.
 */
#include "gameplay/combat/bars/HealthBar.h"

#include "engine/content/Fields.h"
#include "gameplay/combat/HealthModule.h"

namespace minnow {

void HealthBar::Describe(Fields<HealthBar>& fields) {
    fields.Extends<HealthBarBase>();
    fields.Data("_healthModule", &HealthBar::_healthModule).Optional();
}

void HealthBar::SetHealth(HealthModule& module) {
    // Stored first, because `Actualize()` reads the module through `health()`.
    _healthModule = module;
    ChangeHealthModule(module);
}

}  // namespace minnow
