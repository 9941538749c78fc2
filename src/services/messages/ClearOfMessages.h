#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/EnabledRoll.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace minnow {

/// Keeps floating messages off what must stay in sight: a piece of the interface, such as a health bar, or
/// with a `_radius` a body of the world, such as the player's. A message lands clear of it while it shows.
class ClearOfMessages final : public EnabledRoll<ClearOfMessages> {
public:
    static void Describe(Fields<ClearOfMessages>& fields);

    /// Where those that show now in `area` lie, in pixels from the bottom left of the screen; with `watched`,
    /// of those watched only. Those elsewhere are left out at the cost of a look at their position: a crowd
    /// has two bars a fish.
    static std::vector<Rect> ScreenRects(const Rect& area, bool watched = false);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _radius = 0;  // world units around its object, grown with its scale; 0 for a piece of the interface
    // Kept clear on every frame, and not only where a message lands: what the messages that ride along with
    // the player would otherwise be carried onto, such as its body and its bar.
    bool _watched = false;
    Ref<RectTransform> _rect;  // the one on its object, looked up once
    Ref<Canvas> _worldCanvas;  // the world canvas that it stands on, if any, looked up once
};

}  // namespace minnow
