#include "art/pictures/LevelPicture.h"

#include "art/scenery/Seabed.h"
#include "engine/graphics/Picture.h"

namespace minnow {
namespace {

constexpr int kWidth = 810;  // pixels
constexpr int kHeight = 660;

}  // namespace

void LevelPicture::Describe(Fields<LevelPicture>& fields) {
    fields.Extends<FloorPlan>();
    fields.Data("fishes", &LevelPicture::_fishes);
    fields.Data("distance", &LevelPicture::_distance).Above(0);
    fields.Data("pitch", &LevelPicture::_pitch).Between(20, 89);
}

std::shared_ptr<const Picture> LevelPicture::Compose() const {
    WorldView view{.lens = Lens::Orbiting(kUp, _distance, _pitch),
                   .water = *biome,
                   .background = biome->deep,
                   .outlineScale = 2.7f};
    view.lens.aspect = float{kWidth} / kHeight;
    for (const PosedFish& fish : _fishes) {
        view.meshes.push_back(fish.Draw());
        fish.species->CastShadow(view, fish.at, Heading(fish.yaw), fish.species->size * fish.scale);
    }
    Seabed(*this).Draw(view);
    return std::make_shared<const Picture>(Picture{{kWidth, kHeight}, std::move(view)});
}

}  // namespace minnow
