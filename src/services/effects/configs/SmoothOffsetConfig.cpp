/*
 * Binds the shape, strength and direction of the bulge, along with the inherited duration. `power`
 * and `axis` have no limits here.
 */
#include "services/effects/configs/SmoothOffsetConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void SmoothOffsetConfig::Describe(Fields<SmoothOffsetConfig>& fields) {
    fields.Extends<TweenConfig>();
    fields.Data("curve", &SmoothOffsetConfig::curve);
    fields.Data("power", &SmoothOffsetConfig::power);
    fields.Data("axis", &SmoothOffsetConfig::axis);
}

}  // namespace minnow
