/*
 * Lets a flight set the text and picture of a pooled item, and restores opacity and anchors in
 * `ReturnItem`. Each optional part has a flag, and the setters go by that flag alone.
 */
#include "services/flights/CanvasAnimateItem.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"

namespace minnow {

void CanvasAnimateItem::Describe(Fields<CanvasAnimateItem>& fields) {
    fields.Requires<RectTransform>();
    fields.Requires<CanvasGroup>();
    fields.Data("_containsImage", &CanvasAnimateItem::_containsImage);
    fields.Data("_icon", &CanvasAnimateItem::_icon).Optional();
    fields.Data("_containsText", &CanvasAnimateItem::_containsText);
    fields.Data("_text", &CanvasAnimateItem::_text).Optional();
    // These two checks tie each flag to a set reference, which is why the setters dereference
    // `_icon` and `_text` without a test of their own.
    fields.Check([](const CanvasAnimateItem& item) { return !item._containsImage || item._icon; },
                 "_containsImage needs an _icon");
    fields.Check([](const CanvasAnimateItem& item) { return !item._containsText || item._text; },
                 "_containsText needs a _text");
}

RectTransform& CanvasAnimateItem::rectTransform() const {
    return *GetComponent<RectTransform>();
}

void CanvasAnimateItem::SetText(std::string text) {
    if (_containsText) {
        _text->setText(std::move(text));
    } else {
        LogError("Contains text is false");
    }
}

void CanvasAnimateItem::SetImage(Ref<Sprite> sprite) {
    if (_containsImage) {
        _icon->setSprite(sprite);
    } else {
        LogError("Contains image is false");
    }
}

void CanvasAnimateItem::ReturnItem() {
    // A use that faded the item out must not leave it invisible for the next one.
    GetComponent<CanvasGroup>()->setAlpha(1);
    // Anchors at (0, 0) and (1, 1) span the whole parent, as the item's layout expects.
    rectTransform().SetAnchors(Vector2(0), Vector2(1));
}

}  // namespace minnow
