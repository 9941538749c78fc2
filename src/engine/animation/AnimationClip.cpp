/*
 * Turns keyed curves into pose offsets and tells how long a clip runs. Describe ties the names
 * used in content to the members and sets the checks; a playback then evaluates the curves at a
 * time, and the results are mixed with PoseOffset::Add. Offsets are differences from rest, so zero
 * means no change.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Fields.h"

namespace engine {

// Scales are summed, not multiplied: two offsets of 0.1 at full weight make 0.2. A negative weight
// takes an offset away, which TakeRootMotion uses to get the difference between two times.
void PoseOffset::Add(const PoseOffset& other, float weight) {
    position += other.position * weight;
    angles += other.angles * weight;
    scale += other.scale * weight;
}

void PoseCurves::Describe(Fields<PoseCurves>& fields) {
    fields.Data("x", &PoseCurves::x);
    fields.Data("y", &PoseCurves::y);
    fields.Data("z", &PoseCurves::z);
    fields.Data("pitch", &PoseCurves::pitch);
    fields.Data("yaw", &PoseCurves::yaw);
    fields.Data("roll", &PoseCurves::roll);
    fields.Data("scale", &PoseCurves::scale);
}

PoseOffset PoseCurves::Evaluate(float time) const {
    const auto at = [time](const Curve& curve) { return curve.empty() ? 0 : curve.Evaluate(time); };
    return {{at(x), at(y), at(z)}, {at(pitch), at(yaw), at(roll)}, at(scale)};
}

float PoseCurves::duration() const {
    float last = 0;
    for (const Curve* curve : {&x, &y, &z, &pitch, &yaw, &roll, &scale}) {
        last = std::max(last, curve->empty() ? 0 : curve->duration());
    }
    return last;
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Data("parameter", &AnimationClip::parameter).NotEmpty();
    fields.Data("equals", &AnimationClip::equals);
    fields.Data("loop", &AnimationClip::loop);
    fields.Data("hold", &AnimationClip::hold);
    fields.Data("fade", &AnimationClip::fade).AtLeast(0);
    fields.Data("stops", &AnimationClip::stops);
    fields.Data("channels", &AnimationClip::channels);
    fields.Data("moves", &AnimationClip::moves);
    fields.Data("rootMotion", &AnimationClip::rootMotion);
    // ClipPlayback divides by the duration of a looping clip and takes a remainder by it, so 0
    // must not get through.
    fields.Check([](const AnimationClip& clip) { return !clip.loop || clip.Duration() > 0; },
                 "a clip that loops needs a key after 0 seconds");
}

// The longest curve sets one period for all: with channels ending at 1.5 and moves at 2, a loop
// starts over every 2 seconds.
float AnimationClip::Duration() const {
    float last = rootMotion.duration();
    for (const auto& [name, curve] : channels) {
        last = std::max(last, curve.duration());
    }
    for (const auto& [path, curves] : moves) {
        last = std::max(last, curves.duration());
    }
    return last;
}

}  // namespace engine
