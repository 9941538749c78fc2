#pragma once

#include <string>

#include "core/modules/IModuleUser.h"
#include "services/popups/PopupStorage.h"

namespace minnow {

/// Makes the first button on or beneath its object show a popup, if the scene has one of that id.
class OpenPopupButton final : public Component, public ISceneSingleModuleUser<PopupStorage> {
public:
    static void Describe(Fields<OpenPopupButton>& fields);

private:
    void OnEnable() override;
    void Open() const;

    std::string _id;
};

}  // namespace minnow
