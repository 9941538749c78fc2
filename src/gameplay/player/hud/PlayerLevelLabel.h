#pragma once

#include "core/injection/InjectableMono.h"

namespace engine {
class Text;
}

namespace minnow {

class PlayerView;
class PunchConfig;
class PunchModel;
class TransformPuncher;

/// The number of the player's level, which twitches at each meal and leaps at each level.
class PlayerLevelLabel final : public InjectableMono {
public:
    static void Describe(Fields<PlayerLevelLabel>& fields);

private:
    void OnInject() override { WriteLevel(); }
    void OnInjectComplete() override { OnLevelUp(); }
    Listeners GetListeners() override;
    void WriteLevel();
    void OnXpClaim();
    void OnLevelUp();

    Ref<Text> _levelText;
    Ref<PunchConfig> _xpClaimPunch;
    Ref<PunchConfig> _levelUpPunch;
    Ref<PlayerView> _playerView;
    Ref<TransformPuncher> _puncher;

    Ref<PunchModel> _punchModel;
};

}  // namespace minnow
