#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"

namespace minnow {

class MenuSelectorTab;
class MenuSelectorView;

/// The menu's tab bar. It comes before its tabs in the scene, so that a page hides before the next shows.
class MenuUiSelector final : public Component {
public:
    static void Describe(Fields<MenuUiSelector>& fields);

    TheSignal<MenuSelectorTab&> onTabSelect;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnSelect(MenuSelectorTab& tab);

    std::vector<Ref<MenuSelectorTab>> _tabs;
    Ref<MenuSelectorView> _selectorView;
    Ref<MenuSelectorTab> _startTab;  // the one that the menu opens on, if any

    Ref<MenuSelectorTab> _currentTab;
};

}  // namespace minnow
