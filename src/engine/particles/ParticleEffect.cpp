/*
 * Ties the names in effect data to the fields of ParticleEffect and sets the limits that the
 * particle code relies on. Limits on one field stand beside it, and rules that join several fields
 * follow as checks with a message.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/content/Fields.h"

namespace engine {

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    // The duration is the interval between bursts, which ParticleSystem divides by, so it must
    // stay above zero.
    fields.Data("duration", &ParticleEffect::duration).AtLeast(0.01);
    fields.Data("loop", &ParticleEffect::loop);
    fields.Data("prewarm", &ParticleEffect::prewarm);
    fields.Data("burst", &ParticleEffect::burst).Between(0, 1000);
    fields.Data("rate", &ParticleEffect::rate).Between(0, 1000);
    fields.Data("lifetime", &ParticleEffect::lifetime);
    fields.Data("space", &ParticleEffect::space);
    fields.Data("area", &ParticleEffect::area);
    fields.Data("radius", &ParticleEffect::radius).AtLeast(0);
    fields.Data("speed", &ParticleEffect::speed);
    fields.Data("spread", &ParticleEffect::spread);
    fields.Data("velocity", &ParticleEffect::velocity);
    fields.Data("drag", &ParticleEffect::drag).AtLeast(0);
    fields.Data("rise", &ParticleEffect::rise);
    fields.Data("wobble", &ParticleEffect::wobble).AtLeast(0);
    fields.Data("look", &ParticleEffect::look);
    fields.Data("level", &ParticleEffect::level);
    fields.Data("size", &ParticleEffect::size);
    // The spin is drawn between minus and plus this value, so a sign would mean nothing.
    fields.Data("spin", &ParticleEffect::spin).AtLeast(0);
    fields.Data("sizeOverLife", &ParticleEffect::sizeOverLife);
    fields.Data("colorOverLife", &ParticleEffect::colorOverLife);

    // The defaults give neither, so the data has to set at least one.
    fields.Check([](const ParticleEffect& effect) { return effect.burst > 0 || effect.rate > 0; },
                 "nothing is ever born: give a burst or a rate");
    // A particle's age is divided by its lifetime to read the curves, so zero is ruled out.
    fields.Check(
        [](const ParticleEffect& effect) {
            return 0 < effect.lifetime.x && effect.lifetime.x <= effect.lifetime.y;
        },
        "lifetime must be [least, most], both above 0");
    // The area's width and depth make the tile that ParticleSystem repeats and divides by. Height
    // is not repeated, so it may be 0.
    fields.Check(
        [](const ParticleEffect& effect) {
            return effect.space != ParticleSpace::View || (effect.area.x > 0 && effect.area.z > 0);
        },
        "space View needs an area with width and depth");
}

}  // namespace engine
