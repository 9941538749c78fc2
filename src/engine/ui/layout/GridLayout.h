#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Centres its children in equal cells, in reading order.
class GridLayout final : public Layout {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    std::vector<Vector2> Corners(Rect frame, const std::vector<Vector2>& sizes) const override;

    int _columns = 0;
    Vector2 _cell;
    Vector2 _spacing;
};

}  // namespace engine
