#pragma once

#include "core/Engine.h"
#include "engine/base/Ref.h"
#include "playtest/record/Report.h"

namespace minnow {

class LevelObstacle;
class PlayerView;

/// Follows the game from level to level, and writes down how each try goes.
class Scorer final : public Referable {
public:
    /// Call it after each frame.
    void Update(float frameTime);

    const std::vector<Try>& tries() const { return _tries; }
    /// Whether the last try's scene is still running, decided or not.
    bool isInLevel() const { return static_cast<bool>(_player); }

private:
    void Begin(PlayerView& player);
    void CountGifts();
    void End(Try::Ending ending);

    std::vector<Try> _tries;
    Ref<PlayerView> _player;
    bool _decided = false;
    std::vector<Ref<LevelObstacle>> _openGates;  // of the try under way
    int _gifts = 0;                              // offers of gates that opened early
};

}  // namespace minnow
