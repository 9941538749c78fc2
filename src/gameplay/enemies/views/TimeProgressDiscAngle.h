#pragma once

#include "core/Engine.h"
#include "core/time/TimeProgressData.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Disc;
}  // namespace engine

namespace minnow {

/// Draws the timer of the `ITimeProgressChanger` on its object as a growing arc.
class TimeProgressDiscAngle final : public Component {
public:
    static void Describe(Fields<TimeProgressDiscAngle>& fields);

private:
    void OnEnable() override;
    void OnProgress(const TimeProgressData& time);

    Ref<Disc> _disc;
    float _subDuration = 0;  // seconds at the start in which the arc stays empty
    Vector2 _angleRange;     // radians: its end when empty, and when full
};

}  // namespace minnow
