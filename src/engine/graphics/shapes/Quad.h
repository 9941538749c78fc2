#pragma once

#include "engine/graphics/shapes/VectorShape.h"

namespace engine {

/// A patch of one colour between four corners of its object's space, named in order round it.
class Quad final : public VectorShape {
public:
    static void Describe(Fields<Quad>& fields);

    void Draw(Viewer& viewer) override;

    Vector3 a{-0.5f, 0, -0.5f};
    Vector3 b{-0.5f, 0, 0.5f};
    Vector3 c{0.5f, 0, 0.5f};
    Vector3 d{0.5f, 0, -0.5f};
};

}  // namespace engine
