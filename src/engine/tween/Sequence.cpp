/*
 * Fills sequences through chainable calls. Each call finds the timeline behind the handle, checks
 * that it still takes items, and moves the given tween out of the runner and into that timeline,
 * which owns it from then on. Callbacks go the same way, as tweens of no length.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Guard.h"
#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

/// The sequence if it still takes items, else null.
SequenceTimeline* Editable(Timeline* timeline) {
    // A null timeline skips the report and comes back as null, so calls on an empty handle are
    // silent. The cast below is unchecked: a `Sequence` must only be made from a
    // `SequenceTimeline`.
    if (timeline && !timeline->editable()) {
        ReportFailure(timeline->owner(),
                      "added to a sequence that has started or is nested; start a new one");
        return nullptr;
    }
    return static_cast<SequenceTimeline*>(timeline);
}

void Adopt(SequenceTimeline& sequence, double time, Timeline* item) {
    if (!item) {
        return;
    }
    // A sequence that has not started is itself editable, so adding it to itself needs its own
    // test.
    if (!item->editable() || item == &sequence) {
        ReportFailure(sequence.owner(),
                      "a sequence takes only a tween that has not started and is in no other");
        return;
    }
    sequence.Insert(time, TweenRunner::current().Release(*item));
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    if (SequenceTimeline* sequence = Editable(timeline())) {
        // Moves the step start to the present end before the tween goes in: after 2 seconds of
        // items, this tween starts at 2, and so does one joined to it.
        sequence->AppendStep(0);
        Adopt(*sequence, sequence->stepStart(), tween.timeline());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceTimeline* sequence = Editable(timeline())) {
        sequence->AppendStep(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    if (const SequenceTimeline* sequence = Editable(timeline())) {
        Append(DelayedCall(sequence->owner(), 0, std::move(callback)));
    }
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (SequenceTimeline* sequence = Editable(timeline())) {
        Adopt(*sequence, sequence->stepStart(), tween.timeline());
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    if (SequenceTimeline* sequence = Editable(timeline())) {
        Adopt(*sequence, seconds, tween.timeline());
    }
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback callback) const {
    if (const SequenceTimeline* sequence = Editable(timeline())) {
        Insert(seconds, DelayedCall(sequence->owner(), 0, std::move(callback)));
    }
    return *this;
}

Sequence Sequence::SetUnscaled(bool unscaled) const {
    Tween::SetUnscaled(unscaled);
    return *this;
}

Sequence Sequence::SetLink(Owner object) const {
    Tween::SetLink(object);
    return *this;
}

Sequence Sequence::SetTag(Tag tag) const {
    Tween::SetTag(tag);
    return *this;
}

Sequence StartSequence(Owner owner) {
    return Sequence(TweenRunner::current().Add(std::make_unique<SequenceTimeline>(owner)));
}

}  // namespace engine
