#pragma once

#include "core/injection/InjectableMono.h"

namespace minnow {

class PopupStorage;
class SelectableUpgradeConfig;
class SelectUpgradePopUp;

/// Offers upgrades one after another, with the game's clock stopped.
class SelectUpgradesManager final : public InjectableMono {
public:
    static void Describe(Fields<SelectUpgradesManager>& fields);

    /// A request made during a selection waits for its end.
    void SelectUpgrade();
    /// Closes the popup and restarts the clock. Running the upgrade is left to the popup's listeners.
    void ApplyUpgrade(Ref<SelectableUpgradeConfig> config);

    TheSignal<> onSelectingEnded;

private:
    void OnPopupHidden();

    Ref<PopupStorage> _popupStorage;
    Ref<SelectUpgradePopUp> _popUp;
    bool _isSelectingItem = false;
};

}  // namespace minnow
