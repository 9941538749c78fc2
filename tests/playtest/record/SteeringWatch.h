#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/base/Math.h"

namespace minnow {

/// Notices when a finger pushes the stick over and over in play, and the player does not swim.
class SteeringWatch {
public:
    /// Call it after each frame, with how far the bot pushes the stick.
    bool IsNumb(float frameTime, float tilt);
    /// Says how long the stick was pushed, and where the player stayed.
    std::string Describe() const;

private:
    Vector2 _anchor;  // where the player was when it last swam a unit
    double _pushedTime = 0;
};

}  // namespace minnow
