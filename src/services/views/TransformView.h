#pragma once

#include "services/views/IView.h"

namespace minnow {

/// What the views that turn or scale a transform share: the target and the timing.
class TransformView : public IView {
public:
    static void Describe(Fields<TransformView>& fields);

    Tween Show() final {
        return StartShow(target(), _duration).SetEase(_ease).SetDelay(_useDelay ? _showDelay : 0);
    }
    Tween Hide() final {
        return StartHide(target(), _duration).SetEase(_ease).SetDelay(_useDelay ? _hideDelay : 0);
    }

protected:
    /// Whether content gives the two poses.
    bool customAxis() const { return _customAxis; }

private:
    Transform& target() const { return _targetCurrentTransform ? transform() : *_target; }

    virtual Tween StartShow(Transform& target, float duration) = 0;
    virtual Tween StartHide(Transform& target, float duration) = 0;

    bool _targetCurrentTransform = false;  // its own transform, in place of `_target`
    Ref<Transform> _target;
    float _duration = 0;  // seconds
    Ease _ease = kDefaultEase;
    bool _customAxis = false;
    bool _useDelay = false;
    float _showDelay = 0;  // seconds
    float _hideDelay = 0;  // seconds
};

}  // namespace minnow
