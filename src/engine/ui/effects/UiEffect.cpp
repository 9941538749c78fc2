/*
 * Paints a graphic with a glow behind it, a colour wash over it and a fade or shine on its way.
 * Paint works on its own copy of the brush and hands PaintGlow another, so settings for the glow
 * do not leak into the graphic.
 */
#include "engine/ui/effects/UiEffect.h"

#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

constexpr int kGlowCopies = 12;
constexpr float kShineStrength = 0.7f;
constexpr float kShineHalfWidth = 0.14f;  // of the way across

/// A band that slants like a slash, just off the rectangle at both ends of its way.
UiQuad::Shine ShineAcross(Rect rect, float share) {
    const Vector2 direction{0.9f, -0.45f};
    // The rectangle's extent along the direction. The lower bound keeps the division below from
    // being by zero for an empty rectangle.
    const float way = std::max(1.0f, glm::dot(glm::abs(direction), rect.size));
    const float halfWidth = way * kShineHalfWidth;
    // For a 100 by 100 rectangle, way is 135 and halfWidth 18.9, so the middle runs from 86.4
    // before the centre to 86.4 after it.
    const float middle = glm::dot(direction, rect.center()) + (2 * share - 1) * (way / 2 + halfWidth);
    return {Vector3(direction, -middle) / halfWidth, kShineStrength};
}

}  // namespace

EnumNames<UiEffect::Transition> NamesOf(UiEffect::Transition) {
    using enum UiEffect::Transition;
    return {{"none", None}, {"fade", Fade}, {"shine", Shine}};
}

void UiEffect::Describe(Fields<UiEffect>& fields) {
    fields.Data("color", &UiEffect::_color);
    fields.Data("colorIntensity", &UiEffect::_colorIntensity).Between(0, 1);
    fields.Data("transition", &UiEffect::_transition);
    fields.Data("transitionRate", &UiEffect::_transitionRate).Between(0, 1);
    fields.Data("shadowColor", &UiEffect::_shadowColor);
    fields.Data("shadowSize", &UiEffect::_shadowSize).AtLeast(0);
}

Ref<UiEffect> UiEffect::Of(const Object& object) {
    const Ref<UiEffectReplica> replica = object.GetComponent<UiEffectReplica>();
    // An enabled replica wins over the object's own effect, even when its target is empty; then
    // there is no effect.
    const Ref<UiEffect> effect =
        replica && replica->enabled() ? replica->target() : object.GetComponent<UiEffect>();
    return effect && effect->enabled() ? effect : nullptr;
}

void UiEffect::Paint(const Graphic& graphic, Brush brush, Rect rect) const {
    // Fading comes before the glow so that the glow's brush carries the faded tint. Shine is set
    // after it and stays off the glow.
    if (_transition == Transition::Fade) {
        brush.tint.a *= 1 - _transitionRate;
    }
    if (_shadowColor.a > 0) {
        PaintGlow(graphic, brush, rect);
    }
    if (_transition == Transition::Shine) {
        brush.blank.shine = ShineAcross(rect, _transitionRate);
    }
    brush.blank.wash = _color.WithAlpha(_color.a * _colorIntensity);
    graphic.Paint(brush, rect);
}

void UiEffect::PaintGlow(const Graphic& graphic, Brush brush, Rect rect) const {
    if (const std::optional<float> radius = graphic.cornerRadius()) {
        // A size of 24 gives a margin of 9.6 and a softness of 14.4. The radius grows by the
        // margin too, which keeps the corners concentric.
        const float margin = _shadowSize * 0.4f;
        UiQuad& glow =
            brush.Add(rect.Grown(Vector2(margin)), _shadowColor.WithAlpha(_shadowColor.a * graphic.alpha()));
        glow.radius = *radius + margin;
        glow.softness = _shadowSize - margin;
        return;
    }
    // Any other outline glows by faint silhouettes in two rings around it.
    brush.blank.wash = _shadowColor.WithAlpha(1);
    brush.tint.a *= _shadowColor.a * 0.3f;
    for (int copy = 0; copy < kGlowCopies; ++copy) {
        const float angle = 2 * kPi * static_cast<float>(copy) / kGlowCopies;
        // Odd copies form the outer ring and even ones the inner: for a size of 24, at 14.4 and
        // 8.4.
        const float reach = _shadowSize * (copy % 2 ? 0.6f : 0.35f);
        graphic.Paint(brush.Moved(Vector2(std::cos(angle), std::sin(angle)) * reach), rect);
    }
}

}  // namespace engine
