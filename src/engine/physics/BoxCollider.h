#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns with its object.
class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vector3 size() const { return _size; }
    void setSize(Vector3 size);
    Shape shape() const override;

private:
    float localReach() const override { return glm::length(_size) * 0.5f; }

    Vector3 _size{1};
};

}  // namespace engine
