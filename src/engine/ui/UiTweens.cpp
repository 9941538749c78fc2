/*
 * Each function hands TweenProperty a getter and setter pair for one property of a UI component,
 * so the tween reads and writes through the component's own accessors.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween TweenFade(Owner owner, CanvasGroup& group, float alpha, float duration) {
    return TweenProperty(owner, group, &CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, duration);
}

Tween TweenFade(Owner owner, Graphic& graphic, float alpha, float duration) {
    return TweenProperty(owner, graphic, &Graphic::alpha, &Graphic::setAlpha, alpha, duration);
}

// Tweens the whole colour, so the alpha of `to` is a target too; pass the present alpha to keep
// it.
Tween TweenColor(Owner owner, Graphic& graphic, Color to, float duration) {
    return TweenProperty(owner, graphic, &Graphic::color, &Graphic::setColor, to, duration);
}

Tween TweenValue(Owner owner, Slider& slider, float to, float duration) {
    return TweenProperty(owner, slider, &Slider::value, &Slider::setValue, to, duration);
}

// Moves the anchored position, not the transform's local position that Layout sets.
Tween TweenAnchoredPosition(Owner owner, RectTransform& rect, Vector2 to, float duration) {
    return TweenProperty(owner, rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                         to, duration);
}

Tween TweenSizeDelta(Owner owner, RectTransform& rect, Vector2 to, float duration) {
    return TweenProperty(owner, rect, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, to, duration);
}

}  // namespace engine
