/*
 * Keeps the radius of the player's AgentCylinderShape in step with the size value. Each update
 * starts from the default radius, not the current one, so repeated updates don't compound.
 */
#include "gameplay/player/size/PlayerAgentShapeSizeModule.h"

#include "engine/navigation/AgentCylinderShape.h"
#include "gameplay/player/PlayerView.h"

namespace minnow {

void PlayerAgentShapeSizeModule::InitStartSize() {
    _startRadius = ScenePlayer().GetComponent<AgentCylinderShape>()->defaultRadius();
}

void PlayerAgentShapeSizeModule::UpdateSize() {
    ScenePlayer().GetComponent<AgentCylinderShape>()->setRadius(size.Calculate(_startRadius));
}

}  // namespace minnow
