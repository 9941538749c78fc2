#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Cuts everything beneath its object to the object's rectangle, for the eye and for touches. The cut stays
/// upright on the screen.
class RectMask final : public Component {
public:
    static void Describe(Fields<RectMask>& fields) {
        fields.Data("radius", &RectMask::_radius).AtLeast(0);
        fields.Data("inset", &RectMask::_inset);
    }

    float radius() const { return _radius; }
    float inset() const { return _inset; }

private:
    float _radius = 0;
    float _inset = 0;
};

}  // namespace engine
