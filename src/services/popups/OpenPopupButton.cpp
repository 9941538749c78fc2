/*
 * Turns a click into a lookup by id in the scene's popup storage and shows what it finds; an
 * unknown id does nothing.
 */
#include "services/popups/OpenPopupButton.h"

#include "engine/ui/Button.h"

namespace minnow {

void OpenPopupButton::Describe(Fields<OpenPopupButton>& fields) {
    fields.Data("_id", &OpenPopupButton::_id).NotEmpty();
    fields.Check([](const OpenPopupButton& self) { return bool(self.GetComponentInChildren<Button>(true)); },
                 "needs a Button on its object or beneath it");
}

void OpenPopupButton::OnEnable() {
    GetComponentInChildren<Button>(true)->onClick.AddListener(whileEnabled(), [this] { Open(); });
}

void OpenPopupButton::Open() const {
    // Looked up on each click, so a popup that registers after this button was enabled is found
    // too.
    if (const Ref<BasePopup> popup = upgradeManager()->Get(_id)) {
        popup->Show();
    }
}

}  // namespace minnow
