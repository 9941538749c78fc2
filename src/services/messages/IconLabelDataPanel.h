#pragma once

#include <string>

#include "core/pools/IPool.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace minnow {

class CanvasWorldPositionLinker;

/// The pooled panel of a floating message: a label, with or without an icon.
class IconLabelDataPanel final : public Component, public IPoolItem<IconLabelDataPanel> {
public:
    static void Describe(Fields<IconLabelDataPanel>& fields);

    Text& label() const { return *_txtLabel; }
    Image& icon() const { return *_icon; }
    CanvasGroup& canvasGroup() const;
    CanvasWorldPositionLinker& canvasWorldPositionLinker() const;

    void SetLabel(std::string text);
    /// The label stands beside an icon, and in the middle without one.
    void SetIcon(Ref<Sprite> sprite);
    void SetOnlyText(std::string text) { SetTextWithIcon(std::move(text), nullptr); }
    void SetTextWithIcon(std::string text, Ref<Sprite> sprite);

    /// Resets the label's colour, and nothing else.
    void ReturnItem() override;

private:
    Ref<Image> _icon;
    Ref<Text> _txtLabel;
};

}  // namespace minnow
