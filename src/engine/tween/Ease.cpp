#include "engine/tween/Ease.h"

#include "engine/base/Math.h"
#include "engine/content/Curve.h"

namespace engine {
namespace {

// In the order of `Ease`, where each family has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

/// A ball dropped at time 0 that comes to rest at time 1, each hop a quarter as high as the last.
float Drop(float time) {
    const float fall = time * 2.75f;  // in units of the time that the first fall takes
    const auto hop = [fall](float top, float halfWidth) {
        return 1 - halfWidth * halfWidth + (fall - top) * (fall - top);
    };
    return fall < 1      ? hop(0, 1)
           : fall < 2    ? hop(1.5f, 0.5f)
           : fall < 2.5f ? hop(2.25f, 0.25f)
                         : hop(2.625f, 0.125f);
}

/// `doubled` is for the in-out forms, which draw the curve at half size and so need a wider swing.
float EaseIn(Family family, float time, bool doubled = false) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(time * kPi / 2);
        case Family::Quad: return time * time;
        case Family::Cubic: return time * time * time;
        case Family::Quart: return time * time * time * time;
        case Family::Quint: return time * time * time * time * time;
        case Family::Expo: return std::exp2(10 * (time - 1));
        case Family::Circ: return 1 - std::sqrt(1 - time * time);
        case Family::Elastic: {
            const float period = doubled ? 0.45f : 0.3f;
            return std::exp2(10 * (time - 1)) * std::cos((time - 1) * 2 * kPi / period);
        }
        case Family::Back: {
            const float pull = doubled ? 2.59491f : 1.70158f;  // either overshoots by a tenth
            return time * time * ((pull + 1) * time - pull);
        }
        case Family::Bounce: return 1 - Drop(1 - time);
    }
    return time;
}

}  // namespace

EnumNames<Ease> NamesOf(Ease) {
    using enum Ease;
    // clang-format off
    return {
        {"Linear", Linear},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
        {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
        {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
        {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
    };
    // clang-format on
}

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return Clamp01(time);
    }
    const int number = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(number / kFormCount);
    switch (static_cast<Form>(number % kFormCount)) {
        case Form::In: return EaseIn(family, time);
        case Form::Out: return 1 - EaseIn(family, 1 - time);
        case Form::InOut: break;
    }
    return time < 0.5f ? EaseIn(family, 2 * time, true) / 2 : 1 - EaseIn(family, 2 - 2 * time, true) / 2;
}

Easing::Easing(const Curve& curve) : _curve(std::make_shared<Curve>(curve)) {}

float Easing::operator()(float time) const {
    return _curve ? _curve->Evaluate(time) : Evaluate(_ease, time);
}

}  // namespace engine
