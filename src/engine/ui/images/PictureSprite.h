#pragma once

#include <memory>

#include "engine/ui/images/Sprite.h"

namespace engine {

struct Picture;

/// A sprite that the renderer draws from models. It is composed when first shown, so never without a screen.
class PictureSprite : public Sprite {
public:
    Vector2 size() const final;
    void Paint(const Brush& brush, Rect rect) const final;

    const std::shared_ptr<const Picture>& picture() const;

private:
    virtual std::shared_ptr<const Picture> Compose() const = 0;

    mutable std::shared_ptr<const Picture> _picture;
};

}  // namespace engine
