#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The base of whatever steers a `Controller`. The axes run from -1 to 1.
class CharacterInput : public Component {
public:
    virtual float GetHorizontalMovementInput() const = 0;
    virtual float GetVerticalMovementInput() const = 0;
    virtual bool IsJumpKeyPressed() const = 0;
};

}  // namespace engine
