#pragma once

#include "core/Engine.h"
#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

namespace minnow {

/// Flashes one colour from its start to a target and back. Subclasses say whose colour it is.
class ColorBlinkModel : public Referable {
public:
    ColorBlinkModel() = default;
    ColorBlinkModel(Color startColor, Color targetColor) : startColor(startColor), targetColor(targetColor) {}

    /// Cuts a running flash short and starts over. Gives an empty tween when it cannot flash.
    Tween ApplyBlink();
    /// The seconds of each half of a flash.
    ColorBlinkModel& SetDuration(float duration);
    /// Shows the start colour, but lets a running flash go on.
    void RemoveBlink() { SetColor(startColor); }
    /// Stops the flash and shows the start colour.
    void Reset();

    virtual bool CanApplyBlink() const { return true; }
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    Color startColor = kWhite;
    Color targetColor = Color::Hex(0xFF0000);

private:
    float _fadeDuration = 0.15f;  // seconds
    Tween _fadeTween;
};

}  // namespace minnow
