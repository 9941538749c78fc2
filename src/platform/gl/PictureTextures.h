#pragma once

#include <optional>

#include "engine/graphics/Picture.h"
#include "platform/gl/GpuCopies.h"
#include "platform/gl/RenderTarget.h"

namespace engine {

class WorldPainter;

/// Draws pictures to textures when they are asked for, and keeps those that have not changed.
class PictureTextures {
public:
    /// `multisampleLive` smooths the pictures that keep changing too; stills are always smoothed.
    PictureTextures(WorldPainter& painter, bool multisampleLive);

    /// The picture's texture: premultiplied, with its first row at the bottom. Call it at any point of
    /// painting the interface: the framebuffer, program, vertices and texture in use stay as they are.
    unsigned Texture(const SharedPicture& picture);

    void DropUnused() { _drawings.DropUnused(); }

private:
    struct Drawing {
        std::optional<RenderTarget> target;
        int revision = 0;
    };

    void Draw(const Picture& picture, Drawing& drawing);

    WorldPainter& _painter;
    bool _multisampleLive;
    GpuCopies<Picture, Drawing> _drawings;
};

}  // namespace engine
