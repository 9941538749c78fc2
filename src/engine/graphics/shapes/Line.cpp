/*
 * Turns the stroke between two points into one decal, centred halfway and turned to run along it,
 * and hands that to Show.
 */
#include "engine/graphics/shapes/Line.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Decal.h"

namespace engine {
namespace {

constexpr float kLineEdgeRoom = 1 / 0.92f;  // decal.frag takes it back

}  // namespace

void Line::Describe(Fields<Line>& fields) {
    fields.Extends<StrokedShape>();
    fields.Data("start", &Line::_start);
    fields.Data("end", &Line::_end);
    fields.Data("roundEnds", &Line::_roundEnds);
    fields.Data("endColor", &Line::_endColor);
}

void Line::setColor(Color color) {
    _color = color;
    // Without an end colour, Draw falls back on _color for both ends.
    _endColor.reset();
}

void Line::Draw(Viewer& viewer) {
    // Equal ends would give LookRotation no direction, and zero thickness would divide by zero in
    // the shape below.
    if (thickness() <= 0 || _start == _end) {
        return;
    }
    const float halfWidth = thickness() / 2 * kLineEdgeRoom;
    // Round ends reach halfWidth past each point: at thickness 0.1 and length 1, 0.5 + 0.054 is
    // about 0.554.
    const float halfLength = glm::distance(_start, _end) / 2 + (_roundEnds ? halfWidth : 0);
    const Quaternion heading = LookRotation(_end - _start);
    Decal decal = Decal::Around(DecalKind::Line, (_start + _end) * 0.5f, heading * kRight * halfWidth,
                                heading * kForward * halfLength, _color);
    decal.colors[1] = decal.colors[2] = _endColor.value_or(_color);
    decal.shape = {halfLength / halfWidth, _roundEnds ? 1 : 0, 0};
    decal.dashes = dashes();
    Show(viewer, decal);
}

}  // namespace engine
