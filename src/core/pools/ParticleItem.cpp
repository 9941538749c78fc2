/*
 * Schedules an item's return to its pool for when its effect has run out.
 */
#include "core/pools/ParticleItem.h"

#include "engine/tween/Tween.h"

namespace minnow {

void ParticleItem::Play() {
    // Cancels a return still pending from an earlier play, which would cut this one short.
    KillTweens(this);
    DelayedCall(this, lifeTime(), [this] { ReturnToPool(); }).SetUnscaled().SetTag(this);
}

}  // namespace minnow
