/*
 * Fades the group out or in on each late frame, by comparing the sorting order of the popups'
 * canvases with that of the canvas above this object.
 */
#include "flow/tutorial/HiddenUnderPopups.h"

#include "core/modules/SceneModulesContainer.h"
#include "engine/ui/Canvas.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

void HiddenUnderPopups::Describe(Fields<HiddenUnderPopups>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Data("_fadeTime", &HiddenUnderPopups::_fadeTime).AtLeast(0);
}

void HiddenUnderPopups::OnLateFrame() {
    // The lookup is repeated until it finds a storage; until then nothing counts as a popup and
    // the hints stay in sight.
    if (!_popups) {
        _popups = SceneModulesContainer::GetModuleStatic<PopupStorage>();
    }
    GetComponent<CanvasGroup>()->FadeTowards(IsUnderAPopup() ? 0 : 1, _fadeTime);
}

bool HiddenUnderPopups::IsUnderAPopup() const {
    const Ref<Canvas> own = GetComponentInParent<Canvas>();
    if (!_popups || !own) {
        return false;
    }
    return std::ranges::any_of(_popups->popups(), [&](const Ref<BasePopup>& popup) {
        const Ref<Canvas> canvas = popup ? popup->GetComponentInParent<Canvas>() : nullptr;
        // The order must be strictly higher: a popup at 10 hides hints at 5, but not hints at 10.
        return canvas && !popup->isHidden() && canvas->sortingOrder() > own->sortingOrder();
    });
}

}  // namespace minnow
