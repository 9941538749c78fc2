#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Shakes the main camera on request.
class ImpulseSource final : public Component {
public:
    static void Describe(Fields<ImpulseSource>& fields);

    /// Shakes that overlap add up.
    void GenerateImpulse(float force = 1) const;

private:
    float _amplitude = 0.35f;  // world units
    float _duration = 0.45f;   // seconds of real time
};

}  // namespace engine
