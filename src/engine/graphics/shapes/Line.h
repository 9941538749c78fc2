#pragma once

#include <optional>

#include "engine/graphics/shapes/VectorShape.h"

namespace engine {

/// A straight, level stroke between two points of its object's space, shading from start to end.
class Line final : public StrokedShape {
public:
    static void Describe(Fields<Line>& fields);

    Vector3 start() const { return _start; }
    Vector3 end() const { return _end; }
    /// Sets the colour of the whole line.
    void setColor(Color color) override;

    void Draw(Viewer& viewer) override;

private:
    Vector3 _start;
    Vector3 _end{0, 0, 1};
    bool _roundEnds = true;
    std::optional<Color> _endColor;
};

}  // namespace engine
