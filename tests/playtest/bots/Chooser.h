#pragma once

#include <limits>

#include "core/Engine.h"
#include "engine/scene/Object.h"

namespace minnow {

class BasePopup;
class SelectUpgradePopUp;

/// Decides what a bot taps: cards, popups, tutorial masks and the menu.
class Chooser {
public:
    explicit Chooser(bool careful) : _careful(careful) {}

    /// What to tap in the middle of; empty when nothing on screen asks for a tap, or not yet.
    Ref<Component> Choose();

private:
    Ref<Component> Answer(Ref<BasePopup> popup) const;
    Ref<Component> PickCard(const SelectUpgradePopUp& popup) const;
    Ref<Component> ChooseInMenu();

    bool _careful;
    float _drawPrice = std::numeric_limits<float>::infinity();  // as last seen in the menu
};

}  // namespace minnow
