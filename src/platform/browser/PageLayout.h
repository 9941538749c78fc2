#pragma once

#include "engine/host/Host.h"

namespace engine {

/// Where the page shows the game: the canvas in CSS pixels, counted from the top left as the page counts,
/// and how many of the display's pixels make one of them.
struct PageLayout {
    Vector2 cssSize{1, 1};
    float pixelRatio = 1;
    // What the notch and the rounded corners cover, in CSS pixels: env(safe-area-inset-*).
    float insetLeft = 0;
    float insetRight = 0;
    float insetTop = 0;
    float insetBottom = 0;

    /// Of the canvas's drawing buffer. At least 1 by 1.
    Vector2Int canvasSize() const;
    /// The canvas as the engine sees it, with the insets as its safe area.
    Screen screen() const;
    /// A point of the page, in pixels of the canvas from its bottom left.
    Vector2 PixelAt(Vector2 cssPoint) const;
};

}  // namespace engine
