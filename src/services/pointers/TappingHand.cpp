/*
 * Animates a hand that dips and springs back, with a ring that grows and fades. Press and Repel
 * each open with StartStep, which kills the tweens tagged with this component and starts a
 * sequence under the same tag. The ring's fade-out and the fade of the whole hand run outside that
 * tag, so a new step does not cut them short.
 */
#include "services/pointers/TappingHand.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace minnow {
namespace {

constexpr Ease kEase = Ease::InOutSine;
constexpr Vector2 kPressedPosition{-1.5f, 4.5f};
constexpr Vector3 kPressedScale{1, 0.8f, 1};
constexpr float kRingScale = 2;
constexpr float kHandFadeSeconds = 0.35f;

}  // namespace

void TappingHand::Describe(Fields<TappingHand>& fields) {
    fields.Requires<RectTransform>();
    fields.Requires<CanvasGroup>();
    fields.Data("_hand", &TappingHand::_hand);
    fields.Data("_circle", &TappingHand::_circle);
    fields.Data("_circleCanvasGroup", &TappingHand::_circleCanvasGroup);
    fields.Data("_clickDelay", &TappingHand::_clickDelay).AtLeast(0);
    fields.Data("_clickDuration", &TappingHand::_clickDuration).AtLeast(0);
    fields.Data("_repelDuration", &TappingHand::_repelDuration).AtLeast(0);
}

Tween TappingHand::Press() {
    // This runs when Press is called, not when its tweens play, so a looped sequence does it once.
    // For later rounds it is Repel that shrinks the ring back to 0.
    _circle->transform().setLocalScale(Vector3(0));
    const auto fadeOut = [this] {
        _circleFadeOut = TweenFade(this, *_circleCanvasGroup, 0, _clickDuration).SetEase(kEase);
    };
    // The fade-out starts from a callback instead of being appended, so the sequence does not wait
    // for it and Repel can run beside it.
    return StartStep()
        .AppendInterval(_clickDelay)
        .Append(TweenAnchoredPosition(this, *_hand, kPressedPosition, _clickDuration).SetEase(kEase))
        .Join(TweenScale(this, _circle->transform(), kRingScale, _clickDuration).SetEase(kEase))
        .Join(TweenScale(this, _hand->transform(), kPressedScale, _clickDuration).SetEase(kEase))
        .Join(TweenFade(this, *_circleCanvasGroup, 1, _clickDuration).SetEase(kEase))
        .AppendCallback(fadeOut);
}

Tween TappingHand::Repel() {
    return StartStep()
        .Append(TweenAnchoredPosition(this, *_hand, Vector2(0), _repelDuration).SetEase(kEase))
        .Join(TweenScale(this, _hand->transform(), 1, _repelDuration).SetEase(kEase))
        .Join(TweenScale(this, _circle->transform(), 0, _repelDuration).SetEase(kEase));
}

void TappingHand::ResetToDefault() {
    KillTweens(this);
    // The kill by tag misses this fade, which would go on changing the alpha that is set below.
    _circleFadeOut.Kill();
    _circle->transform().setLocalScale(Vector3(0));
    _circleCanvasGroup->setAlpha(0);
    _hand->setAnchoredPosition(Vector2(0));
    _hand->transform().setLocalScale(Vector3(1));
}

Sequence TappingHand::StartStep() {
    KillTweens(this);
    return StartSequence(this).SetTag(this);
}

void TappingHand::FadeTo(float alpha) {
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    // The group is its own tag, so a new fade replaces the last one and leaves a running press
    // alone.
    KillTweens(group);
    TweenFade(this, group, alpha, kHandFadeSeconds).SetTag(group);
}

}  // namespace minnow
