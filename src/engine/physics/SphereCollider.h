#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball, scaled by the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float radius() const { return _radius; }
    void setRadius(float radius);
    Shape shape() const override;

private:
    float localReach() const override { return _radius; }

    float _radius = 0.5f;
};

}  // namespace engine
