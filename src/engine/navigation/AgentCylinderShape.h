#pragma once

#include <optional>

#include "engine/navigation/SpatialHash.h"
#include "engine/scene/Component.h"

namespace engine {

/// The room an object takes up among agents, who steer around it. It needs no agent of its own.
class AgentCylinderShape final : public Component {
public:
    static void Describe(Fields<AgentCylinderShape>& fields);

    /// The radius that content gives it, whatever has been set since.
    float defaultRadius() const { return _defaultRadius; }
    float radius() const { return _radius.value_or(_defaultRadius); }
    void setRadius(float radius) { _radius = std::max(radius, 0.0f); }
    /// Seen from above.
    Circle footprint() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _defaultRadius = 0.5f;  // in world units: the object's scale does not apply

    std::optional<float> _radius;
};

}  // namespace engine
