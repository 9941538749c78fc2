/*
 * Replaces the pending switch at each change of the object's state.
 */
#include "core/lifetime/DelayedActiveChanger.h"

namespace minnow {

void DelayedActiveChanger::Describe(Fields<DelayedActiveChanger>& fields) {
    fields.Data("_enable", &DelayedActiveChanger::_enable);
    fields.Data("_disable", &DelayedActiveChanger::_disable);
    fields.Data("_delay", &DelayedActiveChanger::_delay).AtLeast(0);
}

void DelayedActiveChanger::Schedule(bool wanted, bool active) {
    // Killed even when nothing new is wanted, so a switch scheduled for the previous state cannot
    // fire in this one.
    _pending.Kill();
    if (wanted) {
        _pending = DelayedCall(this, _delay, [this, active] { object().SetActive(active); });
    }
}

}  // namespace minnow
