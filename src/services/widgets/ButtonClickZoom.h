#pragma once

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

class ClickSoundPool;
class HapticModule;

/// Answers a click with a punch, a tick and the scene's click sound, unless the last punch is still playing.
class ButtonClickZoom final : public Component {
public:
    static void Describe(Fields<ButtonClickZoom>& fields);

private:
    void OnEnable() override;
    void OnClick();

    float _punchMultiplayer = 1;  // at 1 the button swells by 15%
    bool _haptic = true;
    bool _sound = true;
    Ref<HapticModule> _hapticService;
    Ref<ClickSoundPool> _clickSoundPool;
};

}  // namespace minnow
