/*
 * Fades a looping warning sound in, keeps its volume in step with urgency, and fades it out before
 * stopping it. The fades for starting and stopping are held apart from those that follow health,
 * because OnStillLow must know which kind is running. All of them go through FadeTo, so one tween
 * at a time drives the volume.
 */
#include "gameplay/player/effects/LowHpSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

void LowHpSound::Describe(Fields<LowHpSound>& fields) {
    fields.Extends<LowHpEffect>();
    fields.Data("_source", &LowHpSound::_source);
    fields.Data("_fadeDuration", &LowHpSound::_fadeDuration).AtLeast(0);
    fields.Data("_volumeRange", &LowHpSound::_volumeRange);
}

void LowHpSound::OnStart() {
    _source->Play();
    _activationFade = FadeTo(volume());
}

void LowHpSound::OnStop() {
    // The source stops only once the fade is over, so the sound is not cut off. If health drops
    // again first, OnStart's FadeTo kills this fade.
    _activationFade = FadeTo(0).OnComplete([this] { _source->Stop(); });
}

void LowHpSound::OnStillLow() {
    // FadeTo would kill the fade-in, and frequent health changes would keep restarting it.
    if (!_activationFade.running()) {
        _volumeFade = FadeTo(volume());
    }
}

float LowHpSound::volume() const {
    // Sorting lets the range be entered either way round: {0.5, 0.3} at urgency 0.5 still gives
    // 0.4.
    const auto [quietest, loudest] = std::minmax(_volumeRange.x, _volumeRange.y);
    return Lerp(quietest, loudest, urgency());
}

Tween LowHpSound::FadeTo(float volume) {
    _volumeFade.Kill();
    _activationFade.Kill();
    return TweenProperty(this, *_source, &AudioSource::volume, &AudioSource::setVolume, volume,
                         _fadeDuration);
}

}  // namespace minnow
