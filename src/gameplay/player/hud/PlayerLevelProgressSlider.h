#pragma once

#include "core/injection/InjectableMono.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
}

namespace minnow {

class PlayerView;

/// The experience bar, cut into one part for each upgrade on the way to the next level.
class PlayerLevelProgressSlider final : public InjectableMono {
public:
    static void Describe(Fields<PlayerLevelProgressSlider>& fields);

private:
    void OnInjectComplete() override { OnLevelUp(); }
    Listeners GetListeners() override;
    void OnLevelUp();
    void Refresh();

    Ref<Slider> _slider;
    std::vector<Ref<Object>> _mileStonesSeperators;  // one is shown for each part
    Ref<PlayerView> _playerView;

    Tween _sliderTween;
};

}  // namespace minnow
