/*
 * Adds the height of a jump to the duration described by `TweenConfig`.
 */
#include "services/effects/configs/JumpConfig.h"

#include "engine/content/Fields.h"

namespace minnow {

void JumpConfig::Describe(Fields<JumpConfig>& fields) {
    fields.Extends<TweenConfig>();
    fields.Data("jumpHeight", &JumpConfig::jumpHeight);
}

}  // namespace minnow
