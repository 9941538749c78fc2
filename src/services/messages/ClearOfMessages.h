#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Component.h"

namespace minnow {

/// Keeps floating messages off a piece of the interface that must stay readable, such as a health bar:
/// a message that would land on it while it shows is lifted above it.
class ClearOfMessages final : public Component {
public:
    static void Describe(Fields<ClearOfMessages>& fields);

    /// Where the pieces that show now lie, in pixels from the bottom left of the screen.
    static std::vector<Rect> ScreenRects();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace minnow
