#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Tag.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
EnumNames<LoopType> NamesOf(LoopType);

/// When in a frame something moves: with the other tweens, after `OnLateFrame`, or in each physics step.
enum class UpdateType { Normal, Late, Fixed };
EnumNames<UpdateType> NamesOf(UpdateType);

inline constexpr int kLoopForever = -1;

using TweenCallback = std::function<void()>;

/// A handle to something that plays over time. Copy it, keep it or ignore it: the engine owns the tween, and
/// every call on an empty handle, or on one whose tween is over, does nothing.
///
/// A tween starts by itself in the next tween pass, so it can be set up after it is made:
///
///     _fade = TweenScale(this, transform(), 0, 0.35f).SetEase(Ease::InBack).OnComplete([this] { Hide(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(const Timeline& timeline);

    /// Out-quad unless set. A sequence has no ease of its own.
    Tween SetEase(const Easing& easing) const;
    /// Waits once, before the first loop. Start values are read after the wait.
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or without end for `kLoopForever`. Each way of a yoyo counts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs in real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetUpdate(UpdateType type) const;
    /// Kills the tween when `object` is destroyed, but not when it is deactivated.
    Tween SetLink(Owner object) const;
    /// Names what a value tween writes to. It is dropped silently when that goes.
    Tween SetTarget(Owner target) const;
    /// For `KillTweens` and `IsTweening`.
    Tween SetTag(Tag tag) const;

    // Each of these adds to the callbacks already given. An empty function is ignored.

    /// When it first plays, after its delay.
    Tween OnStart(TweenCallback callback) const;
    /// Once in each frame in which it moves.
    Tween OnUpdate(TweenCallback callback) const;
    /// At the end of its last loop. By then it is neither running nor active.
    Tween OnComplete(TweenCallback callback) const;
    /// Once, when it is killed or just after it completes; not when its owner, target or scene goes.
    Tween OnKill(TweenCallback callback) const;

    /// Ends it where it is.
    void Kill() const;
    /// Plays the rest at once, callbacks included. An endless tween is killed instead.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    /// Neither completed nor killed. It may be paused or still in its delay.
    bool active() const;
    /// Active and not paused.
    bool running() const;
    /// Seconds played so far, counting loops but not the delay.
    float elapsed() const;
    /// Seconds in all, counting loops but not the delay.
    float duration() const;

    bool operator==(const Tween&) const = default;

protected:
    /// Null when the handle is empty or the tween is gone.
    Timeline* timeline() const;

private:
    friend class Sequence;

    Identity _identity;
};

/// Calls back after `seconds` of game time, or of real time with `SetUnscaled`.
Tween DelayedCall(Owner owner, float seconds, TweenCallback callback);
/// A tween that does nothing but last: a cooldown to ask `running()` of.
Tween TweenWait(Owner owner, float seconds);

// These leave alone the tweens inside sequences, and go through the others oldest first.

void KillTweens(Tag tag);
void CompleteTweens(Tag tag);
void KillTweensOwnedBy(Owner owner);
void KillAllTweens();
/// Whether a tween with this tag is running.
bool IsTweening(Tag tag);

/// Makes room ahead of time. It is a hint, never a limit.
void SetTweenCapacity(int tweens, int sequences);

}  // namespace engine
