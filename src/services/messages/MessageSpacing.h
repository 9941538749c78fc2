#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace minnow {

class IconLabelDataPanel;

/// Keeps floating messages readable, whichever presenter shows them. Each shows at once where it belongs, or
/// in the nearest free space: clear of the other messages with room between words, so that two numbers never
/// read as one, and clear of the bars and the body that must stay in sight (`ClearOfMessages`), of the
/// interface and of the screen's edges. It keeps that place for its life, moving only with what it rides on;
/// one that its ride takes onto an older message, or onto what is watched, is placed afresh, so that a later
/// message never slides into another.
class MessageSpacing final : public Referable {
public:
    static MessageSpacing& current();

    MessageSpacing();

    /// From now until the panel goes back to its pool.
    void Add(IconLabelDataPanel& panel);

private:
    struct Entry {
        Ref<IconLabelDataPanel> panel;
        bool placed = false;
        int wait = 0;        // frames before it may be placed afresh
        bool shown = false;  // it has faded all the way in, and fades only out from now on
        Vector2 shift;       // pixels from where it belongs
        Vector3 moved;       // in the units of its parent, as the shift last moved it
    };

    /// What a message is placed clear of besides the bars and the body, which are looked up where one lands.
    struct Obstacles {
        std::optional<std::vector<Rect>> covers;   // of the interface, looked up once a frame at most
        std::optional<std::vector<Rect>> watched;  // the bars and bodies that are watched, as often
        // Of the messages placed so far this frame: where each stands with the way it still has to glide
        // after its ride, and where it is drawn now.
        std::vector<Rect> messages;
        std::vector<Rect> drawn;
    };

    void Update();
    static const std::vector<Rect>& Watched(Obstacles& obstacles);
    static const std::vector<Rect>& Covers(Obstacles& obstacles);
    /// Whether a message now lies on an older one, on what is watched, under the interface or off the screen.
    static bool IsRiddenOutOfPlace(const Rect& drawn, Obstacles& obstacles);
    /// The way to the nearest free spot for a message that belongs at `spot`, in pixels; none in a crowd. As
    /// it `lands`, it keeps clear of every bar; afterwards of those watched.
    static std::optional<Vector2> Place(const Rect& spot, Obstacles& obstacles, bool lands);
    static void Shift(Entry& entry, Vector2 pixels);

    std::vector<Entry> _entries;  // oldest first
};

}  // namespace minnow
