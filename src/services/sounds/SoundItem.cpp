/*
 * Plays one audio source and tells how long its clip lasts; without a source it does nothing and
 * lasts 0 seconds, so a SoundPool takes it back after its additional delay alone.
 */
#include "services/sounds/SoundItem.h"

#include "engine/audio/AudioSource.h"

namespace minnow {

void SoundItem::Describe(Fields<SoundItem>& fields) {
    fields.Data("_audio", &SoundItem::_audio).Optional();
}

float SoundItem::duration() const {
    return _audio ? _audio->clip().length() : 0;
}

void SoundItem::Play() {
    if (_audio) {
        _audio->Play();
    }
}

}  // namespace minnow
