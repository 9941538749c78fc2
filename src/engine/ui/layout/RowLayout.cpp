/*
 * Places children one after another along one axis and aligns them singly across it. Corners needs
 * two passes, because the start of the row depends on its full length.
 */
#include "engine/ui/layout/RowLayout.h"

namespace engine {

void RowLayout::Describe(Fields<RowLayout>& fields) {
    fields.Extends<Layout>();
    fields.Data("spacing", &RowLayout::_spacing);
    fields.Data("vertical", &RowLayout::_vertical);
    fields.Data("spread", &RowLayout::_spread);
}

std::vector<Vector2> RowLayout::Corners(Rect frame, const std::vector<Vector2>& sizes) const {
    const int axis = _vertical ? 1 : 0;
    const auto stride = [&](Vector2 size) {
        return _spread ? frame.size[axis] / static_cast<float>(sizes.size()) : size[axis] + _spacing;
    };
    // Starting one gap short cancels the gap after the last child: sizes 10 and 20 with spacing 5
    // give -5 + 15 + 25 = 35.
    float length = _spread ? 0 : -_spacing;
    for (const Vector2& size : sizes) {
        length += stride(size);
    }
    const float start = frame.position[axis] + (frame.size[axis] - length) * alignment()[axis];
    std::vector<Vector2> corners;
    float used = 0;
    for (const Vector2& size : sizes) {
        Vector2& corner = corners.emplace_back(frame.position + (frame.size - size) * alignment());
        // y grows upwards, so a column is filled from its far end down to put the first child on
        // top.
        corner[axis] = start + (_vertical ? length - used - size.y : used);
        used += stride(size);
    }
    return corners;
}

}  // namespace engine
