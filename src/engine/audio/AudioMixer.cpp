/*
 * Keeps the named decibel levels that content declares; code can read and change them but not add
 * new ones.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"

namespace engine {

void AudioMixer::Describe(Fields<AudioMixer>& fields) {
    fields.Data("parameters", &AudioMixer::_parameters);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    // Has to come first: for an unknown name find gives the end iterator, which must not be
    // dereferenced.
    Require(parameter);
    return _parameters.find(parameter)->second;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    Require(parameter);
    _parameters.find(parameter)->second = decibels;
}

void AudioMixer::Require(std::string_view parameter) const {
    if (!Exposes(parameter)) {
        throw std::out_of_range(fmt::format("The mixer {} has no parameter \"{}\"", assetName(), parameter));
    }
}

}  // namespace engine
