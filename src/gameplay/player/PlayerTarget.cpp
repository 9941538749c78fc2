/*
 * Looks up the PlayerView among its parents on first use, then reuses the reference.
 */
#include "gameplay/player/PlayerTarget.h"

namespace minnow {

PlayerView& PlayerTarget::view() const {
    if (!_playerView) {
        _playerView = GetComponentInParent<PlayerView>();
    }
    return *_playerView;
}

}  // namespace minnow
