#pragma once

#include <vector>

#include "engine/scene/EnabledRoll.h"
#include "engine/scene/Object.h"

namespace engine {

/// Marks a piece of the interface that hides the world beneath it, such as a bar along the top of the screen.
/// Cameras frame their subject clear of the covers, and what floats over the world gives way to them.
class InterfaceCover final : public EnabledRoll<InterfaceCover> {
public:
    static void Describe(Fields<InterfaceCover>& fields);

    /// Where the covers that can be seen now lie, in pixels from the bottom left of the screen; those aside
    /// only when asked for.
    static std::vector<Rect> ScreenRects(bool withAside = false);

    /// Its rectangle on the screen, while it can be seen.
    std::optional<Rect> screenRect() const;

private:
    bool _aside =
        false;  // a card at the screen's side: signs give way to it, but cameras frame as if it were not
};

}  // namespace engine
