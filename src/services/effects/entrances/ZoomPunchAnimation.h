#pragma once

#include "services/effects/entrances/TweenAnimation.h"

namespace minnow {

/// Greets with a punch of scale, or with several.
class ZoomPunchAnimation final : public TweenAnimation<Transform> {
public:
    static void Describe(Fields<ZoomPunchAnimation>& fields);

    using TweenAnimation::Animate;
    Tween Animate(Transform& source) override;
    void Prepare(Transform& source) override { source.setLocalScale(Vector3(1)); }

private:
    Transform& subject() const override { return transform(); }

    Vector3 _punch;
    float _duration = 1;  // seconds
    bool _looped = false;
    int _loops = 0;
};

}  // namespace minnow
