#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

/// Keeps the player in sight. While enabled, the outlines of the meshes on its object and beneath it show
/// through whatever stands in front of them, and scenery between the camera and it, or between the camera and
/// a span from it to a point of its own, thins out.
class SeenThrough final : public Visual {
public:
    static void Describe(Fields<SeenThrough>& fields);

    void Draw(Viewer& viewer) override;

private:
    float _radius = 1.5f;  // world units around its object, at its own scale, that scenery leaves clear
    Vector3 _reach{0};     // the far end of the span that scenery leaves clear, in its object's own space
};

}  // namespace engine
