/*
 * Plays one motion, which `_begin` builds at the first play, so that it can read its starting
 * value then; a failure while building or showing it ends the tween.
 */
#include "engine/tween/MotionTimeline.h"

#include "engine/base/Guard.h"

namespace engine {

MotionTimeline::MotionTimeline(Owner owner, float duration, std::function<Motion()> begin)
    : Timeline(owner, duration), _begin(std::move(begin)) {}

void MotionTimeline::ShowStart() {
    Show(0);
}

void MotionTimeline::OnFirstPlay() {
    if (_begin && live() && !Guarded(owner(), [this] { _motion = _begin(); })) {
        End();
    }
}

void MotionTimeline::PlayLoopTo(double time, bool shown) {
    if (shown) {
        // A length of 0 gives 1 without a division. Playing backward mirrors the progress before
        // the ease: 0.25 becomes 0.75.
        const float progress = time < _length ? static_cast<float>(time / _length) : 1;
        Show(backward() ? 1 - progress : progress);
    }
}

void MotionTimeline::Show(float progress) {
    // A motion that fails once would fail in every frame to come.
    if (_motion && live() && !Guarded(owner(), [&] { _motion(_easing(progress)); })) {
        End();
    }
}

}  // namespace engine
