/*
 * Keeps a list of items that register themselves on injection, and fades them all when the first
 * sender hides the display or the last one lets go.
 */
#include "services/widgets/Hud.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace minnow {
namespace {

constexpr float kHudFadeSeconds = 0.5f;

}  // namespace

void Hud::Add(HudItem& item) {
    if (std::ranges::find(_items, Ref<HudItem>(item)) == _items.end()) {
        _items.emplace_back(item);
    }
}

void Hud::Hide(Sender sender) {
    // Read before the sender is added, as isHide() would be true afterwards and no fade would
    // start.
    const bool wasHidden = isHide();
    _showBlocker.Add(sender);
    if (!wasHidden) {
        FadeItems(0);
    }
}

void Hud::Show(Sender sender) {
    _showBlocker.Remove(sender);
    if (!isHide()) {
        FadeItems(1);
    }
}

void Hud::FadeItems(float alpha) {
    for (const Ref<HudItem>& item : _items) {
        // Items are not taken off the list when destroyed, so they are passed over here.
        if (item) {
            TweenFade(this, item->canvasGroup(), alpha, kHudFadeSeconds).SetTag(item->canvasGroup());
        }
    }
}

void HudItem::Describe(Fields<HudItem>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Inject(&HudItem::_hud);
    // OnInject uses _hud, so that reference has to be filled in first.
    fields.InjectMethod(&HudItem::OnInject);
}

CanvasGroup& HudItem::canvasGroup() const {
    return *GetComponent<CanvasGroup>();
}

}  // namespace minnow
