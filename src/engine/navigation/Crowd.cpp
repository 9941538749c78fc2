/*
 * Drives the enabled agents from one scheduled step. Now and then it first rebuilds the hash of
 * footprints and lets the avoiders set each agent's sidestep and drift; then it advances the
 * agents that are not stopped, which use those values until the next look around.
 */
#include "engine/navigation/Crowd.h"

#include <utility>

#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentAvoidance.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Seconds between two looks around. Agents ease into their turns, so looking every frame would not show.
constexpr float kAvoidanceInterval = 0.06f;

}  // namespace

Crowd& Crowd::current() {
    return RunScoped<Crowd>();
}

Crowd::Crowd() {
    World::current().Schedule(Phase::Agents, [this] { Advance(Time::deltaTime()); });
}

void Crowd::Advance(float seconds) {
    if (seconds <= 0 || agents.empty()) {
        return;
    }
    _untilAvoidance -= seconds;
    if (_untilAvoidance <= 0) {
        _untilAvoidance = kAvoidanceInterval;
        Avoid();
    }
    const Ref<NavigationGrid> active = NavigationGrid::active();
    const Grid* grid = active ? &active->grid() : nullptr;
    // The exchange stores the new revision while comparing the old one. Without an active grid it
    // is skipped, and the last revision stays.
    const bool gridChanged = active && std::exchange(_gridRevision, active->revision()) != active->revision();
    for (Agent* agent : agents) {
        // Stopped agents are flagged too, and a request already pending survives.
        agent->_needsPlan |= gridChanged;
        if (!agent->isStopped()) {
            agent->Advance(seconds, grid, _finder);
        }
    }
}

void Crowd::Avoid() {
    // Must keep the order of `shapes`: `Steer` uses an index from the hash to look up the shape.
    _footprints.clear();
    for (const AgentCylinderShape* shape : shapes) {
        _footprints.push_back(shape->footprint());
    }
    _neighbours.Build(_footprints);
    for (AgentAvoidance* avoider : avoiders) {
        avoider->Steer(_neighbours, shapes);
    }
}

}  // namespace engine
