#include "services/messages/MessageSpacing.h"

#include <span>

#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/paint/Placement.h"
#include "services/cameras/CanvasWorldPositionLinker.h"
#include "services/messages/ClearOfMessages.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {
namespace {

// Room kept free around a message, in its own heights: a word's space beside it, so that two numbers never
// read as one, and a little above and below.
const Vector2 kRoomBetweenWords(0.35f, 0.1f);
// Below this opacity a message is going, and leaves its place to the next.
constexpr float kGoing = 0.3f;
constexpr int kCrowdedWait = 10;  // frames between the looks for a free spot of a message in a crowd
// The spots that a message may take, in steps of half its height from where it belongs: this many each way.
constexpr int kFarthestStep = 8;

std::optional<Rect> ScreenRectOf(const Transform& transform) {
    return Placement::Of(transform).Around(RectOf(transform));
}

Rect Around(const Rect& one, const Rect& other) {
    const Vector2 low = glm::min(one.min(), other.min());
    return {low, glm::max(one.max(), other.max()) - low};
}

/// Around the label and the icon, on the screen. A label that a row lays out may have no width of its own.
std::optional<Rect> ShownRect(const IconLabelDataPanel& panel) {
    const Transform& label = panel.label().transform();
    const Ref<RectTransform> labelRect = label.object().GetComponent<RectTransform>();
    std::optional<Rect> around =
        labelRect ? Placement::Of(label).Around(RoomOf(*labelRect)) : ScreenRectOf(label);
    const Transform& icon = panel.icon().transform();
    if (icon.object().activeInHierarchy()) {
        if (const std::optional<Rect> rect = ScreenRectOf(icon); rect && around) {
            around = Around(*around, *rect);
        }
    }
    return around;
}

Rect Moved(Rect rect, Vector2 pixels) {
    rect.position += pixels;
    return rect;
}

/// The pixels on the screen that a step in the space of the panel's parent takes it.
Vector2 OnScreen(const Transform& panel, Vector2 step) {
    const Ref<Transform> parent = panel.parent();
    const Placement placement = parent ? Placement::Of(*parent) : Placement::Of(panel);
    const Vector2 at(panel.localPosition());
    return placement.ToScreen(at + step) - placement.ToScreen(at);
}

/// The step in the space of the panel's parent that takes it `pixels` on the screen.
Vector2 InParent(const Transform& panel, Vector2 pixels) {
    const Ref<Transform> parent = panel.parent();
    const Placement placement = parent ? Placement::Of(*parent) : Placement::Of(panel);
    const Vector2 at(panel.localPosition());
    const std::optional<Vector2> to = placement.FromScreen(placement.ToScreen(at) + pixels);
    return to ? *to - at : Vector2(0);
}

/// The way that a panel still has to glide to the point of the world that it is pinned to, in pixels.
Vector2 GlideLeft(IconLabelDataPanel& panel) {
    CanvasWorldPositionLinker& linker = panel.canvasWorldPositionLinker();
    const std::optional<Vector2> goal = linker.goal();
    const Ref<Transform> parent = panel.transform().parent();
    if (!goal || !parent) {
        return Vector2(0);
    }
    return OnScreen(panel.transform(), (*goal - linker.anchor()) * RectOf(*parent).size);
}

bool OverlapsAny(const Rect& rect, std::span<const Rect> others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

bool Inside(const Rect& rect, const Rect& area) {
    return glm::all(glm::greaterThanEqual(rect.min(), area.min())) &&
           glm::all(glm::lessThanEqual(rect.max(), area.max()));
}

/// Steps of half a message's height to the spots that it may take, nearest first. Messages rise, so a spot
/// above counts as nearer than one as far below.
const std::vector<Vector2>& Steps() {
    static const std::vector<Vector2> steps = [] {
        std::vector<Vector2> all;
        for (int x = -kFarthestStep; x <= kFarthestStep; ++x) {
            for (int y = -kFarthestStep; y <= kFarthestStep; ++y) {
                all.emplace_back(x, y);
            }
        }
        const auto cost = [](Vector2 step) {
            const float down = step.y < 0 ? 1.5f : 1;
            return step.x * step.x + step.y * step.y * down * down;
        };
        std::ranges::stable_sort(all, {}, cost);
        return all;
    }();
    return steps;
}

}  // namespace

MessageSpacing& MessageSpacing::current() {
    return RunScoped<MessageSpacing>();
}

MessageSpacing::MessageSpacing() {
    World::current().Schedule(Phase::Camera, [this] { Update(); });
}

void MessageSpacing::Add(IconLabelDataPanel& panel) {
    // A panel that comes straight back from its pool still stands where it was moved to.
    if (const auto old = std::ranges::find(_entries, Ref<IconLabelDataPanel>(panel), &Entry::panel);
        old != _entries.end()) {
        Shift(*old, Vector2(0));
        _entries.erase(old);
    }
    _entries.push_back({panel});
}

void MessageSpacing::Update() {
    std::erase_if(_entries, [](Entry& entry) {
        if (!entry.panel) {
            return true;
        }
        if (entry.panel->object().activeInHierarchy()) {
            return false;
        }
        Shift(entry, Vector2(0));
        return true;
    });
    // Oldest first, so that each keeps its place and the younger make way.
    Obstacles obstacles;
    for (Entry& entry : _entries) {
        IconLabelDataPanel& panel = *entry.panel;
        // A new message shows at once where it belongs, rather than glide there from where its panel was.
        if (!entry.placed) {
            panel.canvasWorldPositionLinker().Arrive();
        }
        const std::optional<Rect> drawn = ShownRect(panel);
        if (!drawn) {
            continue;
        }
        // Where it belongs: where its ride takes it, had it not been moved; and the way that it still has to
        // glide after its ride.
        const Rect unmoved = Moved(*drawn, -OnScreen(panel.transform(), Vector2(entry.moved)));
        const Rect spot = Around(unmoved, Moved(unmoved, GlideLeft(panel)));
        if (!entry.placed || (--entry.wait <= 0 && IsRiddenOutOfPlace(*drawn, obstacles))) {
            // Where the crowd leaves it no free spot, it stays where it is and looks again a while later.
            const std::optional<Vector2> shift = Place(spot, obstacles, !entry.placed);
            Shift(entry, shift.value_or(entry.shift));
            entry.wait = shift ? 0 : kCrowdedWait;
            entry.placed = true;
        }
        const float alpha = panel.canvasGroup().alpha();
        entry.shown = entry.shown || alpha >= 1;
        if (!entry.shown || alpha >= kGoing) {
            obstacles.messages.push_back(Moved(spot, entry.shift));
            obstacles.drawn.push_back(ShownRect(panel).value_or(*drawn));
        }
    }
}

const std::vector<Rect>& MessageSpacing::Watched(Obstacles& obstacles) {
    if (!obstacles.watched) {
        const Rect screen{Vector2(0), Vector2(Application::screen().size)};
        obstacles.watched = ClearOfMessages::ScreenRects(screen, true);
    }
    return *obstacles.watched;
}

const std::vector<Rect>& MessageSpacing::Covers(Obstacles& obstacles) {
    if (!obstacles.covers) {
        obstacles.covers = InterfaceCover::ScreenRects();
    }
    return *obstacles.covers;
}

bool MessageSpacing::IsRiddenOutOfPlace(const Rect& drawn, Obstacles& obstacles) {
    return OverlapsAny(drawn, obstacles.drawn) || OverlapsAny(drawn, Watched(obstacles)) ||
           OverlapsAny(drawn, Covers(obstacles)) || !Inside(drawn, Application::screen().safeArea);
}

std::optional<Vector2> MessageSpacing::Place(const Rect& spot, Obstacles& obstacles, bool lands) {
    const Vector2 room = kRoomBetweenWords * spot.size.y;
    const float pitch = spot.size.y / 2;
    // Every bar nearby where it lands; afterwards, as it rides along, only those watched.
    const std::vector<Rect> bars = lands ? ClearOfMessages::ScreenRects(spot.Grown(
                                               Vector2(static_cast<float>(kFarthestStep) * pitch) + room))
                                         : Watched(obstacles);
    const Rect screen = Application::screen().safeArea;
    // Clear of everything if it can be; where the crowd leaves no such spot, over a bar or the body rather
    // than on another message or under the interface.
    for (const bool aroundBars : {true, false}) {
        for (const Vector2& step : Steps()) {
            const Rect rect = Moved(spot, step * pitch);
            const Rect roomy = rect.Grown(room);
            if (Inside(rect, screen) && !OverlapsAny(roomy, Covers(obstacles)) &&
                !OverlapsAny(roomy, obstacles.messages) && !(aroundBars && OverlapsAny(roomy, bars))) {
                return step * pitch;
            }
        }
    }
    return std::nullopt;
}

void MessageSpacing::Shift(Entry& entry, Vector2 pixels) {
    Transform& transform = entry.panel->transform();
    transform.setLocalPosition(transform.localPosition() - entry.moved);
    entry.shift = pixels;
    entry.moved = Vector3(InParent(transform, pixels), 0);
    transform.setLocalPosition(transform.localPosition() + entry.moved);
}

}  // namespace minnow
