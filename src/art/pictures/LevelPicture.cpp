#include "art/pictures/LevelPicture.h"

#include "art/scenery/Seabed.h"
#include "engine/graphics/Picture.h"

namespace minnow {
namespace {

constexpr int kWidth = 810;  // pixels
constexpr int kHeight = 660;
constexpr float kBeat = 7;  // radians a second, for a fish that is 1 long and hovers

/// Where a fish of the picture is at `seconds`: it hovers on the spot, bobbing, turning a little from side to
/// side and working its mouth, each fish out of step with the others.
MeshDraw Hovering(const PosedFish& fish, float seconds, int index) {
    const float time = seconds + static_cast<float>(index) * 1.7f;
    PosedFish moved = fish;
    moved.at +=
        Vector3(0.12f * std::sin(time * 0.63f), 0.07f * std::sin(time * 1.4f), 0.1f * std::cos(time * 0.5f));
    moved.yaw += 7 * std::sin(time * 0.55f);
    moved.mouth = fish.mouth * (0.8f + 0.2f * std::sin(time * 1.9f));
    MeshDraw draw = moved.Draw();
    const float length = fish.species->size * fish.scale;
    draw.pose.phase = Repeat(time * kBeat / std::sqrt(std::max(length, 0.5f)), 2 * kPi);
    return draw;
}

}  // namespace

void LevelPicture::Describe(Fields<LevelPicture>& fields) {
    fields.Extends<FloorPlan>();
    fields.Data("fishes", &LevelPicture::_fishes);
    fields.Data("distance", &LevelPicture::_distance).Above(0);
    fields.Data("pitch", &LevelPicture::_pitch).Between(20, 89);
}

std::shared_ptr<Picture> LevelPicture::Compose() const {
    WorldView view{.lens = Lens::Orbiting(kUp, _distance, _pitch),
                   .water = *biome,
                   .background = biome->deep,
                   .outlineScale = 2.7f};
    view.lens.aspect = float{kWidth} / kHeight;
    // The fishes come first, so that Animate finds them.
    for (const PosedFish& fish : _fishes) {
        view.meshes.push_back(fish.Draw());
        fish.species->CastShadow(view, fish.at, Heading(fish.yaw), fish.species->size * fish.scale);
    }
    Seabed(*this).Draw(view);
    return std::make_shared<Picture>(Picture{{kWidth, kHeight}, std::move(view)});
}

bool LevelPicture::Animate(Picture& picture, float seconds) const {
    picture.view.time = seconds;
    for (std::size_t i = 0; i < _fishes.size(); ++i) {
        picture.view.meshes[i] = Hovering(_fishes[i], seconds, static_cast<int>(i));
    }
    return true;
}

}  // namespace minnow
