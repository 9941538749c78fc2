#include "engine/ui/images/PictureSprite.h"

#include "engine/graphics/Picture.h"
#include "engine/ui/paint/Brush.h"

namespace engine {

Vector2 PictureSprite::size() const {
    return picture()->size;
}

void PictureSprite::Paint(const Brush& brush, Rect rect) const {
    const UiQuad::Model model{picture()};
    brush.Add(rect).fill = model;
}

const SharedPicture& PictureSprite::picture() const {
    if (!_picture) {
        _picture = Compose();
    }
    return _picture;
}

}  // namespace engine
