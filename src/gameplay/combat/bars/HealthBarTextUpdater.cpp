/*
 * Keeps a bar's number in step with its health module. Enabling writes the current amount at once
 * and then listens for changes, and each change starts a routine that walks the number to the new
 * amount. Both ways write through SetHealth, which also stores the number that the routine counts
 * from.
 */
#include "gameplay/combat/bars/HealthBarTextUpdater.h"

#include "core/maths/NumberExtensions.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/combat/bars/HealthBarBase.h"

namespace minnow {
namespace {

constexpr float kStepDuration = 0.025f;  // seconds of game time

}  // namespace

void HealthBarTextUpdater::Describe(Fields<HealthBarTextUpdater>& fields) {
    fields.Requires<HealthBarBase>();
    fields.Data("_healthText", &HealthBarTextUpdater::_healthText);
    fields.Data("_showMax", &HealthBarTextUpdater::_showMax);
}

void HealthBarTextUpdater::OnEnable() {
    if (const Ref<HealthModule> module = health()) {
        SetHealth(module->amount());
        module->onHealthChange.WhileEnabled(this, &HealthBarTextUpdater::Actualize);
    }
}

Ref<HealthModule> HealthBarTextUpdater::health() const {
    return GetComponent<HealthBarBase>()->health();
}

void HealthBarTextUpdater::SetHealth(float amount) {
    _currentAmount = ToInt(amount);
    _healthText->setText(
        _showMax ? fmt::format("{}<size=80%>/{}", _currentAmount, ToInt(health()->maxHealthAmount()))
                 : std::to_string(_currentAmount));
}

void HealthBarTextUpdater::Actualize(float amount) {
    // Two counts with different targets would pull the number both ways, so the old one ends
    // first.
    _counting.Stop();
    _counting = StartRoutine(this, CountTo(ToInt(amount)));
}

Routine HealthBarTextUpdater::CountTo(int target) {
    // From 50 to 47 it writes 49, 48 and 47; a change of 40 takes about a second.
    while (_currentAmount != target) {
        SetHealth(static_cast<float>(_currentAmount + (target > _currentAmount ? 1 : -1)));
        co_await WaitSeconds(kStepDuration);
    }
}

}  // namespace minnow
