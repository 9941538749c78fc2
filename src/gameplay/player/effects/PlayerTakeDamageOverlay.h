#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/combat/DamageInfo.h"

namespace engine {
class CanvasGroup;
}

namespace minnow {

class PlayerView;

/// Tints the screen when the player is hit, and more the harder the hit.
class PlayerTakeDamageOverlay final : public Component {
public:
    static void Describe(Fields<PlayerTakeDamageOverlay>& fields);

private:
    void OnCreate() override { FadeOut(); }
    void OnEnable() override;
    void OnApplyDamage(const DamageInfo& hit);
    void FadeOut();

    Ref<CanvasGroup> _canvasGroup;
    Vector2 _damageOpacityRange;  // for the lightest hit and for the hardest
    float _maxOpacityDamage = 1;  // the hardest hit, as a share of the maximum health
    float _showDuration = 0;      // seconds
    float _hideDuration = 0;      // seconds
    Ref<PlayerView> _playerView;
};

}  // namespace minnow
