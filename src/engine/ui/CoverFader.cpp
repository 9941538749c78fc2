#include "engine/ui/CoverFader.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

/// Around what is shown: the pieces beneath it, which a badge's own rectangle holds with room to spare.
std::optional<Rect> ShownRect(const Transform& transform) {
    std::optional<Rect> around;
    for (const Ref<Transform>& piece : transform.children()) {
        if (!piece->object().activeInHierarchy()) {
            continue;
        }
        if (const std::optional<Rect> rect = Placement::Of(*piece).Around(RectOf(*piece))) {
            const Vector2 low = around ? glm::min(around->min(), rect->min()) : rect->min();
            const Vector2 high = around ? glm::max(around->max(), rect->max()) : rect->max();
            around = Rect{low, high - low};
        }
    }
    return around ? around : Placement::Of(transform).Around(RectOf(transform));
}

}  // namespace

void CoverFader::Describe(Fields<CoverFader>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<RectTransform>();
    fields.Data("_fadeTime", &CoverFader::_fadeTime).AtLeast(0);
}

void CoverFader::OnEnable() {
    _covered = false;
    GetComponent<CanvasGroup>()->setAlpha(1);
}

void CoverFader::OnLateFrame() {
    const std::optional<Rect> own = ShownRect(transform());
    _covered = own && std::ranges::any_of(InterfaceCover::ScreenRects(), [&](const Rect& cover) {
                   const Rect shared = own->Overlap(cover);
                   return shared.size.x > 0 && shared.size.y > 0;
               });
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    const float step = _fadeTime > 0 ? Time::unscaledDeltaTime() / _fadeTime : 1;
    group.setAlpha(group.alpha() + (_covered ? -step : step));
}

}  // namespace engine
