#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/EnabledRoll.h"

namespace minnow {

/// Keeps floating messages off a piece of the interface that must stay readable, such as a health bar:
/// a message that would land on it while it shows is lifted above it.
class ClearOfMessages final : public EnabledRoll<ClearOfMessages> {
public:
    static void Describe(Fields<ClearOfMessages>& fields);

    /// Where the pieces that show now lie, in pixels from the bottom left of the screen.
    static std::vector<Rect> ScreenRects();
};

}  // namespace minnow
