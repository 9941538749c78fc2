#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Dresses the graphics on its object: washes them in a colour, takes them through a transition, and sets a
/// glow behind them.
class UiEffect final : public Component {
public:
    enum class Transition {
        None,
        Fade,   // gone at rate 1
        Shine,  // a band of light crosses from left to right
    };

    static void Describe(Fields<UiEffect>& fields);

    /// The effect that dresses an object: its own, or the one that its replica mirrors.
    static Ref<UiEffect> Of(const Object& object);

    /// How much of the graphic's colour gives way to the effect's, from 0 to 1.
    float colorIntensity() const { return _colorIntensity; }
    void setColorIntensity(float intensity) { _colorIntensity = Clamp01(intensity); }
    float transitionRate() const { return _transitionRate; }
    void setTransitionRate(float rate) { _transitionRate = Clamp01(rate); }
    /// The colour of the glow.
    Color shadowColor() const { return _shadowColor; }
    void setShadowColor(Color color) { _shadowColor = color; }

    void Paint(const Graphic& graphic, Brush brush, Rect rect) const;

private:
    void PaintGlow(const Graphic& graphic, Brush brush, Rect rect) const;

    Color _color;
    float _colorIntensity = 0;
    Transition _transition = Transition::None;
    float _transitionRate = 0;
    Color _shadowColor = kClear;
    float _shadowSize = 24;  // canvas units
};

/// Mirrors another object's effect onto the graphics of its own.
class UiEffectReplica final : public Component {
public:
    static void Describe(Fields<UiEffectReplica>& fields) {
        fields.Data("target", &UiEffectReplica::_target).Optional();
    }

    Ref<UiEffect> target() const { return _target; }
    void setTarget(Ref<UiEffect> target) { _target = target; }

private:
    Ref<UiEffect> _target;
};

}  // namespace engine
