#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Gradient.h"
#include "engine/graphics/Visual.h"

namespace engine {

/// A level ribbon along the way its object has come, which narrows and fades with age.
class TrailRenderer final : public Visual {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    float widthMultiplier() const { return _widthMultiplier; }
    void setWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    void Clear() { _points.clear(); }

    void Draw(Viewer& viewer) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    /// The ribbon's cross-section at one point.
    struct Rib {
        Vector3 left;
        Vector3 right;
        Color color;
    };

    void OnDisable() override;
    void Extend();
    Rib RibAt(std::size_t index) const;

    float _lifetime = 0.5f;  // seconds of game time
    float _width = 0.5f;     // at the head, in world units whatever the object's scale
    float _widthMultiplier = 1;
    Gradient _color;  // from head to tail

    std::vector<Point> _points;  // oldest first; the last follows the object
};

}  // namespace engine
