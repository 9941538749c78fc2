#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Curve.h"

namespace engine {

template <class T>
class Fields;

/// How far an object is from its rest pose.
struct PoseOffset {
    Vector3 position;
    Vector3 angles;
    float scale = 0;  // 0.1 is a tenth larger

    void Add(const PoseOffset& other, float weight);
};

/// A pose offset over time. A curve that is left out stays at 0.
struct PoseCurves {
    static void Describe(Fields<PoseCurves>& fields);

    PoseOffset Evaluate(float time) const;
    /// The time of the last key; 0 when there is none.
    float duration() const;

    Curve x, y, z;
    Curve pitch, yaw, roll;
    Curve scale;
};

/// One motion, keyed in seconds, and the parameter that plays it. Clips that play together add up.
///
/// A trigger plays it once. It plays while a bool is true, or while an int `equals` the given number.
/// A float is its weight.
struct AnimationClip {
    static void Describe(Fields<AnimationClip>& fields);

    /// The time of the last key of all.
    float Duration() const;
    bool movesObjects() const { return !moves.empty() || rootMotion.duration() > 0; }

    std::string parameter;
    int equals = 1;
    bool loop = false;
    bool hold = false;               // a triggered clip stays on its last key until it is stopped
    float fade = 0.1f;               // seconds to blend in and out; a trigger starts at full weight
    std::vector<std::string> stops;  // clips that fade out when this one starts

    std::map<std::string, Curve, std::less<>> channels;  // numbers that a model reads by name
    std::map<std::string, PoseCurves> moves;  // by path beneath the animator; "." is its own object
    PoseCurves rootMotion;                    // carries the animator's object along for good
};

}  // namespace engine
