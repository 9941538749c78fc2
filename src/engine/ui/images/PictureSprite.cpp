#include "engine/ui/images/PictureSprite.h"

#include <cmath>

#include "engine/graphics/Picture.h"
#include "engine/scene/Time.h"
#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

// A live picture is drawn anew each time it moves, which costs about as much as a small scene: a card's
// fishes hover slowly enough that half the frames of a 60 Hz screen show them as smoothly.
constexpr double kLiveRate = 30;  // poses a second of the clock

}  // namespace

Vector2 PictureSprite::size() const {
    return composed()->size;
}

void PictureSprite::Paint(const Brush& brush, Rect rect) const {
    const std::shared_ptr<Picture>& picture = composed();
    // Counted in steps of the clock, so that a frame that comes a little early still moves it on.
    if (const double now = Time::time(); std::floor(now * kLiveRate) != std::floor(_posedAt * kLiveRate)) {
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
