#pragma once

#include "art/fish/FishBody.h"

namespace minnow {

/// Adds whichever the fish has of lips, bill, spikes, crest, whip, lure, hammer, horns and crown.
void LoftOrnaments(Loft& loft, const FishBody& body);

/// Where the right end of a hammer head is. The eyes sit there.
Vector3 HammerEnd(const FishBody& body);

}  // namespace minnow
