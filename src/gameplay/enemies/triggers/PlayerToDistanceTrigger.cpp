/*
 * Pulses when the player is within range and the cooldown is spent, then calms at the start of its
 * next frame. Each change of the cooldown goes through SetCurrentCooldown, which keeps it in range
 * and reports the progress.
 */
#include "gameplay/enemies/triggers/PlayerToDistanceTrigger.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "gameplay/enemies/EntitiesWorldBuffs.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {
namespace {

constexpr float kRecoilWhileBlocked = 1.0f / 3;  // seconds that the cooldown grows in a second

}  // namespace

void PlayerToDistanceTrigger::Describe(Fields<PlayerToDistanceTrigger>& fields) {
    fields.Data("_distanceToTrigger", &PlayerToDistanceTrigger::_distanceToTrigger).AtLeast(0);
    fields.Data("_cooldown", &PlayerToDistanceTrigger::_cooldown).AtLeast(0);
}

void PlayerToDistanceTrigger::OnFirstFrame() {
    _player = player();
    _buffs = worldBuffs();
}

void PlayerToDistanceTrigger::OnFrame() {
    if (std::exchange(_pulsed, false)) {
        Calm();
    }
    if (isBlocked()) {
        // Blocking winds the cooldown back up: 3 seconds of it add 1 second, up to the full time.
        SetCurrentCooldown(_currentCooldown + Time::deltaTime() * kRecoilWhileBlocked);
        return;
    }
    SetCurrentCooldown(_currentCooldown - Time::deltaTime());
    if (_currentCooldown <= 0 &&
        IsWithin(*_player, _buffs->triggerRangeModifier.Calculate(_distanceToTrigger))) {
        Trigger(_player);
        // The cooldown restarts even if a condition has kept the trigger from firing.
        SetCurrentCooldown(cooldownTime());
        _pulsed = true;
    }
}

float PlayerToDistanceTrigger::cooldownTime() const {
    // Kept from going negative, since std::clamp below needs an upper bound no less than 0.
    return std::max(_buffs->cooldownModifier.Calculate(_cooldown), 0.0f);
}

void PlayerToDistanceTrigger::SetCurrentCooldown(float seconds) {
    const float full = cooldownTime();
    _currentCooldown = std::clamp(seconds, 0.0f, full);
    // Reports time passed, not time left: with 1 of 4 seconds to go, it sends 3 and 4.
    onTimeProgress.Dispatch({full - _currentCooldown, full});
}

}  // namespace minnow
