/*
 * Copies the tab's title and sprite at once, then slides the highlight along x to the tab.
 */
#include "flow/menu/MenuSelectorView.h"

#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "flow/menu/MenuSelectorTab.h"

namespace minnow {

void MenuSelectorView::Describe(Fields<MenuSelectorView>& fields) {
    fields.Data("_icon", &MenuSelectorView::_icon);
    fields.Data("_title", &MenuSelectorView::_title);
}

void MenuSelectorView::Select(const MenuSelectorTab& tab) {
    _title->setText(tab.title());
    _icon->setSprite(tab.icon().sprite());
    // A slide still under way would write x along with the new one, so it is ended first.
    _moveTween.Kill();
    _moveTween = TweenPosition(this, transform(), Axis::X, tab.transform().position().x, 0.35f)
                     .SetEase(Ease::OutCubic);
}

}  // namespace minnow
