/*
 * Binds the duration that the derived configs share, with zero as its lowest value.
 */
#include "services/effects/configs/TweenConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void TweenConfig::Describe(Fields<TweenConfig>& fields) {
    fields.Data("duration", &TweenConfig::duration).AtLeast(0);
}

}  // namespace minnow
