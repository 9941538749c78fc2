#pragma once

#include "engine/host/UiDrawList.h"

namespace engine {

/// Adds quads to a draw list in the units of one rectangle, with everything that it inherits applied: place,
/// opacity, clip and effects. Copy it to change one of those for a few strokes.
struct Brush {
    UiDrawList& list;
    UiQuad blank;  // what each new quad starts from
    Color tint;

    /// The quad stays valid until the next one is added.
    UiQuad& Add(Rect rect, Color top, Color bottom) const {
        UiQuad& quad = list.quads.emplace_back(blank);
        quad.rect = rect;
        quad.top = top * tint;
        quad.bottom = bottom * tint;
        return quad;
    }

    UiQuad& Add(Rect rect, Color color = kWhite) const { return Add(rect, color, color); }

    Brush Moved(Vector2 offset) const {
        Brush moved = *this;
        moved.blank.toScreen[2] = blank.toScreen * Vector3(offset, 1);
        return moved;
    }

    /// Shows only what lies in `area` and in the crop so far.
    Brush Cropped(Rect area) const {
        Brush cropped = *this;
        cropped.blank.crop = blank.crop ? blank.crop->Overlap(area) : area;
        return cropped;
    }
};

}  // namespace engine
