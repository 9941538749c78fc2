/*
 * Shows a disc, a ring or an arc as a single decal, a little larger than the shape. The inner
 * colour follows the outer one until it is set apart, and setColor joins them again.
 */
#include "engine/graphics/shapes/Disc.h"

#include "engine/content/Fields.h"
#include "engine/graphics/Decal.h"

namespace engine {
namespace {

constexpr float kDiscEdgeRoom = 1.04f;  // decal.frag takes it back

}  // namespace

void Disc::Describe(Fields<Disc>& fields) {
    fields.Extends<StrokedShape>();
    fields.Data("radius", &Disc::_radius).AtLeast(0);
    fields.Data("ring", &Disc::_ring);
    fields.Data("startAngle", &Disc::_startAngle);
    fields.Data("endAngle", &Disc::_endAngle);
    fields.Data("innerColor", &Disc::_innerColor);
}

void Disc::setColor(Color color) {
    _color = color;
    _innerColor.reset();
}

void Disc::setOuterColor(Color color) {
    // Pins the inner colour first, since an unset one would change along with the outer.
    _innerColor = innerColor();
    _color = color;
}

void Disc::Draw(Viewer& viewer) {
    // A ring of radius 2 and thickness 0.5 spans 1.75 to 2.25. A stroke thicker than twice the
    // radius leaves no hole.
    const float outer = _ring ? _radius + thickness() / 2 : _radius;
    const float inner = _ring ? std::max(_radius - thickness() / 2, 0.0f) : 0;
    // Past this check outer is above 0, which the division below needs.
    if (outer <= inner || _startAngle == _endAngle) {
        return;
    }
    const float reach = outer * kDiscEdgeRoom;
    Decal decal = Decal::Around(DecalKind::Disc, {}, kForward * reach, kRight * reach, _color);
    decal.innerColor = innerColor();
    // The angles may come in either order: a start of 3 and an end of 1 give an arc from 1 that
    // sweeps 2.
    decal.shape = {inner / outer, std::min(_startAngle, _endAngle), std::abs(_endAngle - _startAngle)};
    decal.dashes = dashes();
    Show(viewer, decal);
}

}  // namespace engine
