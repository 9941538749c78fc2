/*
 * Declares the audio registration call, needing only Registry's name, not its definition.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace engine
