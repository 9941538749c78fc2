#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Lines its children up from left to right, or from top to bottom.
class RowLayout final : public Layout {
public:
    static void Describe(Fields<RowLayout>& fields);

private:
    std::vector<Vector2> Corners(Rect frame, const std::vector<Vector2>& sizes) const override;

    float _spacing = 0;
    bool _vertical = false;
    bool _spread = false;  // each child starts an equal share of the frame, whatever its size
};

}  // namespace engine
