#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "services/effects/punches/AnimationModule.h"

namespace minnow {

/// The base of the punches that play one at a time on a target, once or in a loop.
class LoopingPunch : public AnimationModule {
public:
    static void Describe(Fields<LoopingPunch>& fields);

    void Animate() final { Punch(); }
    /// While a punch is still going, gives that one instead of starting another.
    Tween Punch() { return Punch(*_target); }
    Tween Punch(Transform& model);
    /// Punches without end.
    void PunchLoop();
    /// Eases the target back to scale 1.
    void StopLoop();

protected:
    virtual Tween StartPunch(Transform& model) = 0;
    /// Swings one punch back and forth, unless a subclass loops in a way of its own.
    virtual void StartLoop();

    void OnEnable() override;
    void OnDisable() override;

    bool _loopOnStart = true;
    float _startDelay = 0;  // seconds from being enabled to the loop
    float _time = 0.5f;     // seconds of one stroke
    Tween _tween;

private:
    bool _killOnReUse = true;  // whether `PunchLoop` cuts a running punch short, or gives way to it
    Ref<Transform> _target;
};

}  // namespace minnow
