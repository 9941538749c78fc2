/*
 * Draws one fish in each frame it can be seen. Draw feeds the fish's movement to a Stroke,
 * combines the result with the animator's channels into a pose for wag, turn and mouth, and
 * submits the species' mesh under a matrix that Gesture completes. The mesh's detail follows from
 * length and camera height, and a shadow may be added.
 */
#include "art/fish/FishModel.h"

#include "engine/animation/Animator.h"
#include "engine/base/PoseMatrix.h"
#include "engine/graphics/Viewer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace minnow {
namespace {

constexpr float kReach = 1.6f;  // body lengths from the middle to the furthest fin, in the wildest clip
constexpr float kMostCurl = 0.7f;

/// The camera's height stands for its distance, so that a fish keeps its mesh as it crosses the screen.
FishDetail DetailFor(float length, const Lens& lens) {
    // A fish 2 long under a camera 20 high comes to 0.1 and gets the normal mesh. Heights below 1
    // count as 1, which avoids division by zero.
    const float apparent = length / std::max(lens.position.y, 1.0f);
    return apparent < 0.063f ? FishDetail::Coarse : apparent < 0.13f ? FishDetail::Normal : FishDetail::Fine;
}

}  // namespace

void FishModel::Describe(Fields<FishModel>& fields) {
    fields.Extends<MeshRenderer>();
    fields.Data("species", &FishModel::_species);
    fields.Data("lean", &FishModel::_lean);
    fields.Data("shadow", &FishModel::_shadow);
}

void FishModel::OnCreate() {
    material().surface.ink = _species->colors.ink;
    _animator = GetComponentInParent<Animator>(true);
    _stroke = Stroke(identity().slot / 3);
}

float FishModel::Channel(std::string_view name) const {
    // Without an animator every channel reads 0, so the fish swims with no clip applied.
    return _animator ? _animator->Channel(name) : 0;
}

Matrix FishModel::Gesture(float curl) const {
    const float alive = 1 - Channel("limp");
    const float bob = 0.02f * (1 - Clamp01(_stroke.effort())) * std::sin(_stroke.phase());
    const float nod = (1.5f + 3 * _stroke.effort()) * std::cos(_stroke.phase());
    const float stretch = 1 + Channel("stretch");
    // Thins the fish as it stretches, so that its volume stays the same: a stretch of 1.21 gives a
    // girth of 0.91. The lower limit keeps the root away from zero and negative values.
    const float girth = 1 / std::sqrt(std::max(stretch, 0.1f));
    return PoseMatrix({0, Channel("rise") + bob * alive, Channel("surge")},
                      Euler({Channel("pitch"), Channel("yaw") + nod * alive, Channel("roll") - 22 * curl}),
                      Vector3(girth, girth, stretch) * (1 + Channel("swell")));
}

void FishModel::Draw(Viewer& viewer) {
    const Vector3 position = transform().position();
    const Vector3 scale = transform().worldScale() * _species->size;
    // An unseen fish leaves here, before its stroke is advanced.
    if (!viewer.Sees(position, kReach * scale.z + position.y)) {
        return;
    }
    // Must come before the pose and Gesture, which read the phase, effort and turn it updates.
    _stroke.Follow(position, transform().forward(), Time::time(), scale.z, Channel("effort"));

    const SwimStyle& swim = _species->swim;
    const float alive = 1 - Channel("limp");
    // The limit also bounds the bank in Gesture, to 22 * 0.7, or about 15 degrees.
    const float curl = std::clamp(0.55f * _stroke.turn() + Channel("curl"), -kMostCurl, kMostCurl);
    pose() = {.phase = _stroke.phase(),
              .wag = swim.wag * (0.9f + 0.8f * _stroke.effort()) * alive,
              .waves = swim.waves,
              .turn = curl,
              .mouth = std::clamp(swim.gape + Channel("mouth"), 0.0f, 1.4f),
              .flap = swim.flap * alive};
    const Surface surface = shownSurface();
    // The lean multiplies the rotation from the left, so it tips the fish about the world's x axis
    // whatever its heading; the gesture acts in the fish's own space.
    viewer.AddMesh(_species->mesh(DetailFor(scale.z, viewer.view().lens)),
                   PoseMatrix(position, Euler({_lean, 0, 0}) * transform().rotation(), scale) * Gesture(curl),
                   surface, pose());
    // The shadow weakens as the surface fades.
    if (_shadow) {
        _species->CastShadow(viewer.view(), position, transform().forward(), scale.z, 1 - surface.fade);
    }
}

}  // namespace minnow
