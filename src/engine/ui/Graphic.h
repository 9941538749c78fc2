#pragma once

#include "engine/scene/Object.h"

namespace engine {

struct Brush;

/// Something that is painted in its object's rectangle. Children are painted over their parent, in order.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields) {
        fields.Data("color", &Graphic::_color);
        fields.Data("raycastTarget", &Graphic::_raycastTarget);
    }

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }
    /// Whether its rectangle catches touches, however transparent it is.
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool catches) { _raycastTarget = catches; }

    virtual void Paint(const Brush& brush, Rect rect) const = 0;
    /// Nothing unless its outline is a rounded rectangle.
    virtual std::optional<float> cornerRadius() const { return std::nullopt; }

private:
    Color _color;
    bool _raycastTarget = false;
};

}  // namespace engine
