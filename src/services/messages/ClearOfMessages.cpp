#include "services/messages/ClearOfMessages.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace minnow {
namespace {

// Below this opacity a bar is fading out, and a message may cross it.
constexpr float kFaint = 0.5f;

}  // namespace

void ClearOfMessages::Describe(Fields<ClearOfMessages>& fields) {
    fields.Requires<RectTransform>();
}

std::vector<Rect> ClearOfMessages::ScreenRects() {
    std::vector<Rect> rects;
    for (const Ref<ClearOfMessages>& piece : enabled()) {
        const Transform& transform = piece->transform();
        if (OpacityOf(transform) >= kFaint) {
            if (const std::optional<Rect> rect = Placement::Of(transform).Around(RectOf(transform))) {
                rects.push_back(*rect);
            }
        }
    }
    return rects;
}

}  // namespace minnow
