#pragma once

#include <vector>

#include "engine/navigation/PathFinder.h"
#include "engine/navigation/SpatialHash.h"

namespace engine {

class Agent;
class AgentAvoidance;
class AgentCylinderShape;

/// Moves all the agents of a world, once a frame.
class Crowd {
public:
    static Crowd& current();

    Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Each lists itself while it is enabled.
    std::vector<Agent*> agents;
    std::vector<const AgentCylinderShape*> shapes;
    std::vector<AgentAvoidance*> avoiders;

private:
    void Advance(float seconds);
    void Avoid();

    PathFinder _finder;
    SpatialHash _neighbours;
    std::vector<Circle> _footprints;
    float _untilAvoidance = 0;  // seconds
    int _gridRevision = 0;
};

}  // namespace engine
