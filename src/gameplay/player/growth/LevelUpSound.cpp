/*
 * Plays an audio source whenever the level module in the same container announces a new level,
 * while this component is enabled.
 */
#include "gameplay/player/growth/LevelUpSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "gameplay/player/growth/PlayerLevelModule.h"

namespace minnow {

void LevelUpSound::Describe(Fields<LevelUpSound>& fields) {
    fields.Data("_source", &LevelUpSound::_source);
}

void LevelUpSound::OnEnable() {
    modules().GetModule<PlayerLevelModule>()->onLevelUp.WhileEnabled(this, [this] { _source->Play(); });
}

}  // namespace minnow
