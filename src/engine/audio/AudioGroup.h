#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

/// The way that a kind of sound takes to the loudspeaker: through mixer parameters in series, so that any
/// one of them can silence it and none undoes another.
class AudioGroup final : public DataObject {
public:
    static void Describe(Fields<AudioGroup>& fields);

    /// The factor that all of its faders come to.
    float gain() const;
    /// Whether only its newest sound is heard, as with music. The others fade out, and return after it.
    bool exclusive() const { return _exclusive; }

private:
    struct Fader {
        static void Describe(Fields<Fader>& fields);

        Ref<AudioMixer> mixer;
        std::string parameter;
    };

    std::vector<Fader> _faders;
    bool _exclusive = false;
};

}  // namespace engine
