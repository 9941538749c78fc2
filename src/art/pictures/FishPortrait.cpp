/*
 * Poses one fish and frames a picture around it. Compose takes the mesh and matrix from
 * PosedFish::Draw, measures the fish through a provisional lens, then centres that lens and sets
 * its field of view to fit. The order matters, as the slopes are measured from the lens's first
 * position.
 */
#include "art/pictures/FishPortrait.h"

#include "engine/base/PoseMatrix.h"
#include "engine/graphics/Picture.h"

namespace minnow {
namespace {

constexpr float kPitch = 37;     // degrees; as a fish leaning away from the game's camera is seen
constexpr float kDistance = 12;  // in lengths of the fish
constexpr float kFilled = 0.9f;  // of the picture; the rest is for the outline and the bend of the tail

}  // namespace

void PosedFish::Describe(Fields<PosedFish>& fields) {
    fields.Data("species", &PosedFish::species);
    fields.Data("at", &PosedFish::at);
    fields.Data("yaw", &PosedFish::yaw);
    fields.Data("roll", &PosedFish::roll);
    fields.Data("scale", &PosedFish::scale).Above(0);
    fields.Data("mouth", &PosedFish::mouth).Between(0, 1.4);
    fields.Shorthand("species");
}

MeshDraw PosedFish::Draw() const {
    // The phase is fixed, so equal fields give an equal bend; LevelPicture writes its own phase
    // over it to animate a fish.
    return {species->mesh(FishDetail::Fine),
            PoseMatrix(at, Euler({0, yaw, roll}), Vector3(species->size * scale)),
            {.ink = species->colors.ink, .haze = 0},
            {.phase = 5, .wag = species->swim.wag * 0.4f, .waves = species->swim.waves, .mouth = mouth}};
}

void FishPortrait::Describe(Fields<FishPortrait>& fields) {
    fields.Data("fish", &FishPortrait::_fish);
    fields.Data("pixels", &FishPortrait::_pixels);
    fields.Check(
        [](const FishPortrait& portrait) {
            return portrait._pixels == glm::clamp(portrait._pixels, 1, 2048);
        },
        "a picture needs a width and a height from 1 to 2048");
}

std::shared_ptr<Picture> FishPortrait::Compose() const {
    const MeshDraw fish = _fish.Draw();
    const float distance = kDistance * _fish.species->size * _fish.scale;
    Lens lens = Lens::Orbiting(_fish.at, distance, kPitch);

    // Where the fish is seen, as slopes from the lens.
    Vector2 low(1);
    Vector2 high(-1);
    for (const MeshVertex& vertex : fish.mesh->vertices()) {
        const Vector3 seen = glm::conjugate(lens.rotation) *
                             (Vector3(fish.model * Vector4(vertex.position, 1)) - lens.position);
        // The box starts inside out, from 1 to -1, so that the first vertex within those slopes
        // sets both ends.
        low = glm::min(low, Vector2(seen) / seen.z);
        high = glm::max(high, Vector2(seen) / seen.z);
    }
    // A slope times the distance is a sideways shift, exact at the depth of the orbited point and
    // close for the rest of a fish twelve lengths away.
    lens.position += lens.rotation * Vector3((low + high) / 2.0f * distance, 0);
    lens.aspect = static_cast<float>(_pixels.x) / static_cast<float>(_pixels.y);
    // The tighter side decides. In a square picture, slopes 0.09 wide and 0.05 high give 0.09 /
    // 0.9 = 0.1, so the field of view is 2 * atan(0.05), about 5.7 degrees.
    const float height = std::max(high.y - low.y, (high.x - low.x) / lens.aspect) / kFilled;
    lens.fieldOfView = glm::degrees(2 * std::atan(height / 2));

    return std::make_shared<Picture>(
        Picture{_pixels, {.lens = lens, .outlineScale = 5.5f, .meshes = {fish}}});
}

}  // namespace minnow
