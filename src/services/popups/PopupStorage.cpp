/*
 * Scans the registered popups anew for each lookup, so cost grows with their number and no index
 * has to be kept in step.
 */
#include "services/popups/PopupStorage.h"

namespace minnow {

Ref<BasePopup> PopupStorage::Get(std::string_view id) const {
    for (const Ref<BasePopup>& popup : _popups) {
        // An empty reference is skipped before its id is read.
        if (popup && popup->id() == id) {
            return popup;
        }
    }
    return nullptr;
}

bool PopupStorage::TryGet(std::string_view id, Ref<BasePopup>& popup) const {
    popup = Get(id);
    return static_cast<bool>(popup);
}

}  // namespace minnow
