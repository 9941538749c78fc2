#pragma once

#include <memory>

#include "engine/content/EnumNames.h"

namespace engine {

class Curve;

/// The standard ways to speed up and slow down.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

EnumNames<Ease> NamesOf(Ease);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How much of the way is done at `time`, from 0 to 1. Back and elastic eases overshoot in between.
float Evaluate(Ease ease, float time);

/// A standard ease or a drawn curve, whichever a tween is given.
class Easing {
public:
    Easing(Ease ease = kDefaultEase) : _ease(ease) {}
    /// Keeps a copy of the curve, which is read from time 0 to time 1.
    Easing(const Curve& curve);

    float operator()(float time) const;

private:
    Ease _ease = kDefaultEase;
    std::shared_ptr<const Curve> _curve;
};

}  // namespace engine
