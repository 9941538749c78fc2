/*
 * Keeps a list of the child pick-ups still to be claimed, passes each claim on, and reports once
 * the list is empty.
 */
#include "gameplay/pickups/placed/BoosterPreset.h"

namespace minnow {

void BoosterPreset::OnEnable() {
    // Gathered anew at each enable, since OnClaim empties the list.
    _activeBoosters = GetComponentsInChildren<BoosterItem>();
    for (const Ref<BoosterItem>& item : _activeBoosters) {
        item->onClaim.WhileEnabled(this, &BoosterPreset::OnClaim).Countdown(1);
    }
}

void BoosterPreset::OnClaim(Ref<BoosterItem> item) {
    onBoosterClaim.Dispatch(item);
    std::erase(_activeBoosters, item);
    if (_activeBoosters.empty()) {
        onComplete.Dispatch(this);
    }
}

}  // namespace minnow
