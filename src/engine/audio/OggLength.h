#pragma once

#include <filesystem>

namespace engine {

/// How many seconds an Ogg Vorbis file plays, read from its pages alone, so that the game keeps the same
/// time with or without a sound device. Throws, naming the file, when it is missing, foreign or cut short.
float OggLength(const std::filesystem::path& file);

}  // namespace engine
