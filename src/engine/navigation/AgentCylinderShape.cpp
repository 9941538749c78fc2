/*
 * Keeps itself in the crowd's list of shapes while enabled; the footprint is worked out from the
 * transform at each call, so a moved object needs no update here.
 */
#include "engine/navigation/AgentCylinderShape.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/Object.h"

namespace engine {

void AgentCylinderShape::Describe(Fields<AgentCylinderShape>& fields) {
    fields.Data("radius", &AgentCylinderShape::_defaultRadius).AtLeast(0);
}

Circle AgentCylinderShape::footprint() const {
    return {OnPlane(transform().position()), radius()};
}

void AgentCylinderShape::OnEnable() {
    Crowd::current().shapes.push_back(this);
}

void AgentCylinderShape::OnDisable() {
    std::erase(Crowd::current().shapes, this);
}

}  // namespace engine
