/*
 * Adds the placement components to the registry it is given. RandomPose is not added itself, as it
 * serves as the base of the two randomizers.
 */
#include "core/placement/RegisterPlacement.h"

#include "core/placement/MoveHelper.h"
#include "core/placement/RowCreatorHelper.h"
#include "core/placement/SimpleRotator.h"
#include "core/placement/TrailScaleWidth.h"
#include "core/placement/TransformRandomizer.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterPlacement(Registry& registry) {
    registry.Add<MoveHelper, RowCreatorHelper, SimpleRotator>();
    registry.Add<TrailScaleWidth, TransformEditorRandomizer, TransformRandomizer>();
}

}  // namespace minnow
