#pragma once

#include "platform/ui/Bitmap.h"

namespace engine {

/// Turns coverage into distance from the edge, at half the resolution and with `reach` pixels added all
/// round. A byte is 0 at `reach` outside the edge and 255 at `depth` inside it.
Bitmap DistanceField(const Bitmap& coverage, int reach, int depth);

}  // namespace engine
