#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/graphics/Visual.h"

namespace engine {

struct Decal;

/// A flat, see-through figure in its object's space that stays sharp at any size.
class VectorShape : public Visual {
public:
    static void Describe(Fields<VectorShape>& fields);

    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color; }

protected:
    /// Draws a decal whose corners are in the object's space.
    void Show(Viewer& viewer, Decal decal) const;

    Color _color;

private:
    int _sortingOrder = 0;  // higher lies over lower
    bool _onTop = false;    // seen through fishes and rocks
};

/// A shape whose stroke has a thickness and can be broken into dashes.
class StrokedShape : public VectorShape {
public:
    static void Describe(Fields<StrokedShape>& fields);

    float thickness() const { return _thickness; }
    void setThickness(float thickness) { _thickness = thickness; }
    float dashSpacing() const { return _dashSpacing; }
    void setDashSpacing(float spacing) { _dashSpacing = spacing; }
    float dashOffset() const { return _dashOffset; }
    void setDashOffset(float offset) { _dashOffset = offset; }

protected:
    Vector3 dashes() const { return {_dashCount, _dashSpacing, _dashOffset}; }

private:
    float _thickness = 0.1f;
    int _dashCount = 0;         // 0 for an unbroken stroke
    float _dashSpacing = 0.4f;  // the share of the stroke that is gap: 0 closes the gaps, 1 leaves nothing
    float _dashOffset = 0;      // 1 moves each dash to the place of the next
};

}  // namespace engine
