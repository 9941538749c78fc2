#pragma once

#include "art/scenery/Biome.h"

// Points of a plan are (x, z) in the world.
namespace minnow {

/// A closed line.
using Contour = std::vector<Vector2>;

/// A patch of the floor: an `outline` whose corners get rounded, or an ellipse of `center` and `radii`.
struct Region {
    static void Describe(Fields<Region>& fields);

    Contour Edge() const;

    std::vector<Vector2> outline;
    Vector2 center;
    Vector2 radii;
};

/// A straight channel, usually from within one area to within the next.
struct Passage {
    static void Describe(Fields<Passage>& fields);

    Vector2 from;
    Vector2 to;
    float width = 4;
};

/// A prop at a chosen place. Rocks and plants make room for it.
struct Landmark {
    static void Describe(Fields<Landmark>& fields);

    float radius() const { return model->radius * scale; }

    Ref<PropModel> model;
    Vector2 at;
    float yaw = 0;
    float scale = 1;
    int variant = 0;
};

/// A level seen from above. Its areas and passages, less its islands, are open water; all else is rock.
struct FloorPlan {
    static void Describe(Fields<FloorPlan>& fields);

    std::vector<Region> areas;
    std::vector<Passage> passages;
    std::vector<Region> islands;
    std::vector<Landmark> landmarks;
    Ref<Biome> biome;
    int seed = 0;  // of the rocks and plants
};

inline Vector3 OnFloor(Vector2 point, float height = 0) {
    return {point.x, height, point.y};
}

}  // namespace minnow
