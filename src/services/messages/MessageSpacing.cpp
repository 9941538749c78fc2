#include "services/messages/MessageSpacing.h"

#include <span>

#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/paint/Placement.h"
#include "services/messages/ClearOfMessages.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {
namespace {

constexpr float kGap = 4;         // pixels between two messages
constexpr float kLiftSpeed = 18;  // the share of the way left that a lift goes in a second
constexpr int kMostDodges = 32;   // a message never looks past this many others for its place
// Seconds in which a new message glides in from where its panel was to its spot in the world.
constexpr float kArrival = 0.3f;

std::optional<Rect> ScreenRectOf(const Transform& transform) {
    return Placement::Of(transform).Around(RectOf(transform));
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
            const Vector2 low = glm::min(around->min(), rect->min());
            around = Rect{low, glm::max(around->max(), rect->max()) - low};
        }
    }
    return around;
}

/// Screen pixels to one unit up of the panel's parent, where the panel stands now.
float PixelsPerUnit(const Transform& panel) {
    const Ref<Transform> parent = panel.parent();
    const Placement placement = parent ? Placement::Of(*parent) : Placement::Of(panel);
    const Vector2 at(panel.localPosition());
    return glm::length(placement.ToScreen(at + Vector2(0, 1)) - placement.ToScreen(at));
}

bool OverlapsAny(const Rect& rect, std::span<const Rect> others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

/// How far, in pixels, `rect` must go to clear all of `placed`: up, or with `downward` down.
float ClearingLift(const Rect& rect, std::span<const Rect> placed, bool downward = false) {
    float goal = 0;
    for (int dodge = 0; dodge < kMostDodges; ++dodge) {
        Rect lifted = rect;
        lifted.position.y += goal;
        const auto blocker =
            std::ranges::find_if(placed, [&](const Rect& other) { return lifted.Overlaps(other); });
        if (blocker == placed.end()) {
            break;
        }
        goal = downward ? blocker->min().y - kGap - rect.max().y : blocker->max().y + kGap - rect.min().y;
    }
    return goal;
}

/// Whether a message there would be hidden by the interface, or cut off by the top of the screen.
bool UnderInterface(const Rect& rect, std::span<const Rect> covers) {
    return rect.max().y > Application::screen().safeArea.max().y || OverlapsAny(rect, covers);
}

void Raise(Transform& transform, float by) {
    transform.setLocalPosition(transform.localPosition() + Vector3(0, by, 0));
}

}  // namespace

MessageSpacing& MessageSpacing::current() {
    return RunScoped<MessageSpacing>();
}

MessageSpacing::MessageSpacing() {
    World::current().Schedule(Phase::Camera, [this] { Update(); });
}

void MessageSpacing::Add(IconLabelDataPanel& panel) {
    // A panel that comes straight back from its pool still stands where it was lifted to.
    if (const auto old = std::ranges::find(_entries, Ref<IconLabelDataPanel>(panel), &Entry::panel);
        old != _entries.end()) {
        Raise(panel.transform(), -old->lift);
        _entries.erase(old);
    }
    _entries.push_back({panel});
}

void MessageSpacing::Update() {
    std::erase_if(_entries, [](const Entry& entry) {
        if (!entry.panel) {
            return true;
        }
        if (entry.panel->object().activeInHierarchy()) {
            return false;
        }
        Raise(entry.panel->transform(), -entry.lift);
        return true;
    });
    if (_entries.empty()) {
        return;
    }
    // Bars and badges come first, so that every message makes way for them.
    Placed placed;
    placed.all = ClearOfMessages::ScreenRects();
    placed.pushing = placed.all;
    const std::vector<Rect> covers = InterfaceCover::ScreenRects();
    for (Entry& entry : _entries) {
        Place(entry, placed, covers);
    }
}

void MessageSpacing::Place(Entry& entry, Placed& placed, std::span<const Rect> covers) {
    Transform& transform = entry.panel->transform();
    const std::optional<Rect> shown = ShownRect(*entry.panel);
    const float pixels = PixelsPerUnit(transform);
    if (!shown || pixels <= 0) {
        return;
    }
    // While it arrives it flies in from where its panel was, and keeps clear of whatever it passes, but only
    // for as long as it passes it: it is placed afresh from its own spot, and at once.
    const bool arriving = entry.age < kArrival;
    entry.age += Time::unscaledDeltaTime();
    const float fromLift = arriving ? 0 : entry.lift;
    // Then it never sinks back while it lives, or messages would bob as others fade; so it looks on from
    // where it stands, and a bar that rises past its first spot pushes it along rather than run through it.
    Rect from = *shown;
    from.position.y -= (entry.lift - fromLift) * pixels;
    float clearing = ClearingLift(from, placed.all);
    // It glides to make way for another message, but at once for a bar, which moves with its fish, or for a
    // message that a bar pushes.
    float pushed = ClearingLift(from, placed.pushing);
    Rect raised = from;
    raised.position.y += clearing;
    // Where the stack would climb under the top bar, it grows downward instead, below the interface too.
    const bool downward = UnderInterface(raised, covers);
    if (downward) {
        std::vector<Rect> below = placed.all;
        below.insert(below.end(), covers.begin(), covers.end());
        clearing = ClearingLift(from, below, true);
        below = placed.pushing;
        below.insert(below.end(), covers.begin(), covers.end());
        pushed = ClearingLift(from, below, true);
    }
    const float goalLift = fromLift + clearing / pixels;
    const float pushedLift = fromLift + pushed / pixels;
    const float glide = Lerp(entry.lift, goalLift, Clamp01(Time::unscaledDeltaTime() * kLiftSpeed));
    const float lift = arriving   ? goalLift
                       : downward ? std::min(glide, std::max(pushedLift, goalLift))
                                  : std::max(glide, std::min(pushedLift, goalLift));
    Rect rect = *shown;
    Raise(transform, lift - entry.lift);
    rect.position.y += (lift - entry.lift) * pixels;
    entry.lift = lift;
    placed.all.push_back(rect);
    if (pushed != 0) {
        placed.pushing.push_back(rect);
    }
}

}  // namespace minnow
