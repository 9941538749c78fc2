/*
 * Connects a menu tab's button to its selection, and locks the button of a tab that isn't active.
 */
#include "flow/menu/MenuSelectorTab.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/images/Image.h"

namespace minnow {

void MenuSelectorTab::Describe(Fields<MenuSelectorTab>& fields) {
    fields.Data("_icon", &MenuSelectorTab::_icon);
    fields.Data("_title", &MenuSelectorTab::_title);
    fields.Data("_button", &MenuSelectorTab::_button);
    fields.Data("_active", &MenuSelectorTab::_active);
}

void MenuSelectorTab::OnCreate() {
    // The listener is still added for such a tab; only the button's state keeps clicks away.
    if (!_active) {
        _button->setInteractable(false);
    }
}

void MenuSelectorTab::OnEnable() {
    _button->onClick.AddListener(whileEnabled(), [this] { Select(); });
}

}  // namespace minnow
