#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/images/ImageMaterial.h"
#include "engine/ui/images/Sprite.h"

namespace engine {

/// Shows a sprite in its colour, or without one a plain rectangle; all of it, or a share.
class Image : public Graphic {
public:
    /// Which way a partly filled image grows.
    enum class Fill { Right, Left, Up, Down, Clockwise };

    static void Describe(Fields<Image>& fields);

    Ref<Sprite> sprite() const { return _sprite; }
    void setSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float share) { _fillAmount = share > 0 ? std::min(share, 1.0f) : 0; }
    const std::optional<ImageMaterial>& material() const { return _material; }
    void setMaterial(std::optional<ImageMaterial> material) { _material = material; }

    void Paint(const Brush& brush, Rect rect) const final;
    std::optional<float> cornerRadius() const override;

protected:
    /// Paints it without a sprite. `filled` is the part of `rect` that the brush lets through.
    virtual void PaintShape(const Brush& brush, Rect rect, Rect filled, Color color) const;

private:
    Rect FilledPart(Rect rect) const;
    void PaintOnce(Brush brush, Rect rect, Color color) const;

    Ref<Sprite> _sprite;
    std::optional<ImageMaterial> _material;
    float _radius = 0;
    float _slice = 0;  // the width of a frame that does not stretch
    float _fillAmount = 1;
    Fill _fill = Fill::Right;
    bool _preserveAspect = false;
};

}  // namespace engine
