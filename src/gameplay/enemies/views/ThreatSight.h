#pragma once

#include "engine/navigation/Agent.h"
#include "engine/ui/InSight.h"
#include "gameplay/enemies/FishComponent.h"

namespace minnow {

/// Makes its fish urgent to see while it could reach the player in a moment, so that even the bars over the
/// play give way to it there: within `_seconds` of its speed at the time, or `_reach`, whichever is farther.
class ThreatSight final : public FishComponent {
public:
    static void Describe(Fields<ThreatSight>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsThreat();

    Ref<InSight> _sight;
    float _seconds = 2;  // of its speed at the time, from the edge of its sight to the player
    float _reach = 0;    // units from the edge of its sight to the player, however slow it swims
    // Looked up once: each bar that gives way asks every fighter in every frame.
    Ref<Agent> _agent;
    Ref<Transform> _player;
};

}  // namespace minnow
