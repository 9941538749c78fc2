/*
 * Paints a sprite or a plain shape, whole or partly filled. Paint settles the rectangle, the tint
 * and the smear, then calls PaintOnce for each copy, which puts the fill on the brush before the
 * sprite or PaintShape draws.
 */
#include "engine/ui/images/Image.h"

#include "engine/ui/paint/Brush.h"

namespace engine {
namespace {

constexpr int kSmearCopies = 7;

Rect LargestInside(Rect rect, Vector2 shape) {
    if (shape.x <= 0 || shape.y <= 0) {
        return rect;
    }
    // A 50 by 50 shape in a 200 by 100 rectangle is scaled by min(4, 2) to 100 by 100 and centred.
    const Vector2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.center() - size / 2.0f, size};
}

}  // namespace

EnumNames<Image::Fill> NamesOf(Image::Fill) {
    using enum Image::Fill;
    return {{"right", Right}, {"left", Left}, {"up", Up}, {"down", Down}, {"clockwise", Clockwise}};
}

void Image::Describe(Fields<Image>& fields) {
    fields.Extends<Graphic>();
    fields.Data("sprite", &Image::_sprite).Optional();
    fields.Data("material", &Image::_material);
    fields.Data("radius", &Image::_radius).AtLeast(0);
    fields.Data("slice", &Image::_slice).AtLeast(0);
    fields.Data("fillAmount", &Image::_fillAmount).Between(0, 1);
    fields.Data("fill", &Image::_fill);
    fields.Data("preserveAspect", &Image::_preserveAspect);
    fields.Shorthand("sprite");
}

std::optional<float> Image::cornerRadius() const {
    return _sprite && _radius == 0 ? _sprite->cornerRadius() : _radius;
}

void Image::Paint(const Brush& brush, Rect rect) const {
    if (_fillAmount == 0) {
        return;
    }
    const Rect shown = _sprite && _preserveAspect ? LargestInside(rect, _sprite->size()) : rect;
    const Color tint = _material ? color() * _material->color : color();
    const float smear = _material ? _material->blurStrength * shown.size.y : 0;
    if (smear < 1) {
        PaintOnce(brush, shown, tint);
        return;
    }
    // The copies thin out towards the ends of the smear.
    for (int copy = kSmearCopies - 1; copy >= 0; --copy) {
        const int step = (copy + 1) / 2;
        const float offset = smear * static_cast<float>(copy % 2 ? step : -step) / (kSmearCopies - 1);
        PaintOnce(brush.Moved({0, offset}), shown,
                  tint.WithAlpha(tint.a * 0.55f / static_cast<float>(step + 1)));
    }
}

void Image::PaintOnce(Brush brush, Rect rect, Color color) const {
    const Rect filled = FilledPart(rect);
    // A clockwise fill is a sweep, the others a crop to the filled part. A full image sets
    // neither.
    if (_fillAmount < 1 && _fill == Fill::Clockwise) {
        brush.blank.sweep = _fillAmount;
    } else if (_fillAmount < 1) {
        brush.blank.crop = filled;
    }
    if (!_sprite) {
        PaintShape(brush, rect, filled, color);
        return;
    }
    brush.tint = brush.tint * color;
    if (_slice > 0) {
        _sprite->PaintSliced(brush, rect, _slice);
    } else {
        brush.blank.radius = _radius;
        _sprite->Paint(brush, rect);
    }
}

// The filled part goes unused here because the brush already crops or sweeps.
void Image::PaintShape(const Brush& brush, Rect rect, Rect, Color color) const {
    brush.Add(rect, color).radius = _radius;
}

Rect Image::FilledPart(Rect rect) const {
    if (_fill == Fill::Clockwise) {
        return rect;
    }
    Rect part = rect;
    // The comparison serves as the axis: 0 is the width, 1 the height.
    part.size[_fill == Fill::Up || _fill == Fill::Down] *= _fillAmount;
    if (_fill == Fill::Left || _fill == Fill::Down) {
        // Left and Down grow from the far edge: a quarter of a width of 100 starts at 75.
        part.position = rect.max() - part.size;
    }
    return part;
}

}  // namespace engine
