#pragma once

#include "core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace minnow {

/// Slides an interface element into its place each time it is enabled.
class RectTransformMoveAnimation final : public Component {
public:
    static void Describe(Fields<RectTransformMoveAnimation>& fields);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector2 _startAnchoredPosition;
    bool _endPositionAtStart = true;  // its place is where it was laid out, not `_endAnchoredPosition`
    Vector2 _endAnchoredPosition;
    float _durarion = 0;  // seconds
    Ease _ease = kDefaultEase;

    Ref<RectTransform> _rectTransform;
    Vector2 _destination;
    Tween _tween;
};

}  // namespace minnow
