/*
 * Fades a group by real time and multiplies the alphas of enabled groups up the parent chain, so
 * two nested groups at 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Time.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Data("alpha", &CanvasGroup::_alpha).Between(0, 1);
    fields.Data("interactable", &CanvasGroup::_interactable);
    fields.Data("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::FadeTowards(float goal, float seconds, float span) {
    // With 0.5 seconds and a span of 1, a 0.02 second frame moves alpha by 0.04. Zero seconds
    // takes the whole remaining distance and avoids the division.
    const float step = seconds > 0 ? Time::unscaledDeltaTime() * span / seconds : std::abs(goal - _alpha);
    setAlpha(goal < _alpha ? std::max(goal, _alpha - step) : std::min(goal, _alpha + step));
}

float OpacityOf(const Transform& transform) {
    float opacity = 1;
    for (const Transform* at = &transform; at; at = at->parent().get()) {
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>(); group && group->enabled()) {
            opacity *= group->alpha();
        }
    }
    return opacity;
}

}  // namespace engine
