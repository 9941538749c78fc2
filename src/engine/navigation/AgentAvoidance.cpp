#include "engine/navigation/AgentAvoidance.h"

#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/navigation/Crowd.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kSwerve = 2;     // the sidestep for a shape dead ahead and touching
constexpr float kStiffness = 8;  // units a second of drift for each unit of overlap

}  // namespace

void AgentAvoidance::Describe(Fields<AgentAvoidance>& fields) {
    fields.Data("range", &AgentAvoidance::_range).Above(0);
    fields.Requires<Agent>();
    fields.Requires<AgentCylinderShape>();
}

void AgentAvoidance::OnEnable() {
    _agent = GetComponent<Agent>();
    _shape = GetComponent<AgentCylinderShape>();
    Crowd::current().avoiders.push_back(this);
}

void AgentAvoidance::OnDisable() {
    std::erase(Crowd::current().avoiders, this);
    if (_agent) {
        _agent->_sidestep = 0;
        _agent->_drift = {};
    }
}

void AgentAvoidance::Steer(const SpatialHash& neighbours, std::span<const AgentCylinderShape* const> shapes) {
    if (!_agent || !_shape) {
        return;
    }
    Agent& agent = *_agent;
    const AgentCylinderShape* ownShape = _shape.get();
    const Circle self = ownShape->footprint();
    float sidestep = 0;
    Vector2 drift;
    neighbours.ForEachOverlapping({self.center, self.radius + _range}, [&](int index, const Circle& other) {
        if (shapes[index] == ownShape) {
            return;
        }
        const Vector2 course = Normalized(agent._corner - self.center);
        const Vector2 towards = Normalized(other.center - self.center);
        const float gap = glm::distance(self.center, other.center) - self.radius - other.radius;
        drift += towards * std::min(gap, 0.0f) * kStiffness;

        // What stands on the destination is being chased, not passed.
        if (glm::distance(OnPlane(agent._destination), other.center) > self.radius + other.radius + _range) {
            // A tie goes to the right, so two that meet head-on pass each other.
            const float side = glm::dot(RightOf(course), towards) > 0.01f ? -1 : 1;
            sidestep += side * kSwerve * Clamp01(glm::dot(course, towards)) * Clamp01(1 - gap / _range);
        }
    });
    agent._sidestep = std::clamp(sidestep, -kSwerve, kSwerve);
    agent._drift = ClampLength(drift, agent.speed());
}

}  // namespace engine
