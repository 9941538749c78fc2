#pragma once

#include "engine/content/EnumNames.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A rod with round ends along one of its object's axes.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }
    void setRadius(float radius);
    float height() const { return _height; }
    void setHeight(float height);
    Shape shape() const override;

private:
    float localReach() const override { return std::max(_radius, _height * 0.5f); }

    float _radius = 0.5f;
    float _height = 2;  // from tip to tip; twice the radius or less makes a ball
    Direction _direction = Direction::Y;
};

inline EnumNames<CapsuleCollider::Direction> NamesOf(CapsuleCollider::Direction) {
    using enum CapsuleCollider::Direction;
    return {{"X", X}, {"Y", Y}, {"Z", Z}};
}

}  // namespace engine
