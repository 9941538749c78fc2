#pragma once

#include <map>

#include "engine/content/DataObject.h"

namespace engine {

/// A set of named levels in decibels, which audio groups pass through. They last for the run.
class AudioMixer final : public DataObject {
public:
    /// At this level and below nothing is heard.
    static constexpr float kSilence = -80;

    static void Describe(Fields<AudioMixer>& fields);

    bool Exposes(std::string_view parameter) const { return _parameters.contains(parameter); }
    /// Both throw for a parameter that the mixer does not expose.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float decibels);

private:
    void Require(std::string_view parameter) const;

    std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace engine
