#pragma once

#include <string_view>
#include <vector>

#include "services/popups/BasePopup.h"

namespace minnow {

/// Finds the scene's popups by id or by class; of several, the first that registered.
class PopupStorage final : public Component, public ISceneModule {
public:
    void Add(BasePopup& popup) { _popups.emplace_back(popup); }

    /// Empty when there is none.
    Ref<BasePopup> Get(std::string_view id) const;
    template <class T>
    Ref<T> Get() const {
        for (const Ref<BasePopup>& popup : _popups) {
            if (const Ref<T> match = popup.As<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    bool TryGet(std::string_view id, Ref<BasePopup>& popup) const;
    /// In the order they registered.
    const std::vector<Ref<BasePopup>>& popups() const { return _popups; }
    template <class T>
    bool TryGet(Ref<T>& popup) const {
        popup = Get<T>();
        return static_cast<bool>(popup);
    }

    TheSignal<BasePopup&> onShow;  // a popup has finished showing
    TheSignal<BasePopup&> onHide;  // a popup has finished hiding

private:
    std::vector<Ref<BasePopup>> _popups;
};

}  // namespace minnow
