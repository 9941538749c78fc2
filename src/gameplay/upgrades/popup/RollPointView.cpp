/*
 * Shows and animates the icon of one reel slot. When a spin begins, the reel sets full blur
 * through ApplyMotionBlur and joins the tween from MotionBlurFadeTween, which drives the same
 * method from 1 down to 0. The blink is a separate sequence that uses a second image.
 */
#include "gameplay/upgrades/popup/RollPointView.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/images/Image.h"

namespace minnow {

void RollPoint::Describe(Fields<RollPoint>& fields) {
    fields.Extends<InjectableMono>();
    fields.Data("_image", &RollPoint::_image);
    fields.Data("_imageBlink", &RollPoint::_imageBlink);
    fields.Data("_maxMotionBlur", &RollPoint::_maxMotionBlur).AtLeast(0);
}

void RollPoint::Show(bool visible, Ref<Sprite> icon) {
    _image->setEnabled(visible);
    if (icon) {
        _image->setSprite(icon);
    }
}

void RollPoint::ApplyMotionBlur(float share) {
    if (std::optional<ImageMaterial> material = _image->material()) {
        material->blurStrength = Clamp01(share) * _maxMotionBlur;
        // The strength was changed on a local optional, so it takes effect through setMaterial.
        _image->setMaterial(material);
    }
}

Tween RollPoint::MotionBlurFadeTween(float duration) {
    if (!_image->material()) {
        // An empty tween, which Reel::Rotate joins without a check.
        return {};
    }
    return TweenFloat(this, 1, 0, duration, [this](float share) { ApplyMotionBlur(share); })
        .SetUnscaled(isIndependentUpdate());
}

void RollPoint::PlayBlinkEffect() {
    constexpr float kHalf = 0.1f;  // seconds
    // The overlay takes the icon of the moment, so a later change of sprite does not reach a blink
    // in progress.
    _imageBlink->setSprite(_image->sprite());
    _imageBlink->object().SetActive(true);
    StartSequence(this)
        .SetUnscaled(isIndependentUpdate())
        .Append(TweenScale(this, transform(), 1.25f, kHalf))
        .Join(TweenFade(this, *_imageBlink, 0.75f, kHalf))
        .Append(TweenScale(this, transform(), 1, kHalf))
        .Join(TweenFade(this, *_imageBlink, 0, kHalf))
        .OnComplete([this] { _imageBlink->object().SetActive(false); });
}

}  // namespace minnow
