#pragma once

#include "engine/base/Ref.h"

namespace engine {

class RoutineTask;

/// A handle to a started routine. Every call on an empty handle, or once the routine is over, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const RoutineTask& task);

    /// Also stops the routine when `other` is destroyed.
    RoutineHandle SetLink(Owner other) const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Holds it, and the clock of the wait that it is in.
    void Pause() const;
    void Resume() const;

    /// Running or paused.
    bool active() const;
    bool running() const;
    bool paused() const;

private:
    RoutineTask* task() const;

    Identity _identity;
};

}  // namespace engine
