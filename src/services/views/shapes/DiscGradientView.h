/*
 * Declares a view that colours the two edges of a disc independently, each with a switch, a
 * gradient and an optional second gradient for hiding.
 */
#pragma once

#include "engine/content/Gradient.h"
#include "services/views/IView.h"

namespace engine {
class Disc;
}

namespace minnow {

/// Runs a disc's inner and outer colours through gradients: forwards to show, backwards to hide.
class DiscGradientView final : public IView {
public:
    static void Describe(Fields<DiscGradientView>& fields);

    // The separate hide gradient counts only while the inner side is animated at all.
    bool IsDifferentInnerHideGradient() const { return _changeInner && _differentInnerHideGradient; }
    bool IsDifferentOuterHideGradient() const { return _changeOuter && _differentOuterHideGradient; }

    Tween Show() override;
    Tween Hide() override;

private:
    void Paint(const Gradient& inner, const Gradient& outer, float progress) const;

    Ref<Disc> _shape;
    float _showDuration = 0;  // seconds
    float _hideDuration = 0;  // seconds
    bool _changeInner = false;
    Gradient _inner;
    bool _differentInnerHideGradient = false;
    // Read from 1 down to 0, like _inner when it serves for the hide.
    Gradient _innerHide;
    bool _changeOuter = false;
    Gradient _outer;
    bool _differentOuterHideGradient = false;
    Gradient _outerHide;
};

}  // namespace minnow
