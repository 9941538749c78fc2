#pragma once

#include "engine/tween/Tween.h"
#include "services/popups/BasePopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace minnow {

class CharacterConfig;

/// Introduces one kind of fish. Only `OnContinue` frees it for the next, so it has no other way to close.
class FishTutorialPopup final : public TypePopup {
public:
    static void Describe(Fields<FishTutorialPopup>& fields);

    /// False while it is busy with another fish.
    bool TryShow(const CharacterConfig& config) { return TryShow(config, /*hidden=*/false); }
    /// Shows only a silhouette, without the name.
    void ShowBossHidden(const CharacterConfig& config) { TryShow(config, /*hidden=*/true); }
    void OnContinue();

private:
    bool TryShow(const CharacterConfig& config, bool hidden);
    void Fill(const CharacterConfig& config, bool hidden);

    Ref<Text> _bossLabel;
    Ref<Text> _nameLabel;
    Ref<Text> _levelLabel;  // optional, and kept hidden: a kind of fish comes at many levels
    Ref<Text> _attackLabel;
    Ref<Image> _fishIcon;
    Ref<Button> _continueButton;
    float _continueDelay = 0;  // seconds before the button appears

    Tween _continueTween;
    bool _isInit = false;  // busy with a fish
};

}  // namespace minnow
