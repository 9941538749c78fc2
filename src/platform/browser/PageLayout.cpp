/*
 * Turns the page's CSS measurements into pixels of the drawing buffer. The safe area and the
 * points both scale by the rounded canvas size, so they agree with the buffer.
 */
#include "platform/browser/PageLayout.h"

namespace engine {
namespace {

// NaN and infinity become `least` too, which std::max alone would not ensure.
float FiniteAtLeast(float value, float least) {
    return std::isfinite(value) ? std::max(value, least) : least;
}

}  // namespace

Vector2Int PageLayout::canvasSize() const {
    return glm::max(Vector2Int(glm::round(cssSize * FiniteAtLeast(pixelRatio, 0))), 1);
}

Screen PageLayout::screen() const {
    const Vector2Int size = canvasSize();
    // Not simply pixelRatio: 101 CSS pixels at 1.25 round to 126, so each is 126 / 101.
    const Vector2 perCssPixel = Vector2(size) / glm::max(cssSize, 1.0f);
    const Vector2 lowerLeft = Vector2(FiniteAtLeast(insetLeft, 0), FiniteAtLeast(insetBottom, 0));
    const Vector2 upperRight = Vector2(FiniteAtLeast(insetRight, 0), FiniteAtLeast(insetTop, 0));
    // Insets wider than the page leave a safe area without size, never one turned inside out.
    const Vector2 min = glm::min(lowerLeft * perCssPixel, Vector2(size));
    const Vector2 max = glm::max(Vector2(size) - upperRight * perCssPixel, min);
    return {.size = size, .safeArea = {glm::round(min), glm::round(max - min)}};
}

Vector2 PageLayout::PixelAt(Vector2 cssPoint) const {
    const Vector2 share = cssPoint / glm::max(cssSize, 1.0f);
    // The page's y grows downwards, so its top, 0, becomes the canvas's full height.
    return Vector2(share.x, 1 - share.y) * Vector2(canvasSize());
}

}  // namespace engine
