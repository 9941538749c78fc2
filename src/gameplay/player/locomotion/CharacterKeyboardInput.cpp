/*
 * Hands the two movement axes to the walker controller on the same object at each physics step, as
 * long as the component is active.
 */
#include "gameplay/player/locomotion/CharacterKeyboardInput.h"

#include "engine/content/Fields.h"
#include "gameplay/player/locomotion/SimpleWalkerController.h"

namespace minnow {

void CharacterKeyboardInput::Describe(Fields<CharacterKeyboardInput>& fields) {
    fields.Data("_isActive", &CharacterKeyboardInput::_isActive);
    fields.Data("horizontalInputAxis", &CharacterKeyboardInput::horizontalInputAxis);
    fields.Data("verticalInputAxis", &CharacterKeyboardInput::verticalInputAxis);
    fields.Data("jumpKey", &CharacterKeyboardInput::jumpKey);
    fields.Data("useRawInput", &CharacterKeyboardInput::useRawInput);
    // OnPhysicsStep dereferences the controller without a check, so the object has to carry one.
    fields.Requires<SimpleWalkerController>();
}

void CharacterKeyboardInput::OnPhysicsStep() {
    // When inactive it enters nothing at all, not a zero, and so does not overwrite other input.
    if (_isActive) {
        GetComponent<SimpleWalkerController>()->EnterInput(
            {GetHorizontalMovementInput(), GetVerticalMovementInput()});
    }
}

}  // namespace minnow
