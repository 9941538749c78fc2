#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace minnow {

/// Swells its target with every bounce, the more the faster they come, and eases it back.
class Bouncer final : public Component {
public:
    static void Describe(Fields<Bouncer>& fields);

    /// Bounces the linked bouncers too.
    void Bounce();

private:
    void OnFrame() override;
    Transform& target() const;

    Ref<Transform> _targetTransform;
    bool _rect = false;  // the target is `_rectTransform` instead
    Ref<RectTransform> _rectTransform;
    float _iterationScale = 0;  // added by each bounce
    float _maxScale = 0;        // the most that bounces add up to
    float _zoomOutSpeed = 0;    // the share of the way back covered in a second
    std::vector<Ref<Bouncer>> _linkedBouncer;
    Vector3 _startScale{1};

    float _additionalScale = 0;
    bool _bouncing = false;
};

}  // namespace minnow
