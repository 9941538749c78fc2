/*
 * Reads the chosen axes and jump key, and offers them through the CharacterInput interface. The
 * physics step uses the same axis getters to push movement on.
 */
#pragma once

#include "core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/kit/CharacterInput.h"

namespace minnow {

/// Steers the walker on its object straight from the keys, past the scene's handler.
class CharacterKeyboardInput final : public CharacterInput {
public:
    static void Describe(Fields<CharacterKeyboardInput>& fields);

    float GetHorizontalMovementInput() const override { return ValueOf(horizontalInputAxis); }
    float GetVerticalMovementInput() const override { return ValueOf(verticalInputAxis); }
    bool IsJumpKeyPressed() const override { return Input::GetKey(jumpKey); }

    InputAxis horizontalInputAxis = InputAxis::Horizontal;
    InputAxis verticalInputAxis = InputAxis::Vertical;
    Key jumpKey = Key::Space;
    // Chooses between the raw and the plain axis reading, for both axes alike.
    bool useRawInput = true;

private:
    void OnPhysicsStep() override;
    float ValueOf(InputAxis axis) const {
        return useRawInput ? Input::GetAxisRaw(axis) : Input::GetAxis(axis);
    }

    // Gates the push in OnPhysicsStep alone; the getters answer either way.
    bool _isActive = false;
};

}  // namespace minnow
