/*
 * Turns SVG drawings into premultiplied bitmaps and keeps a cell for each name and rounded size.
 * Find rounds the wanted size through SideFor, and calls Rasterise and the atlas only for a size
 * it has not met. A failure is kept as well, as a cell without a texture.
 */
#include "platform/ui/SpriteAtlas.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "platform/gl/SdlSurface.h"

namespace engine {
namespace {

constexpr float kSmallestSide = 16;  // pixels
// Just below 2 to the power 10.5, so rounding up ends at 1448, which fits a page with its border;
// the next step, 2048, would not.
constexpr float kLargestSide = 1448;

/// Sizes come in steps of √2: close enough to stay sharp, and few enough for a sprite that is zooming.
int SideFor(const Artwork& artwork, Vector2 pixels) {
    const Vector2 zoom = pixels / artwork.size;
    const float wanted = std::max(zoom.x, zoom.y) * std::max(artwork.size.x, artwork.size.y);
    // A wanted side of 100 gives 2 * log2(100) = 13.3, rounded up to 14, so a side of 128.
    const float step = std::ceil(2 * std::log2(std::clamp(wanted, kSmallestSide, kLargestSide)));
    return static_cast<int>(std::exp2(step / 2));
}

Bitmap Rasterise(const Artwork& artwork, int side) {
    SDL_RWops* source = SDL_RWFromConstMem(artwork.svg.data(), static_cast<int>(artwork.svg.size()));
    const SdlSurface surface(source ? IMG_LoadSizedSVG_RW(source, side, side) : nullptr);
    if (source) {
        SDL_RWclose(source);
    }
    if (!surface) {
        return {};
    }
    Bitmap bitmap{{surface->w, surface->h}, {}};
    bitmap.bytes.resize(4 * surface->w * surface->h);
    std::uint8_t* to = bitmap.bytes.data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51.
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            }
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace

Atlas::Cell SpriteAtlas::Find(const Artwork& artwork, Vector2 pixels) {
    std::map<int, Atlas::Cell>& sizes = _cells[artwork.name];
    // Once the smallest size known has failed, the drawing is neither tried nor logged again.
    if (!sizes.empty() && !sizes.begin()->second.texture) {
        return {};
    }
    const auto [entry, isNew] = sizes.try_emplace(SideFor(artwork, pixels));
    if (isNew) {
        if (const Bitmap bitmap = Rasterise(artwork, entry->first); !bitmap.bytes.empty()) {
            entry->second = _atlas.Add(bitmap);
        } else {
            LogError("{}: cannot draw the sprite: {}", artwork.name, IMG_GetError());
        }
    }
    return entry->second;
}

}  // namespace engine
