/*
 * Passes impulses on to the current rig, with force scaling the strength but not the duration.
 */
#include "engine/camera/ImpulseSource.h"

#include "engine/camera/CameraRig.h"
#include "engine/content/Fields.h"

namespace engine {

void ImpulseSource::Describe(Fields<ImpulseSource>& fields) {
    fields.Data("amplitude", &ImpulseSource::_amplitude).AtLeast(0);
    // The rig divides by this.
    fields.Data("duration", &ImpulseSource::_duration).Above(0);
}

void ImpulseSource::GenerateImpulse(float force) const {
    CameraRig::current().Shake(_amplitude * force, _duration);
}

}  // namespace engine
