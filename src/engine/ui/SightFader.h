#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Fades a piece of the interface that stands over the play, such as a card at the edge of the screen, while
/// something that must stay in sight (`InSight`) lies behind it, and back once it has passed. It still
/// answers touches while faint. It measures itself with the pieces right beneath it, such as a bar's badge.
class SightFader final : public Component {
public:
    static void Describe(Fields<SightFader>& fields);

    /// Whether it is giving way now.
    bool seenThrough() const { return _seenThrough; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    bool HasBehind() const;

    float _fadeTime = 0.15f;   // seconds of real time from whole to faint, and back
    float _faint = 0.25f;      // its opacity while something lies behind
    bool _urgentOnly = false;  // a bar that gives way only to what is urgent
    bool _seenThrough = false;
};

}  // namespace engine
