#pragma once

#include "core/Engine.h"
#include "engine/content/Curve.h"
#include "engine/scene/Transform.h"
#include "services/effects/MoveTween.h"

namespace minnow {

/// Tosses objects along a drawn arc to a place that may itself be moving.
class MoveFx final : public Component {
public:
    static void Describe(Fields<MoveFx>& fields);

    /// `progress` picks the height of the arc from `_yDecreaseCurve`. The tween is tagged with `target`.
    MoveTween Move(Transform& target, Transform& destinationPoint, Vector3 destinationDelta = {},
                   bool changeParent = false, float progress = 0, bool localMove = false);

private:
    friend class MoveTween;

    float _duration = 0;    // seconds
    Curve _slideCurve;      // the share of the way, over time
    Curve _yCurve;          // the share of the offsets, over time
    Curve _yDecreaseCurve;  // the share of `_yOffset`, over a move's `progress`
    float _xOffset = 0;
    float _yOffset = 0;
    bool _rotate = false;  // turns as the destination is turned
};

}  // namespace minnow
