#include "flow/tutorial/HiddenUnderPopups.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void HiddenUnderPopups::Describe(Fields<HiddenUnderPopups>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Data("_fadeTime", &HiddenUnderPopups::_fadeTime).AtLeast(0);
}

void HiddenUnderPopups::OnLateFrame() {
    if (!_popups) {
        _popups = SceneModulesContainer::GetModuleStatic<PopupStorage>();
    }
    const bool hidden = IsUnderAPopup();
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    const float step = _fadeTime > 0 ? Time::deltaTime() / _fadeTime : 1;
    group.setAlpha(group.alpha() + (hidden ? -step : step));
}

bool HiddenUnderPopups::IsUnderAPopup() const {
    const Ref<Canvas> own = GetComponentInParent<Canvas>();
    if (!_popups || !own) {
        return false;
    }
    return std::ranges::any_of(_popups->popups(), [&](const Ref<BasePopup>& popup) {
        const Ref<Canvas> canvas = popup ? popup->GetComponentInParent<Canvas>() : nullptr;
        return canvas && !popup->isHidden() && canvas->sortingOrder() > own->sortingOrder();
    });
}

}  // namespace minnow
