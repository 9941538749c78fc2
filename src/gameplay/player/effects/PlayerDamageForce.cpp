/*
 * Exposes the single force reference to the content system, and has no behaviour of its own.
 */
#include "gameplay/player/effects/PlayerDamageForce.h"

#include "engine/content/Fields.h"
#include "services/effects/configs/ForceConfig.h"

namespace minnow {

void PlayerDamageForce::Describe(Fields<PlayerDamageForce>& fields) {
    fields.Data("_force", &PlayerDamageForce::_force);
}

}  // namespace minnow
