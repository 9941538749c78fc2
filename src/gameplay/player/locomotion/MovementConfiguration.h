#pragma once

#include "core/Engine.h"
#include "engine/content/DataObject.h"

namespace minnow {

/// How fast the player swims and turns before any level or upgrade.
class MovementConfiguration final : public DataObject {
public:
    static void Describe(Fields<MovementConfiguration>& fields);

    float movementSpeed = 4;  // units a second
    float maxMoveSpeed = 10;  // no bonus takes the speed above this
    float angularSpeed = 0;   // the share of the remaining turn made in a second
};

}  // namespace minnow
