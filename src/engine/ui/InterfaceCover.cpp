#include "engine/ui/InterfaceCover.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SightFader.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

// Below this opacity a cover is fading out, and the world beneath shows through.
constexpr float kSeeThrough = 0.5f;

/// How opaque the groups on a cover and above it draw it, leaving out those by which it gives way to what
/// lies behind: a bar that grows faint over a fish for a moment goes on framing the play and keeping badges
/// off.
float SteadyOpacityOf(const Transform& transform) {
    float opacity = 1;
    for (const Transform* at = &transform; at; at = at->parent().get()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !at->GetComponent<SightFader>()) {
            opacity *= group->alpha();
        }
    }
    return opacity;
}

}  // namespace

void InterfaceCover::Describe(Fields<InterfaceCover>& fields) {
    fields.Requires<RectTransform>();
    fields.Data("_aside", &InterfaceCover::_aside);
}

std::vector<Rect> InterfaceCover::ScreenRects(bool withAside) {
    std::vector<Rect> rects;
    for (const Ref<InterfaceCover>& cover : enabled()) {
        if (cover->_aside && !withAside) {
            continue;
        }
        if (const std::optional<Rect> rect = cover->screenRect()) {
            rects.push_back(*rect);
        }
    }
    return rects;
}

std::optional<Rect> InterfaceCover::screenRect() const {
    if (SteadyOpacityOf(transform()) < kSeeThrough) {
        return std::nullopt;
    }
    return Placement::Of(transform()).Around(RectOf(transform()));
}

}  // namespace engine
