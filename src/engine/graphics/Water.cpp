/*
 * Lists the six colours of a biome's water under the names that content uses, with no limits on
 * them.
 */
#include "engine/graphics/Water.h"

#include "engine/content/Fields.h"

namespace engine {

void Water::Describe(Fields<Water>& fields) {
    fields.Data("sand", &Water::sand);
    fields.Data("sandLow", &Water::sandLow);
    fields.Data("meadow", &Water::meadow);
    fields.Data("deep", &Water::deep);
    fields.Data("glint", &Water::glint);
    fields.Data("shade", &Water::shade);
}

}  // namespace engine
