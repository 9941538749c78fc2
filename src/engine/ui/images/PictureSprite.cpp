#include "engine/ui/images/PictureSprite.h"

#include "engine/graphics/Picture.h"
#include "engine/scene/Time.h"
#include "engine/ui/paint/Brush.h"

namespace engine {

Vector2 PictureSprite::size() const {
    return composed()->size;
}

void PictureSprite::Paint(const Brush& brush, Rect rect) const {
    const std::shared_ptr<Picture>& picture = composed();
    if (const double now = Time::time(); now != _posedAt) {
        _posedAt = now;
        if (Animate(*picture, static_cast<float>(now))) {
            ++picture->revision;
        }
    }
    const UiQuad::Model model{picture};
    brush.Add(rect).fill = model;
}

std::shared_ptr<const Picture> PictureSprite::picture() const {
    return composed();
}

const std::shared_ptr<Picture>& PictureSprite::composed() const {
    if (!_picture) {
        _picture = Compose();
    }
    return _picture;
}

}  // namespace engine
