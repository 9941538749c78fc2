#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Object;

/// The started routine behind a `RoutineHandle`: the chain of routines that await one another, and the wait
/// that the innermost is in.
class RoutineTask final : public Referable {
public:
    /// The passes of a frame in which routines are resumed.
    enum class Pass { Frame, PhysicsStep, EndOfFrame };

    /// `object`, if any, is the one whose deactivation stops it.
    RoutineTask(Owner owner, Object* object, Routine routine);
    ~RoutineTask() override;

    std::string location() const override;
    Owner owner() const { return _owner; }
    bool active() const;
    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    void setLink(Owner link) { _link = link; }

    /// Every wait of every routine has a number higher than all before it.
    std::uint64_t waitNumber() const { return _waitNumber; }
    static std::uint64_t lastWaitNumber();

    /// Runs on to the next wait or to the end.
    void Run();
    /// Runs on if the wait ends in this pass.
    void Poll(Pass pass);
    /// Ends a wait of the kind `Wake`.
    void Wake();
    void Stop();

    // For awaiters, as they suspend the routine.
    void Begin(const Wait& wait);
    void Enter(Routine::Frame nested);

private:
    bool WaitIsOver(Pass pass);
    bool ConditionHolds();

    Owner _owner;
    Owner _link;
    Ref<Object> _object;
    std::uint32_t _deactivations = 0;  // of `_object` at the start

    Routine::Frame _root;                 // owns the nested frames, as temporaries of its `co_await`
    std::vector<Routine::Frame> _frames;  // outermost first

    Wait _wait{Wait::Kind::Wake};
    std::uint64_t _waitNumber = 0;
    std::int64_t _waitFrame = 0;
    double _remaining = 0;  // seconds
    bool _waiting = false;
    bool _woken = false;
    bool _paused = false;
    bool _executing = false;
    bool _stopped = false;
};

}  // namespace engine
