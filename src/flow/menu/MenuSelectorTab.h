#pragma once

#include "core/signals/TheSignal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace minnow {

/// One button of the menu's tab bar.
class MenuSelectorTab final : public Component {
public:
    static void Describe(Fields<MenuSelectorTab>& fields);

    Image& icon() const { return *_icon; }
    const std::string& title() const { return _title; }
    Button& button() const { return *_button; }

    void Select() { onSelect.Dispatch(*this); }
    void Deselect() { onDeselect.Dispatch(*this); }

    TheSignal<MenuSelectorTab&> onSelect;
    TheSignal<MenuSelectorTab&> onDeselect;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> _icon;
    std::string _title;
    Ref<Button> _button;
    bool _active = true;  // or else it cannot be clicked
};

}  // namespace minnow
