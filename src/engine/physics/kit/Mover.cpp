/*
 * Folds the gap last measured by CheckForGround into the body's velocity, so a stale measurement
 * gives a wrong correction.
 */
#include "engine/physics/kit/Mover.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

void Mover::Describe(Fields<Mover>& fields) {
    fields.Data("sensor", &Mover::_sensor);
    fields.Requires<Rigidbody>();
    fields.Requires<Collider>();
}

void Mover::SetVelocity(Vector3 velocity) {
    const float gap = _ground ? _ground->distance : 0;
    // A negative gap lifts the body; without ground nothing is added.
    rigidbody().setVelocity(velocity - kUp * gap / Time::kPhysicsStep);
}

void Mover::CheckForGround() {
    _ground = _sensor.Sense(*GetComponent<Collider>(), _extendSensorRange);
}

}  // namespace engine
