/*
 * Keeps at most one tab current. A tab's onSelect arrives here, the highlight moves, the previous
 * tab is deselected, and onTabSelect goes out last.
 */
#include "flow/menu/MenuUiSelector.h"

#include "engine/scene/Object.h"
#include "flow/menu/MenuSelectorTab.h"
#include "flow/menu/MenuSelectorView.h"

namespace minnow {

void MenuUiSelector::Describe(Fields<MenuUiSelector>& fields) {
    fields.Data("_tabs", &MenuUiSelector::_tabs);
    fields.Data("_selectorView", &MenuUiSelector::_selectorView);
    fields.Data("_startTab", &MenuUiSelector::_startTab).Optional();
}

void MenuUiSelector::OnEnable() {
    for (const Ref<MenuSelectorTab>& tab : _tabs) {
        tab->onSelect.WhileEnabled(this, &MenuUiSelector::OnSelect);
    }
}

void MenuUiSelector::OnFirstFrame() {
    // A tab selected before the first frame wins over the start tab.
    if (_startTab && !_currentTab) {
        _startTab->Select();
    }
}

void MenuUiSelector::OnSelect(MenuSelectorTab& tab) {
    _selectorView->Select(tab);
    // Selecting the current tab again deselects it too.
    if (_currentTab) {
        _currentTab->Deselect();
    }
    _currentTab = tab;
    onTabSelect.Dispatch(tab);
}

}  // namespace minnow
