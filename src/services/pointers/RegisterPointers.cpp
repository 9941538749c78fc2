/*
 * Adds the two concrete pointer components to the registry, but not TappingHand, the base they
 * share.
 */
#include "services/pointers/RegisterPointers.h"

#include "engine/content/Registry.h"
#include "services/pointers/HandPointer.h"
#include "services/pointers/HandPointerSlider.h"

namespace minnow {

void RegisterPointers(Registry& registry) {
    registry.Add<HandPointer, HandPointerSlider>();
}

}  // namespace minnow
