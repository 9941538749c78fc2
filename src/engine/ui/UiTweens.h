#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

// Each of these starts from whatever the value is when the tween first plays.
namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

Tween TweenFade(Owner owner, CanvasGroup& group, float alpha, float duration);
Tween TweenFade(Owner owner, Graphic& graphic, float alpha, float duration);
Tween TweenColor(Owner owner, Graphic& graphic, Color to, float duration);
Tween TweenValue(Owner owner, Slider& slider, float to, float duration);
Tween TweenAnchoredPosition(Owner owner, RectTransform& rect, Vector2 to, float duration);
Tween TweenSizeDelta(Owner owner, RectTransform& rect, Vector2 to, float duration);

}  // namespace engine
