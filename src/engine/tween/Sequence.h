#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// A tween made of other tweens, waits and callbacks. Fill it in the frame that starts it.
///
///     StartSequence(this).AppendInterval(0.2f).Append(TweenScale(...)).Join(TweenLocalPosition(...));
///
/// A tween that is added keeps its ease, delay, loops and callbacks, but runs on the sequence's clock, ends
/// with it, and is passed over by kills by tag. An empty handle may be added and takes no time. However long
/// a frame is, all that falls into it happens in time order, and in the order of adding where times are
/// equal. Callbacks run in every loop, except on the way back of a yoyo.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Adds at the end of everything so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    /// Adds where the last appended tween, interval or callback starts.
    Sequence Join(Tween tween) const;
    /// Adds `seconds` after the start of the sequence.
    Sequence Insert(float seconds, Tween tween) const;
    Sequence InsertCallback(float seconds, TweenCallback callback) const;

    // As on any tween, but the chain can go on to add items.
    Sequence SetUnscaled(bool unscaled = true) const;
    Sequence SetLink(Owner object) const;
    Sequence SetTag(Tag tag) const;
};

/// An empty sequence. Left empty, it completes in the next tween pass.
Sequence StartSequence(Owner owner);

}  // namespace engine
