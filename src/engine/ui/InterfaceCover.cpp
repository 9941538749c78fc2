#include "engine/ui/InterfaceCover.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

// Below this opacity a cover is fading out, and the world beneath shows through.
constexpr float kSeeThrough = 0.5f;

}  // namespace

void InterfaceCover::Describe(Fields<InterfaceCover>& fields) {
    fields.Requires<RectTransform>();
}

std::vector<Rect> InterfaceCover::ScreenRects() {
    std::vector<Rect> rects;
    for (const Ref<InterfaceCover>& cover : enabled()) {
        if (const std::optional<Rect> rect = cover->screenRect()) {
            rects.push_back(*rect);
        }
    }
    return rects;
}

std::optional<Rect> InterfaceCover::screenRect() const {
    if (OpacityOf(transform()) < kSeeThrough) {
        return std::nullopt;
    }
    return Placement::Of(transform()).Around(RectOf(transform()));
}

}  // namespace engine
