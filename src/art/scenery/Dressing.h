#pragma once

#include "art/scenery/Shore.h"

namespace minnow {

/// One prop where it stands.
struct PlacedProp {
    Vector2 spot() const { return {position.x, position.z}; }
    float radius() const { return model->radius * scale.x; }

    Ref<PropModel> model;
    int variant = 0;
    Vector3 position;
    float yaw = 0;
    Vector3 scale{1};
};

/// Units of scenery beyond the open water on every side: as far as the camera sees from there.
inline constexpr float kSceneryMargin = 24;

/// Everything that stands in a level: its landmarks, walls of boulders along the shore, and what the biome
/// strews on and before them. Only landmarks and flat litter lie in open water. One seed gives one layout.
std::vector<PlacedProp> Dress(const FloorPlan& plan, const Shore& shore);

}  // namespace minnow
