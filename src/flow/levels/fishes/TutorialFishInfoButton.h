#pragma once

#include "core/pools/IPool.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace minnow {

class CharacterConfig;
class PopupStorage;

/// Shows a newly met kind of fish, and waits until the player cares to read about it.
class TutorialFishInfoButton final : public Component, public IPoolItem<TutorialFishInfoButton> {
public:
    static void Describe(Fields<TutorialFishInfoButton>& fields);

    void Initialize(const CharacterConfig& config);
    void ReturnItem() override;

private:
    void OnClick();
    Tween FadeTo(float alpha, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _button;
    Ref<Image> _icon;

    Ref<PopupStorage> _popupStorage;
    Ref<const CharacterConfig> _config;
};

}  // namespace minnow
