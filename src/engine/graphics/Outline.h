#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// While enabled, gives every mesh on its object and beneath it this outline in place of its own ink.
class Outline final : public Component {
public:
    static void Describe(Fields<Outline>& fields);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float width() const { return _width; }

private:
    Color _color;
    float _width = 8;  // design pixels
};

}  // namespace engine
