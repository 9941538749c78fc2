/*
 * Adds the audio types to the content registry in a single call.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioGroup, AudioMixer, AudioSettings, AudioSource>();
}

}  // namespace engine
