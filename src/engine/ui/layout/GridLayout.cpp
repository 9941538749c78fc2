/*
 * Works out the corners of children centred in a grid that fills row by row from the top.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Extends<Layout>();
    fields.Data("columns", &GridLayout::_columns).AtLeast(1);
    fields.Data("cell", &GridLayout::_cell).Required();
    fields.Data("spacing", &GridLayout::_spacing);
}

std::vector<Vector2> GridLayout::Corners(Rect frame, const std::vector<Vector2>& sizes) const {
    const int count = static_cast<int>(sizes.size());
    // Rounds up: 5 children in 3 columns need (5 + 2) / 3 = 2 rows.
    const int rows = (count + _columns - 1) / _columns;
    const Vector2 pitch = _cell + _spacing;
    const Vector2 origin =
        frame.position + (frame.size - (Vector2(_columns, rows) * pitch - _spacing)) * alignment();
    std::vector<Vector2> corners;
    for (int i = 0; i < count; ++i) {
        // Since y points up, the first row gets the highest index: of 5 children in 3 columns,
        // child 0 is in cell (0, 1) and child 3 in (0, 0).
        const Vector2 cell(i % _columns, rows - 1 - i / _columns);
        corners.push_back(origin + cell * pitch + (_cell - sizes[i]) / 2.0f);
    }
    return corners;
}

}  // namespace engine
