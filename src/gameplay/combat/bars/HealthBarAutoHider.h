#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace minnow {

/// Keeps the bar on its object out of sight, but for a while after each change.
class HealthBarAutoHider final : public Component {
public:
    static void Describe(Fields<HealthBarAutoHider>& fields);

    void Show() { FadeTo(1); }
    void Hide() { FadeTo(0); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnChange();
    void FadeTo(float alpha);

    Ref<CanvasGroup> _hideGroup;
    bool _hideAtStart = false;
    bool _dontHideAfterShow = false;
    float _hideDelay = 0;  // seconds of game time

    Tween _fade;
    Tween _pendingHide;
};

}  // namespace minnow
