/*
 * Adds the four navigation types to a registry in a single call, so that the caller needs none of
 * their headers.
 */
#include "engine/navigation/RegisterNavigation.h"

#include "engine/content/Registry.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/AgentAvoidance.h"
#include "engine/navigation/AgentCylinderShape.h"
#include "engine/navigation/NavigationGrid.h"

namespace engine {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavigationGrid, Agent, AgentCylinderShape, AgentAvoidance>();
}

}  // namespace engine
