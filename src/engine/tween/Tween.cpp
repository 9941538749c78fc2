/*
 * Implements the handle and the calls that act on many tweens at once. A handle keeps only an
 * identity and looks its timeline up on each call, so one that outlives its tween does nothing.
 * Setters write straight into the timeline and return the handle for chaining. The calls by tag or
 * owner visit the timelines that the runner holds.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/tween/MotionTimeline.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

template <class Visit>
void ForEachTween(Visit visit) {
    // Destructors kill their tweens, and may run after the world's.
    if (World::exists()) {
        TweenRunner::current().ForEach(visit);
    }
}

}  // namespace

EnumNames<LoopType> NamesOf(LoopType) {
    return {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}};
}

EnumNames<UpdateType> NamesOf(UpdateType) {
    return {{"Normal", UpdateType::Normal}, {"Late", UpdateType::Late}, {"Fixed", UpdateType::Fixed}};
}

Tween::Tween(const Timeline& timeline) : _identity(timeline.identity()) {}

Timeline* Tween::timeline() const {
    // The cast is unchecked and holds because the constructor takes identities from a `Timeline`
    // only.
    return static_cast<Timeline*>(_identity.target());
}

Tween Tween::SetEase(const Easing& easing) const {
    if (auto* motion = dynamic_cast<MotionTimeline*>(timeline())) {
        motion->setEasing(easing);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (Timeline* tween = timeline()) {
        // Once the tween is in a sequence this no longer moves it, as its start was worked out
        // when it was added.
        tween->_delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Loops are fixed once the tween starts or is nested: a sequence has by then built the
    // duration into its own length.
    if (Timeline* tween = timeline(); tween && tween->editable()) {
        // A count of -3 means forever, 0 means once, and 3 means three times.
        tween->_loops = count < 0 ? kLoopForever : std::max(count, 1);
        tween->_loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (Timeline* tween = timeline()) {
        // Only `Step` reads this, and a sequence does not call that on its items, so inside one
        // the sequence's own setting counts.
        tween->_unscaled = unscaled;
    }
    return *this;
}

Tween Tween::SetUpdate(UpdateType type) const {
    if (Timeline* tween = timeline()) {
        tween->_updateType = type;
    }
    return *this;
}

Tween Tween::SetLink(Owner object) const {
    if (Timeline* tween = timeline()) {
        // Takes the place of the owner, which is the link until this is called. The owner is still
        // watched separately.
        tween->_link = object;
    }
    return *this;
}

Tween Tween::SetTarget(Owner target) const {
    if (Timeline* tween = timeline()) {
        tween->_target = target;
    }
    return *this;
}

Tween Tween::SetTag(Tag tag) const {
    if (Timeline* tween = timeline()) {
        tween->_tag = tag;
    }
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) const {
    if (Timeline* tween = timeline()) {
        tween->_onStart.push_back(std::move(callback));
    }
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    if (Timeline* tween = timeline()) {
        tween->_onUpdate.push_back(std::move(callback));
    }
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
    if (Timeline* tween = timeline()) {
        tween->_onComplete.push_back(std::move(callback));
    }
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) const {
    if (Timeline* tween = timeline()) {
        tween->_onKill.push_back(std::move(callback));
    }
    return *this;
}

void Tween::Kill() const {
    if (Timeline* tween = timeline()) {
        tween->End();
    }
}

void Tween::Complete() const {
    if (Timeline* tween = timeline()) {
        tween->Complete();
    }
}

void Tween::Pause() const {
    if (Timeline* tween = timeline()) {
        // `Step` returns before it moves the clock, so paused time is not counted towards the
        // delay either. `Complete` works on a paused tween all the same.
        tween->_paused = true;
    }
}

void Tween::Resume() const {
    if (Timeline* tween = timeline()) {
        tween->_paused = false;
    }
}

bool Tween::active() const {
    return timeline() && timeline()->active();
}

bool Tween::running() const {
    return timeline() && timeline()->running();
}

float Tween::elapsed() const {
    // Stays 0 through the delay, and after the last loop equals the duration.
    return timeline() ? static_cast<float>(timeline()->_time) : 0;
}

float Tween::duration() const {
    return timeline() ? static_cast<float>(timeline()->duration()) : 0;
}

Tween DelayedCall(Owner owner, float seconds, TweenCallback callback) {
    // Killing the wait drops the callback, while completing it early calls it at once.
    return TweenWait(owner, seconds).OnComplete(std::move(callback));
}

Tween TweenWait(Owner owner, float seconds) {
    return TweenMotion(owner, seconds, nullptr);
}

void KillTweens(Tag tag) {
    ForEachTween([tag](Timeline& tween) {
        // An empty tag matches nothing here; otherwise it would pick out the tweens that were
        // never tagged.
        if (tag && tween.tag() == tag) {
            tween.End();
        }
    });
}

void CompleteTweens(Tag tag) {
    ForEachTween([tag](Timeline& tween) {
        if (tag && tween.tag() == tag) {
            tween.Complete();
        }
    });
}

void KillTweensOwnedBy(Owner owner) {
    ForEachTween([owner](Timeline& tween) {
        // Only the owner is compared. A tween that moves this object but belongs to another goes
        // on.
        if (tween.owner() == owner) {
            tween.End();
        }
    });
}

void KillAllTweens() {
    ForEachTween([](Timeline& tween) { tween.End(); });
}

bool IsTweening(Tag tag) {
    bool found = false;
    // Paused tweens do not count, as `running` is false for them, but those still in their delay
    // do.
    ForEachTween([&](Timeline& tween) { found |= tween.tag() == tag && tween.running(); });
    return tag && found;
}

void SetTweenCapacity(int tweens, int sequences) {
    // Tweens and sequences share one store in the runner, so the two numbers are added up.
    TweenRunner::current().Reserve(std::max(tweens + sequences, 0));
}

}  // namespace engine
