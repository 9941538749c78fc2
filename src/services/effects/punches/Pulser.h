#pragma once

#include "services/effects/punches/MultiTargetPunch.h"

namespace minnow {

/// Grows its targets a little with every punch, up to a limit, and lets them sink back to scale 1.
class Pulser final : public MultiTargetPunch {
public:
    static void Describe(Fields<Pulser>& fields);

    void Punch() override { setScale(_currentScale + _zoomDelta); }
    float scale() const { return _currentScale; }
    /// Kept between 1 and the limit.
    void setScale(float scale);

private:
    void OnFrame() override;

    float _zoomDelta = 0;     // for each punch
    float _zoomOutSpeed = 0;  // a second
    float _maxScale = 1;
    bool _customAxis = false;
    Vector3 _scaleAxis;  // with `_customAxis`, an axis marked 0 keeps its scale

    float _currentScale = 1;
};

}  // namespace minnow
