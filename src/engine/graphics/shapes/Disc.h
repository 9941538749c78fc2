#pragma once

#include <optional>

#include "engine/graphics/shapes/VectorShape.h"

namespace engine {

/// A disc or a ring, whole or an arc of it, lying level round its object and shading from inside to outside.
class Disc final : public StrokedShape {
public:
    static void Describe(Fields<Disc>& fields);

    float radius() const { return _radius; }
    void setRadius(float radius) { _radius = radius; }
    float startAngle() const { return _startAngle; }
    float endAngle() const { return _endAngle; }
    void setEndAngle(float radians) { _endAngle = radians; }

    /// Sets the inner and the outer colour alike.
    void setColor(Color color) override;
    Color innerColor() const { return _innerColor.value_or(_color); }
    void setInnerColor(Color color) { _innerColor = color; }
    Color outerColor() const { return _color; }
    void setOuterColor(Color color);

    void Draw(Viewer& viewer) override;

private:
    float _radius = 1;  // of a ring, to the middle of its stroke
    bool _ring = false;
    float _startAngle = 0;  // radians, clockwise from forward as seen from above
    float _endAngle = 2 * kPi;
    std::optional<Color> _innerColor;
};

}  // namespace engine
