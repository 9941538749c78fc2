#pragma once

#include <memory>

#include "engine/ui/images/Sprite.h"

namespace engine {

struct Picture;

/// A sprite that the renderer draws from models. It is composed when first shown, so never without a screen.
/// A live one moves on when it is painted at a new moment of the game's clock, up to 30 times a second.
class PictureSprite : public Sprite {
public:
    Vector2 size() const final;
    void Paint(const Brush& brush, Rect rect) const final;

    std::shared_ptr<const Picture> picture() const;

private:
    virtual std::shared_ptr<Picture> Compose() const = 0;
    /// Poses the picture for `seconds` of the clock, and answers whether anything moved. A still leaves it.
    virtual bool Animate(Picture& /*picture*/, float /*seconds*/) const { return false; }

    const std::shared_ptr<Picture>& composed() const;

    mutable std::shared_ptr<Picture> _picture;
    mutable double _posedAt = -1;  // seconds of the clock
};

}  // namespace engine
