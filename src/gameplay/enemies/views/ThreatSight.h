#pragma once

#include "engine/ui/InSight.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Makes its fish urgent to see while it could reach the player in a moment, so that even the bars over the
/// play give way to it there.
class ThreatSight final : public FishComponent {
public:
    static void Describe(Fields<ThreatSight>& fields);

private:
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<InSight> _sight;
    float _seconds = 2;  // of its speed at the time, from the edge of its sight to the player
};

}  // namespace minnow
