#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

class Agent;
class AgentCylinderShape;
class SpatialHash;

/// While enabled, makes the agent on its object swerve around the shapes ahead and edge out of those it
/// overlaps.
class AgentAvoidance final : public Component {
public:
    static void Describe(Fields<AgentAvoidance>& fields);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    /// `neighbours` holds the footprints of `shapes`.
    void Steer(const SpatialHash& neighbours, std::span<const AgentCylinderShape* const> shapes);

    float _range = 1;  // the gap at which it starts to swerve

    Ref<Agent> _agent;
    Ref<AgentCylinderShape> _shape;
};

}  // namespace engine
