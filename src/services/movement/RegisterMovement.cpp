/*
 * Adds the movement components to the registry it is given. InputHandler is not among them, since
 * it leaves GetInput pure virtual and cannot be created by itself.
 */
#include "services/movement/RegisterMovement.h"

#include "engine/content/Registry.h"
#include "services/movement/CharacterControllerMovement.h"
#include "services/movement/InputSystem.h"
#include "services/movement/KeyboardInputHandler.h"
#include "services/movement/MovementAnimationModule.h"
#include "services/movement/SimpleJoystickDynamicHandler.h"

namespace minnow {

void RegisterMovement(Registry& registry) {
    registry.Add<InputSystem, KeyboardInputHandler, SimpleJoystickDynamicHandler, CharacterControllerMovement,
                 MovementAnimationModule>();
}

}  // namespace minnow
