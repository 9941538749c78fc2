#pragma once

#include "engine/graphics/shapes/Telegraph.h"
#include "support/TestLevel.h"

namespace minnow {

/// The warnings that lie on the floor now, as a player sees them.
inline std::vector<Ref<Telegraph>> ShownWarnings(const TestLevel& level) {
    auto warnings = level.world().scenes().sceneStage().GetComponentsInChildren<Telegraph>();
    std::erase_if(warnings, [](const Ref<Telegraph>& shape) { return !shape->isActiveAndEnabled(); });
    return warnings;
}

/// The way out of a warning from `position`: straight out of a disc, and sideways out of a lane.
inline Vector2 WayOut(const Telegraph& warning, Vector3 position) {
    const Transform& shape = warning.transform();
    Vector3 way = position - shape.position();
    if (dynamic_cast<const FillingLane*>(&warning)) {
        way = shape.right() * (glm::dot(way, shape.right()) < 0 ? -1.0f : 1.0f);
    }
    return Normalized(Vector2(way.x, way.z));
}

}  // namespace minnow
