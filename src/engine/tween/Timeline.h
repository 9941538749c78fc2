#pragma once

#include <list>

#include "engine/tween/Tween.h"

namespace engine {

/// The tween behind a `Tween` handle: its clock, loops, callbacks and life. What happens within one loop is
/// up to the subclass.
///
/// Time only ever runs forward here. The way back of a yoyo is a loop like any other, drawn mirrored.
class Timeline : public Referable {
public:
    /// Sums of frame times fall just short of round numbers; this much early counts as on time.
    static constexpr double kTolerance = 1e-5;

    /// Whether it has not been ended, and nothing that it depends on is gone.
    bool live() const { return !_ended && attached(); }
    bool active() const { return live() && !_finished; }
    bool running() const { return active() && !_paused; }
    bool ended() const { return _ended; }
    /// Whether it can still be put into a sequence or, if it is one, be added to.
    bool editable() const { return !_nested && !_started; }

    Owner owner() const { return _owner; }
    Tag tag() const { return _tag; }
    UpdateType updateType() const { return _updateType; }
    double delay() const { return _delay; }
    double duration() const;

    /// One frame of a tween that is in no sequence.
    void Step(float gameSeconds, float realSeconds);
    void Complete();
    /// Kills it. It stays in memory until the runner sweeps, so this is safe inside its own callbacks.
    void End();

    // For the sequence that holds it. Times count from the end of the delay.

    void Nest() { _nested = true; }
    /// Makes it ready to play again with the start values that it has, last loop first if `mirrored`.
    void Rewind(bool mirrored);
    /// When it next starts or ends something; infinity once there is nothing left.
    double nextEvent() const;
    /// Plays on to `time`. Values in mid-motion are shown only at the `lastStop` of a frame.
    void PlayTo(double time, bool lastStop);
    /// Puts back the values that it began with.
    virtual void ShowStart() = 0;

protected:
    Timeline(Owner owner, double length);

    bool backward() const { return _backward; }

    virtual void OnFirstPlay() {}
    virtual void OnLoopStart(bool /*repeated*/) {}
    virtual double nextEventInLoop() const { return _length; }
    /// `shown` is false when this moment will be overwritten before the frame is drawn.
    virtual void PlayLoopTo(double time, bool shown) = 0;
    virtual void OnEnd() {}

    double _length;  // seconds of one loop

private:
    friend class Tween;

    using Callbacks = std::list<TweenCallback>;  // a list, since a running callback may add another

    bool attached() const { return _owner.alive() && _target.alive() && _link.alive(); }
    void Call(const Callbacks& callbacks) const;
    bool lastLoop() const;
    void StartLoop();

    Owner _owner;
    Owner _target;
    Owner _link;
    Tag _tag;

    double _delay = 0;
    double _clock = 0;      // seconds since it was made, less pauses
    double _time = 0;       // seconds played
    double _loopStart = 0;  // the `_time` at which this loop began
    int _loops = 1;
    int _loop = 0;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Normal;

    bool _unscaled = false;
    bool _nested = false;
    bool _paused = false;
    bool _started = false;     // has ever played
    bool _entered = false;     // has played since the last rewind
    bool _mirrored = false;    // its sequence is on the way back
    bool _backward = false;    // this loop is drawn from end to start
    bool _completing = false;  // inside `Complete`
    bool _finished = false;
    bool _ended = false;

    Callbacks _onUpdate;
    Callbacks _onStart;
    Callbacks _onComplete;
    Callbacks _onKill;
};

}  // namespace engine
