/*
 * Looks up a popup by its id on enabling and ties it to the tab on the same object, so that
 * selecting and deselecting the tab show and hide it.
 */
#include "flow/menu/MenuTabPopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "flow/menu/MenuSelectorTab.h"
#include "services/popups/BasePopup.h"

namespace minnow {

void MenuTabPopup::Describe(Fields<MenuTabPopup>& fields) {
    fields.Requires<MenuSelectorTab>();
    fields.Data("_popupName", &MenuTabPopup::_popupName).NotEmpty();
}

void MenuTabPopup::OnEnable() {
    const Ref<BasePopup> page = upgradeManager()->Get(_popupName);
    // With an unknown id the tab can still be selected, but has no page.
    if (!page) {
        LogError("{}: _popupName '{}' is not the id of any popup in the scene", location(), _popupName);
        return;
    }
    MenuSelectorTab& tab = *GetComponent<MenuSelectorTab>();
    tab.onSelect.WhileEnabled(this, [page] { page->Show(); });
    tab.onDeselect.WhileEnabled(this, [page] { page->Hide(); });
}

}  // namespace minnow
