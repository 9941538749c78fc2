/*
 * Adds eight art classes to the registry it is given, two per call, such as FishSpecies with
 * FishModel.
 */
#include "art/RegisterArt.h"

#include "art/fish/FishModel.h"
#include "art/pictures/LevelPicture.h"
#include "art/props/Prop.h"
#include "art/scenery/Scenery.h"
#include "engine/content/Registry.h"

namespace minnow {

void RegisterArt(Registry& registry) {
    registry.Add<FishSpecies, FishModel>();
    registry.Add<PropModel, Prop>();
    registry.Add<Biome, Scenery>();
    registry.Add<FishPortrait, LevelPicture>();
}

}  // namespace minnow
