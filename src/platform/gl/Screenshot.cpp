/*
 * Copies the framebuffer's pixels into memory at construction, then serves single colours or
 * writes them all as a PNG without touching OpenGL again.
 */
#include "platform/gl/Screenshot.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/gl/SdlSurface.h"

namespace engine {

Screenshot::Screenshot(Vector2Int size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y) {
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
}

Color Screenshot::At(Vector2Int pixel) const {
    const Vector4 value = Vector4(_pixels.at(pixel.y * _size.x + pixel.x)) / 255.0f;
    return {value.r, value.g, value.b, value.a};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> topDown;
    // Walks the rows from the last to the first, since a PNG starts at the top; the narrower pixel
    // type drops alpha.
    for (auto rowEnd = _pixels.end(); rowEnd != _pixels.begin(); rowEnd -= _size.x) {
        topDown.insert(topDown.end(), rowEnd - _size.x, rowEnd);
    }
    // The surface only points at topDown, which must outlive it; a row is width times 3 bytes,
    // with no padding.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), _size.x, _size.y, 24,
                                                                _size.x * 3, SDL_PIXELFORMAT_RGB24));
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
