#pragma once

#include "services/popups/BasePopup.h"

namespace engine {
class Text;
}

namespace minnow {

class CharacterView;
class HealthBar;

/// The boss's name and health, across the top of the screen.
class BossFightPopup final : public TypePopup {
public:
    static void Describe(Fields<BossFightPopup>& fields);

    using TypePopup::Show;
    void Show(CharacterView& boss);

private:
    Ref<HealthBar> _healthBar;
    Ref<Text> _nameLabel;
};

}  // namespace minnow
