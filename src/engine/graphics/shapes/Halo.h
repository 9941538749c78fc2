#pragma once

#include "engine/graphics/shapes/VectorShape.h"

namespace engine {

/// A soft light round its object that faces the camera: a lure, a spat drop, a lit fuse.
class Halo final : public VectorShape {
public:
    static void Describe(Fields<Halo>& fields);

    void Draw(Viewer& viewer) override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
