/*
 * Makes the locomotion components known to the registry in one call. Of these, WalkerMovement
 * passes the steering to SimpleWalkerController, which takes its speed from
 * PlayerMovementAcceleration, while WalkerRotateModel turns the model on its own.
 */
#include "gameplay/player/locomotion/RegisterLocomotion.h"

#include "engine/content/Registry.h"
#include "gameplay/player/locomotion/AnimationControl.h"
#include "gameplay/player/locomotion/ForceModule.h"
#include "gameplay/player/locomotion/JumpModule.h"
#include "gameplay/player/locomotion/MovementConfiguration.h"
#include "gameplay/player/locomotion/MovementSpeedUpgradeModifier.h"
#include "gameplay/player/locomotion/PlayerMovementAcceleration.h"
#include "gameplay/player/locomotion/SimpleWalkerController.h"
#include "gameplay/player/locomotion/TurnTowardControllerVelocity.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "gameplay/player/locomotion/WalkerRotateModel.h"

namespace minnow {

void RegisterLocomotion(Registry& registry) {
    // A component added to this list also needs its header included above, since the template
    // takes the types themselves.
    registry.Add<MovementConfiguration, WalkerMovement, WalkerRotateModel, SimpleWalkerController,
                 PlayerMovementAcceleration, TurnTowardControllerVelocity, AnimationControl, ForceModule,
                 JumpModule, MovementSpeedUpgradeModifier>();
}

}  // namespace minnow
