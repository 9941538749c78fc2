/*
 * Fills a pooled message panel with a text and an optional sprite. SetTextWithIcon goes through
 * SetLabel and SetIcon, so the alignment always follows from whether there is a sprite.
 */
#include "services/messages/IconLabelDataPanel.h"

#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "services/cameras/CanvasWorldPositionLinker.h"

namespace minnow {

void IconLabelDataPanel::Describe(Fields<IconLabelDataPanel>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<CanvasWorldPositionLinker>();
    fields.Data("_icon", &IconLabelDataPanel::_icon);
    fields.Data("_txtLabel", &IconLabelDataPanel::_txtLabel);
}

CanvasGroup& IconLabelDataPanel::canvasGroup() const {
    return *GetComponent<CanvasGroup>();
}

CanvasWorldPositionLinker& IconLabelDataPanel::canvasWorldPositionLinker() const {
    return *GetComponent<CanvasWorldPositionLinker>();
}

void IconLabelDataPanel::SetLabel(std::string text) {
    _txtLabel->setText(std::move(text));
}

void IconLabelDataPanel::SetIcon(Ref<Sprite> sprite) {
    _icon->setSprite(sprite);
    // Without a sprite the image's object is switched off, which also keeps it out of the
    // rectangle that MessageSpacing measures.
    _icon->object().SetActive(static_cast<bool>(sprite));
    _txtLabel->setAlignment(sprite ? Alignment::Left : Alignment::Center);
}

void IconLabelDataPanel::SetTextWithIcon(std::string text, Ref<Sprite> sprite) {
    SetLabel(std::move(text));
    SetIcon(sprite);
}

void IconLabelDataPanel::ReturnItem() {
    // Otherwise the tint from MessageViewModel::SetColor would carry over to the next message on
    // this panel.
    _txtLabel->setColor(kWhite);
}

}  // namespace minnow
