/*
 * Starts and stops one playback of the source's clip and keeps a reference to it, so that a new
 * volume or a stop reaches the sound that is playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Playback.h"
#include "engine/scene/Object.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Data("clip", &AudioSource::_clip).NotEmpty();
    fields.Data("group", &AudioSource::_group).Optional();
    fields.Data("volume", &AudioSource::_volume).Between(0, 1);
    fields.Data("loop", &AudioSource::_loop);
    fields.Data("playOnEnable", &AudioSource::_playOnEnable);
    fields.Data("fadeIn", &AudioSource::_fadeIn).AtLeast(0);
    fields.Data("fadeOut", &AudioSource::_fadeOut).AtLeast(0);
    fields.Shorthand("clip");
}

void AudioSource::setVolume(float volume) {
    _volume = Clamp01(volume);
    if (_playback) {
        _playback->setVolume(_volume);
    }
}

bool AudioSource::isPlaying() const {
    return _playback && _playback->isPlaying();
}

void AudioSource::Play() {
    // Not `isActiveAndEnabled`: a neighbour's `OnEnable` may ask before this one has run.
    if (_clip.empty() || !enabled() || !object().activeInHierarchy()) {
        return;
    }
    // The next line overwrites the only reference held here, after which the old sound could no
    // longer be stopped from this source.
    Stop();
    _playback = Playback::Start({_clip, _group, _volume, _loop, _fadeIn, _fadeOut});
}

void AudioSource::Stop() {
    if (_playback) {
        _playback->Stop();
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Asks the playback and not _loop, which setLoop may have changed since the sound began.
    if (_playback && _playback->loops()) {
        Stop();
    }
}

}  // namespace engine
