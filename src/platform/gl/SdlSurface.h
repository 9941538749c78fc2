#pragma once

#include <memory>

struct SDL_Surface;
extern "C" void SDL_FreeSurface(SDL_Surface* surface);

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns the pixels that SDL hands out.
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace engine
