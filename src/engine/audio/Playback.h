#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class Voice;

/// What a source plays, and how.
struct PlaybackSettings {
    AudioClip clip;
    Ref<AudioGroup> group;
    float volume = 1;
    bool loop = false;
    float fadeIn = 0;   // seconds
    float fadeOut = 0;  // seconds
};

/// One playing of a clip, in real time. The world owns it, so it can ring or fade out after its source.
class Playback final : public Referable {
public:
    /// It is heard from the end of this frame, by when every mixer has been set.
    static Playback& Start(PlaybackSettings settings);

    explicit Playback(PlaybackSettings settings);
    ~Playback() override;

    bool isPlaying() const;
    bool loops() const { return _settings.loop; }
    void setVolume(float volume) { _settings.volume = volume; }
    /// Fades it out for good.
    void Stop() { _stopped = true; }

private:
    class System;

    void Advance(float seconds, bool covered);
    bool isOver() const;

    PlaybackSettings _settings;
    std::unique_ptr<Voice> _voice;  // none on a silent host
    float _elapsed = 0;             // seconds
    float _fade = 0;                // from 0, faded out, to 1
    bool _started = false;
    bool _stopped = false;
};

}  // namespace engine
