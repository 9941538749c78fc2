#pragma once

#include "core/modules/IModuleUser.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

/// Shows a page, which is a popup, for as long as the tab on its object is selected.
class MenuTabPopup final : public Component, public ISceneSingleModuleUser<PopupStorage> {
public:
    static void Describe(Fields<MenuTabPopup>& fields);

    const std::string& popupName() const { return _popupName; }

private:
    void OnEnable() override;

    std::string _popupName;
};

}  // namespace minnow
