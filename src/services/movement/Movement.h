#pragma once

#include "core/injection/InjectableMono.h"

namespace minnow {

class MovementHandler;

/// Anything that moves a character, as its animation sees it.
class Movement : public InjectableMono {
public:
    static constexpr float tolerance = 0.1f;

    virtual float currentSpeed() const = 0;
    virtual bool isMoving() const = 0;
    virtual float actualSpeed() const = 0;
    virtual Ref<MovementHandler> handler() const = 0;
};

/// A factor on a character's speed, and who asks for it.
struct MovementSpeedMultiplayer {
    engine::Sender Sender;
    float Value = 1;
};

}  // namespace minnow
