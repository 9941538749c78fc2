#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

/// Fades a sign that floats over the world, such as a fish's badge, as it comes near a cover of the
/// interface, and back in once it is clear: it would otherwise slide under the bar and read as part of it. It
/// gives way in the same way to a body that keeps signs off (`InSight`), such as the player's, unless that is
/// its owner's.
class CoverFader final : public Component {
public:
    static void Describe(Fields<CoverFader>& fields);

    /// Whether it is giving way now.
    bool covered() const { return _covered; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    bool IsCovered() const;

    float _fadeTime = 0.1f;  // seconds of real time from seen to gone, and back
    // Of the screen's longer side: it is gone by the time it reaches a cover, even while the camera sweeps.
    float _margin = 0.05f;
    Ref<Transform> _owner;    // whose body it never gives way to; its parent when none is given
    Ref<CanvasGroup> _group;  // the one on its object, looked up once: a crowd has a fader a fish
    bool _covered = false;
    bool _looked = false;    // since it was enabled
    std::int64_t _turn = 0;  // of the frames on which it looks for covers
};

}  // namespace engine
