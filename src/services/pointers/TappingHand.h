#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace minnow {

/// A hand that presses and lets go, with a ring where it touches. Each step replaces whatever was playing.
class TappingHand : public Component {
public:
    static void Describe(Fields<TappingHand>& fields);

    Tween Press();
    Tween Repel();
    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }
    /// Stops, with every part at rest.
    virtual void ResetToDefault();

protected:
    /// Stops what is playing, and gives an empty sequence to play in its place.
    Sequence StartStep();

private:
    void OnDisable() override { ResetToDefault(); }
    void FadeTo(float alpha);

    Ref<RectTransform> _hand;
    Ref<RectTransform> _circle;
    Ref<CanvasGroup> _circleCanvasGroup;
    float _clickDelay = 0;     // seconds
    float _clickDuration = 0;  // seconds
    float _repelDuration = 0;  // seconds
    Tween _circleFadeOut;      // outlasts the press
};

}  // namespace minnow
