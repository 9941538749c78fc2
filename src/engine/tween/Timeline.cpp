/*
 * Turns passing seconds into loops, callbacks and an end. `Step` drives a tween that stands alone,
 * while a sequence drives its items through `Rewind`, `nextEvent` and `PlayTo`, past their clock
 * and delay. Finished and ended are separate states: `PlayTo` marks the last loop as played, and
 * `End` then retires the tween and runs its kill callbacks once.
 */
#include "engine/tween/Timeline.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Guard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

/// Whether `owner` is gone, or belongs to a scene that is being taken down.
bool GoesWithScene(Owner owner) {
    if (!owner.alive()) {
        return true;
    }
    const Scenes& scenes = Scenes::current();
    if (!scenes.isEnding()) {
        return false;
    }
    const auto* component = dynamic_cast<const Component*>(owner.identity().target());
    // An owner under the kept stage outlives the scene, so its kill callbacks still run.
    return !component || !component->transform().IsChildOf(scenes.keptStage().transform());
}

}  // namespace

Timeline::Timeline(Owner owner, double length)
    : _length(length > 0 ? length : 0), _owner(owner), _target(owner), _link(owner) {}

double Timeline::duration() const {
    if (_length <= kTolerance) {
        return 0;
    }
    return _loops == kLoopForever ? kNever : _length * _loops;
}

void Timeline::Step(float gameSeconds, float realSeconds) {
    if (!live()) {
        End();
        return;
    }
    const float seconds = _unscaled ? realSeconds : gameSeconds;
    if (_paused || seconds <= 0) {
        return;
    }
    _clock += seconds;
    // Time beyond the delay goes into the motion: with a delay of 0.5 and the clock at 0.6, it
    // plays to 0.1.
    if (_clock >= _delay - kTolerance) {
        PlayTo(std::max(_clock - _delay, 0.0), true);
    }
    if (_finished) {
        End();
    }
}

void Timeline::Complete() {
    // The flag stops a callback that completes this same tween from starting over inside the first
    // call.
    if (_nested || !active() || std::exchange(_completing, true)) {
        return;
    }
    if (std::isfinite(duration())) {
        PlayTo(duration(), true);
    }
    End();
}

void Timeline::End() {
    if (std::exchange(_ended, true)) {
        return;
    }
    Retire();
    OnEnd();
    // A target often goes together with the linked object, and then the link has the say.
    if (_onKill.empty() || (!_target.alive() && _link.alive()) || GoesWithScene(_owner)) {
        return;
    }
    for (const TweenCallback& callback : _onKill) {
        if (callback && _owner.alive()) {
            Guarded(_owner, callback);
        }
    }
}

void Timeline::Rewind(bool mirrored) {
    _mirrored = mirrored;
    // `_started` is left alone, so the start callbacks and `OnFirstPlay` come only once, however
    // often the sequence loops.
    _entered = _finished = false;
    _time = _loopStart = 0;
    _loop = 0;
}

double Timeline::nextEvent() const {
    if (!active()) {
        return kNever;
    }
    return _entered ? _loopStart + nextEventInLoop() : 0;
}

void Timeline::PlayTo(double time, bool lastStop) {
    if (!std::exchange(_entered, true)) {
        if (!std::exchange(_started, true)) {
            Call(_onStart);
            OnFirstPlay();
        }
        StartLoop();
    }
    _time = std::min(time, duration());

    // Any step may run game code, which may kill or complete this very tween.
    while (active()) {
        // One long frame may cross several loops. With loops of 1 second, three in all, a `time`
        // of 2.3 moves `_loopStart` to 1, then 2, and plays the third loop to 0.3.
        const double timeInLoop = time - _loopStart;
        if (timeInLoop < _length - kTolerance) {
            PlayLoopTo(std::max(timeInLoop, 0.0), lastStop);
            if (lastStop) {
                Call(_onUpdate);
            }
            return;
        }
        PlayLoopTo(_length, lastLoop());
        if (lastLoop()) {
            _time = duration();
            Call(_onUpdate);
            // Set before the completion callbacks, so that they already find the tween inactive.
            _finished = true;
            if (!_mirrored) {
                Call(_onComplete);
            }
            return;
        }
        _loopStart += _length;
        ++_loop;
        StartLoop();
    }
}

void Timeline::Call(const Callbacks& callbacks) const {
    if (_ended) {
        return;
    }
    // One that kills the tween does not cheat the others of this call.
    for (const TweenCallback& callback : callbacks) {
        if (callback && attached()) {
            Guarded(_owner, callback);
        }
    }
}

bool Timeline::lastLoop() const {
    // Loops that take no time would never let the frame end.
    return _loop + 1 == _loops || _length <= kTolerance;
}

void Timeline::StartLoop() {
    // Mirrored, the loops count down. The last of four yoyo loops is number 3, which ran backward,
    // so undoing it comes first and runs forward.
    const int number = _mirrored ? _loops - 1 - _loop : _loop;
    _backward = _mirrored != (_loopType == LoopType::Yoyo && number % 2 != 0);
    OnLoopStart(_loop > 0 && _loopType == LoopType::Restart);
}

}  // namespace engine
