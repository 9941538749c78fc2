#pragma once

#include "gameplay/pickups/BoosterItem.h"

namespace minnow {

/// A pattern of placed pick-ups, its children, that comes and goes as one.
class BoosterPreset final : public Component {
public:
    TheSignal<Ref<BoosterItem>> onBoosterClaim;
    TheSignal<Ref<BoosterPreset>> onComplete;  // the last one has been claimed

private:
    void OnEnable() override;
    void OnClaim(Ref<BoosterItem> item);

    std::vector<Ref<BoosterItem>> _activeBoosters;
};

}  // namespace minnow
