/*
 * Blends the fade of a renderer's material towards a target with one tween; showing and hiding
 * differ only in that target.
 */
#include "gameplay/enemies/views/StealthView.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/ValueTweens.h"

namespace minnow {

void StealthView::Describe(Fields<StealthView>& fields) {
    fields.Data("_renderer", &StealthView::_renderer);
    fields.Data("_fade", &StealthView::_fade).AtLeast(0);
    fields.Data("_duration", &StealthView::_duration).AtLeast(0);
}

Tween StealthView::FadeTo(float fade) {
    // Starts from the fade the material has now, so a half-finished change is picked up where it
    // stands.
    return TweenFloat(this, _renderer->material().surface.fade, fade, _duration,
                      [this](float value) { _renderer->material().surface.fade = value; });
}

}  // namespace minnow
