/*
 * Plays a pooled particle effect and returns it to its pool after the duration of its longest
 * part. The parts and that duration are looked up once and kept for later uses.
 */
#include "services/effects/ColoredParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace minnow {

void ColoredParticle::Describe(Fields<ColoredParticle>& fields) {
    fields.Requires<ParticleSystem>();
}

void ColoredParticle::Activate(Color color) {
    // Set before playing. The colour stays on the parts, so a later `Activate()` without one plays
    // in it again.
    for (const Ref<ParticleSystem>& part : particles()) {
        part->setStartColor(color);
    }
    Activate();
}

void ColoredParticle::Activate() {
    particles().at(0)->Play();
    // The return from an earlier use would cut this one short.
    KillTweens(this);
    // The tag is what lets `KillTweens` find this call on the next use.
    DelayedCall(this, duration(), [this] { ReturnToPool(); }).SetUnscaled().SetTag(this);
}

float ColoredParticle::duration() {
    if (!_duration) {
        _duration = 0;
        for (const Ref<ParticleSystem>& part : particles()) {
            _duration = std::max(*_duration, part->duration());
        }
    }
    return *_duration;
}

const std::vector<Ref<ParticleSystem>>& ColoredParticle::particles() {
    if (_particlesCached.empty()) {
        _particlesCached = GetComponentsInChildren<ParticleSystem>();
    }
    return _particlesCached;
}

}  // namespace minnow
