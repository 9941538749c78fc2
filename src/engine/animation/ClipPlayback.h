#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// One animator's use of one clip. Its weight and time follow from the clock, so nothing has to step it.
class ClipPlayback {
public:
    ClipPlayback(std::string_view name, const AnimationClip& clip)
        : _name(name), _clip(&clip), _duration(clip.Duration()) {}

    std::string_view name() const { return _name; }
    const AnimationClip& clip() const { return *_clip; }

    /// From the start, at full weight, to the end.
    void PlayOnce(double now);
    /// From the start, until it is faded out.
    void FadeIn(double now);
    void FadeOut(double now);
    void SetWeight(float weight, double now);

    float Weight(double now) const;
    /// Seconds into the clip.
    float TimeAt(double now) const;
    /// Whether it will look the same from now on.
    bool Settled(double now) const;
    /// The clip's root motion since the last call.
    PoseOffset TakeRootMotion(double now);

private:
    void Rewind(double now);
    void FadeTo(float weight, double now);
    /// All the root motion from the start until then, over however many loops.
    PoseOffset Travel(double until) const;

    std::string_view _name;
    const AnimationClip* _clip;
    float _duration;
    bool _once = false;
    float _fromWeight = 0;
    float _toWeight = 0;
    double _startedAt = 0;
    double _fadedAt = 0;
    double _travelledUntil = 0;
};

}  // namespace engine
