#pragma once

#include "core/Engine.h"
#include "engine/content/Curve.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace minnow {

class SelectUpgradePopUp;
class SoundPool;

/// The sounds of the upgrade popup: its opening, the ticking reels, each step of rarity, and the stop.
class UpgradeSpinSfx final : public Component {
public:
    static void Describe(Fields<UpgradeSpinSfx>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { _spin.Stop(); }
    void StartSpin();
    Routine Spin();

    Ref<AudioSource> _showSound;
    Ref<SelectUpgradePopUp> _upgradePopUp;
    Ref<SoundPool> _upgradeRowSound;
    Ref<SoundPool> _itemSpinCompleteSound;
    Ref<SoundPool> _spinSound;
    float _tickInterval = 0;  // seconds between ticks at speed 1
    float _spinDuration = 0;  // seconds of game time
    Curve _spinSpeedCurve;    // over that duration

    RoutineHandle _spin;
};

}  // namespace minnow
