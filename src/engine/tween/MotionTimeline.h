#pragma once

#include "engine/tween/Timeline.h"
#include "engine/tween/ValueTweens.h"

namespace engine {

/// A single tween: one motion along an ease, or a bare wait when there is no motion.
class MotionTimeline final : public Timeline {
public:
    MotionTimeline(Owner owner, float duration, std::function<Motion()> begin);

    void setEasing(const Easing& easing) { _easing = easing; }
    void ShowStart() override;

private:
    void OnFirstPlay() override;
    void PlayLoopTo(double time, bool shown) override;
    void Show(float progress);

    Easing _easing;
    Motion _motion;
    std::function<Motion()> _begin;
};

}  // namespace engine
