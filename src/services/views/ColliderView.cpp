/*
 * Shows and hides by enabling or disabling a collider from a delayed call, which is returned as a
 * tween for the caller to wait on or to sequence.
 */
#include "services/views/ColliderView.h"

#include "engine/physics/Collider.h"

namespace minnow {

void ColliderView::Describe(Fields<ColliderView>& fields) {
    fields.Data("_showDelay", &ColliderView::_showDelay).AtLeast(0);
    fields.Data("_disableDelay", &ColliderView::_disableDelay).AtLeast(0);
    fields.Data("_collider", &ColliderView::_collider);
}

Tween ColliderView::SwitchAfter(float delay, bool on) {
    return DelayedCall(this, delay, [this, on] { _collider->setEnabled(on); }).SetUnscaled();
}

}  // namespace minnow
