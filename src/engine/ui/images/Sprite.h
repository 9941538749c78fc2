#pragma once

#include "engine/content/DataObject.h"
#include "engine/content/Fields.h"

namespace engine {

struct Brush;

/// What an image shows. Content names an SVG file ("sprites/heart"), or a data object of a derived class: a
/// `PanelSprite`, or a picture of models.
class Sprite : public DataObject {
public:
    /// Throws `ContentError` when there is none of that name, or it is broken.
    static Sprite& Load(const std::string& name);

    using DataObject::DataObject;

    /// The size it was made for; zero when any will do.
    virtual Vector2 size() const = 0;
    virtual void Paint(const Brush& brush, Rect rect) const = 0;
    /// Keeps a frame of that width from stretching, where that makes a difference.
    virtual void PaintSliced(const Brush& brush, Rect rect, float /*frame*/) const { Paint(brush, rect); }
    /// Nothing unless its outline is a rounded rectangle.
    virtual std::optional<float> cornerRadius() const { return std::nullopt; }
};

template <>
void Coding<Ref<Sprite>>::Read(const Reader& reader, Ref<Sprite>& ref);

}  // namespace engine
