#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioGroup;
class Playback;

/// Plays one clip, in real time and equally loud from anywhere. When the source is switched off or destroyed
/// a loop stops, but a single sound rings out: a fish's last cry outlives the fish.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AudioClip& clip() const { return _clip; }
    float volume() const { return _volume; }
    /// From 0 to 1. It takes hold of a sound that is playing, so a tween of it is a fade.
    void setVolume(float volume);
    bool loop() const { return _loop; }
    /// For the next `Play`.
    void setLoop(bool loop) { _loop = loop; }
    bool isPlaying() const;

    /// Starts the clip, or starts it over. A source that is switched off stays silent.
    void Play();
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioClip _clip;
    Ref<AudioGroup> _group;  // when empty, the default group of the audio settings
    float _volume = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    float _fadeIn = 0;   // seconds, after `Play`
    float _fadeOut = 0;  // seconds, after `Stop`

    Ref<Playback> _playback;
};

}  // namespace engine
