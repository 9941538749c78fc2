#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/kit/GroundSensor.h"

namespace engine {

/// The legs of a `Controller`: drives the rigid body on its object and keeps it on the ground it has found.
class Mover final : public Component {
public:
    static void Describe(Fields<Mover>& fields);

    Rigidbody& rigidbody() const { return *GetComponent<Rigidbody>(); }
    /// Sets the body's velocity, plus what closes the gap to the ground within one step.
    void SetVelocity(Vector3 velocity);

    /// For a controller that walks to call at the start of each physics step. One that swims never does.
    void CheckForGround();
    void SetExtendSensorRange(bool extended) { _extendSensorRange = extended; }
    bool IsGrounded() const { return _ground.has_value(); }
    const std::optional<CastHit>& ground() const { return _ground; }

private:
    GroundSensor _sensor;

    bool _extendSensorRange = false;
    std::optional<CastHit> _ground;
};

}  // namespace engine
