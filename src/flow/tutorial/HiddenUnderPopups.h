#pragma once

#include "core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace minnow {

class PopupStorage;

/// Keeps hints out of sight while a popup on a canvas above theirs is open: through its veil they would read
/// as part of it. Popups on their own canvas, such as the menu's pages, do not count.
class HiddenUnderPopups final : public Component {
public:
    static void Describe(Fields<HiddenUnderPopups>& fields);

private:
    void OnLateFrame() override;
    bool IsUnderAPopup() const;

    float _fadeTime = 0.2f;  // seconds of real time from seen to gone, and back
    Ref<PopupStorage> _popups;
};

}  // namespace minnow
