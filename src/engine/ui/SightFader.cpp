#include "engine/ui/SightFader.h"

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InSight.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {

void SightFader::Describe(Fields<SightFader>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<RectTransform>();
    fields.Data("_fadeTime", &SightFader::_fadeTime).AtLeast(0);
    fields.Data("_faint", &SightFader::_faint).Between(0, 1);
}

void SightFader::OnEnable() {
    _seenThrough = false;
    GetComponent<CanvasGroup>()->setAlpha(1);
}

void SightFader::OnLateFrame() {
    _seenThrough = HasBehind();
    GetComponent<CanvasGroup>()->FadeTowards(_seenThrough ? _faint : 1, _fadeTime, 1 - _faint);
}

bool SightFader::HasBehind() const {
    const Ref<Camera> camera = Camera::main();
    const std::optional<Rect> shown = Placement::Of(transform()).Around(RectOf(transform()));
    if (!camera || !shown) {
        return false;
    }
    return std::ranges::any_of(InSight::enabled(), [&](const Ref<InSight>& subject) {
        const Vector3 center = subject->transform().position();
        const Vector3 middle = camera->WorldToScreenPoint(center);
        if (middle.z <= 0) {
            return false;
        }
        // The radius as the screen shows it, across the view.
        const Vector3 side =
            camera->WorldToScreenPoint(center + camera->transform().right() * subject->radius());
        const float radius = glm::length(Vector2(side) - Vector2(middle));
        const Vector2 nearest = glm::clamp(Vector2(middle), shown->min(), shown->max());
        return glm::length(nearest - Vector2(middle)) < radius;
    });
}

}  // namespace engine
