#pragma once

#include "core/Engine.h"
#include "engine/ui/images/Image.h"

namespace minnow {

/// Keeps an image and the copy that outlines it on the same sprite.
class OutlinedImage final : public Component {
public:
    static void Describe(Fields<OutlinedImage>& fields) {
        fields.Data("_image", &OutlinedImage::_image);
        fields.Data("_outline", &OutlinedImage::_outline);
    }

    Ref<Sprite> sprite() const { return _image->sprite(); }
    void setSprite(Ref<Sprite> sprite) {
        _image->setSprite(sprite);
        _outline->setSprite(sprite);
    }

private:
    Ref<Image> _image;
    Ref<Image> _outline;
};

}  // namespace minnow
