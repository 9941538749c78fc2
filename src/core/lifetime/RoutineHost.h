#pragma once

#include "core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace minnow {

/// Runs the routines of plain objects, on an object that outlives scenes.
class RoutineHost final : public Component {
public:
    /// Made on first use.
    static RoutineHost& instance();

    /// The routine ends with the host, or with `owner` if that goes first.
    static RoutineHandle StartRoutine(Owner owner, Routine routine);
    static void StopRoutine(RoutineHandle handle) { handle.Stop(); }
};

}  // namespace minnow
