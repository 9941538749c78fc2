#pragma once

#include <span>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace minnow {

class IconLabelDataPanel;

/// Keeps floating messages that land on one spot from covering each other and the bars: each is lifted
/// clear of those shown before it, whichever presenter shows them, and stays lifted while it lives. Near the
/// top of the screen, where a lift would take it under the interface, it is lowered clear of them instead.
class MessageSpacing final : public Referable {
public:
    static MessageSpacing& current();

    MessageSpacing();

    /// From now until the panel goes back to its pool.
    void Add(IconLabelDataPanel& panel);

private:
    struct Entry {
        Ref<IconLabelDataPanel> panel;
        float lift = 0;  // in the units of the panel's parent
        float age = 0;   // seconds of real time
    };

    /// On the screen, in this frame so far.
    struct Placed {
        std::vector<Rect> all;      // bars first, then the messages placed so far
        std::vector<Rect> pushing;  // the bars, and the messages that they pushed along
    };

    void Update();
    /// Lifts one message clear of those already placed and adds it to them; or lowers it, where lifting it
    /// would hide it under one of the `covers`.
    void Place(Entry& entry, Placed& placed, std::span<const Rect> covers);

    std::vector<Entry> _entries;  // oldest first
};

}  // namespace minnow
