/*
 * Works out a clip's weight, time and root motion from a few stored moments and the current time.
 * The calls that start or fade a clip record when, and between which weights; the const queries
 * derive the rest. TakeRootMotion also changes state, as it remembers how far the motion has been
 * handed out.
 */
#include "engine/animation/ClipPlayback.h"

namespace engine {

void ClipPlayback::Rewind(double now) {
    _startedAt = _travelledUntil = now;
}

void ClipPlayback::FadeTo(float weight, double now) {
    // Starts from the present weight, so a fade that turns round halfway does not jump.
    _fromWeight = Weight(now);
    _toWeight = weight;
    _fadedAt = now;
}

void ClipPlayback::PlayOnce(double now) {
    Rewind(now);
    _once = !_clip->hold && !_clip->loop;
    _fromWeight = _toWeight = 1;
}

void ClipPlayback::FadeIn(double now) {
    FadeTo(1, now);
    Rewind(now);
}

void ClipPlayback::FadeOut(double now) {
    FadeTo(0, now);
}

void ClipPlayback::SetWeight(float weight, double now) {
    // Only a clip whose target weight was 0 starts over; going from 0.3 to 0.6 keeps its place in
    // time.
    if (_toWeight == 0) {
        Rewind(now);
    }
    _fromWeight = _toWeight = weight;
}

float ClipPlayback::Weight(double now) const {
    if (_once && now - _startedAt > _duration) {
        return 0;
    }
    const bool fading = _fromWeight != _toWeight && _clip->fade > 0;
    // The fade time is that of a full change: with a fade of 0.1, going from 1 to 0 stands at 0.6
    // after 0.04 seconds.
    return fading ? MoveTowards(_fromWeight, _toWeight, static_cast<float>(now - _fadedAt) / _clip->fade)
                  : _toWeight;
}

float ClipPlayback::TimeAt(double now) const {
    return static_cast<float>(_clip->loop ? std::fmod(now - _startedAt, _duration) : now - _startedAt);
}

bool ClipPlayback::Settled(double now) const {
    const float weight = Weight(now);
    const bool ended = !_clip->loop && now - _startedAt > _duration;
    // A loop that has weight never settles, while a held clip does once it is past its end.
    return (_once && ended) || (weight == _toWeight && (weight == 0 || ended));
}

PoseOffset ClipPlayback::Travel(double until) const {
    PoseOffset travel = _clip->rootMotion.Evaluate(TimeAt(until));
    if (_clip->loop) {
        // At 5 seconds into a 2-second loop, this adds two whole loops to the motion at second 1.
        travel.Add(_clip->rootMotion.Evaluate(_duration),
                   static_cast<float>(std::floor((until - _startedAt) / _duration)));
    }
    return travel;
}

PoseOffset ClipPlayback::TakeRootMotion(double now) {
    // The weight is that of the step's start, so a clip that has just ended still gives its last stretch.
    const float weight = Weight(_travelledUntil);
    PoseOffset step;
    step.Add(Travel(now), weight);
    step.Add(Travel(_travelledUntil), -weight);
    _travelledUntil = now;
    return step;
}

}  // namespace engine
