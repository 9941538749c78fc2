#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/SolidWorld.h"
#include "engine/scene/Component.h"

namespace engine {

/// The ground of a scene comes to life ahead of everything that places something on it.
inline constexpr int kGroundOrder = kInjectionOrder - 1000;

/// Fixed solids that code adds to a scene, such as the rock around a level. They are on the wall layer,
/// whatever the object's, and report no contacts. Points are in the world, as (x, z).
class Walls final : public Component {
public:
    static void Describe(Fields<Walls>& fields);

    void Add(const Shape& shape);
    /// An upright column.
    void AddPillar(Vector2 center, float radius);
    /// An upright stretch with round ends, so that a body slides from one to the next without catching.
    void AddStretch(Vector2 from, Vector2 to, float thickness);
    /// A closed loop of stretches. The points lie in the middle of the wall.
    void AddOutline(std::span<const Vector2> points, float thickness);

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Shape> _shapes;
    std::vector<std::unique_ptr<SolidWorld::Solid>> _solids;  // while enabled
};

}  // namespace engine
