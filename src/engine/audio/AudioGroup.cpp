/*
 * Combines the levels of a group's mixer parameters into one gain factor.
 */
#include "engine/audio/AudioGroup.h"

#include "engine/content/Fields.h"

namespace engine {

void AudioGroup::Fader::Describe(Fields<Fader>& fields) {
    fields.Data("mixer", &Fader::mixer);
    fields.Data("parameter", &Fader::parameter);
    // gain reads the level without a test of its own, and GetFloat throws for an unknown
    // parameter.
    fields.Check([](const Fader& fader) { return fader.mixer->Exposes(fader.parameter); },
                 "parameter must be one of the mixer's parameters");
}

void AudioGroup::Describe(Fields<AudioGroup>& fields) {
    fields.Data("faders", &AudioGroup::_faders);
    fields.Data("exclusive", &AudioGroup::_exclusive);
}

float AudioGroup::gain() const {
    float decibels = 0;
    for (const Fader& fader : _faders) {
        const float level = fader.mixer->GetFloat(fader.parameter);
        // Without this, -80 would still let 0.0001 through, and another fader above 0 could lift
        // it.
        if (level <= AudioMixer::kSilence) {
            return 0;
        }
        decibels += level;
    }
    // Adding decibels multiplies factors: -6 and -14 come to -20, which is a gain of 0.1.
    return std::pow(10.0f, decibels / 20);
}

}  // namespace engine
