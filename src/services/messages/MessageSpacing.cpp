#include "services/messages/MessageSpacing.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/paint/Placement.h"
#include "services/messages/ClearOfMessages.h"
#include "services/messages/IconLabelDataPanel.h"

namespace minnow {
namespace {

constexpr float kGap = 4;         // pixels between two messages
constexpr float kLiftSpeed = 18;  // the share of the way left that a lift goes in a second
constexpr int kMostDodges = 32;   // a message never looks past this many others for its place

std::optional<Rect> ScreenRectOf(const Transform& transform) {
    return Placement::Of(transform).Around(RectOf(transform));
}

/// Around the label and the icon, on the screen.
std::optional<Rect> ShownRect(const IconLabelDataPanel& panel) {
    std::optional<Rect> around = ScreenRectOf(panel.label().transform());
    const Transform& icon = panel.icon().transform();
    if (icon.object().activeInHierarchy()) {
        if (const std::optional<Rect> rect = ScreenRectOf(icon); rect && around) {
            const Vector2 low = glm::min(around->min(), rect->min());
            around = Rect{low, glm::max(around->max(), rect->max()) - low};
        }
    }
    return around;
}

bool Overlap(const Rect& one, const Rect& other) {
    const Rect shared = one.Overlap(other);
    return shared.size.x > 0 && shared.size.y > 0;
}

/// Screen pixels to one unit up of the panel's parent, where the panel stands now.
float PixelsPerUnit(const Transform& panel) {
    const Ref<Transform> parent = panel.parent();
    const Placement placement = parent ? Placement::Of(*parent) : Placement::Of(panel);
    const Vector2 at(panel.localPosition());
    return glm::length(placement.ToScreen(at + Vector2(0, 1)) - placement.ToScreen(at));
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
    std::vector<Rect> placed = ClearOfMessages::ScreenRects();
    for (Entry& entry : _entries) {
        Place(entry, placed);
    }
}

void MessageSpacing::Place(Entry& entry, std::vector<Rect>& placed) {
    Transform& transform = entry.panel->transform();
    const std::optional<Rect> shown = ShownRect(*entry.panel);
    const float pixels = PixelsPerUnit(transform);
    if (!shown || pixels <= 0) {
        return;
    }
    // Where it would be without its lift, then as high as it must go to clear the others.
    Rect rect = *shown;
    rect.position.y -= entry.lift * pixels;
    float goal = 0;
    for (int dodge = 0; dodge < kMostDodges; ++dodge) {
        Rect lifted = rect;
        lifted.position.y += goal;
        const auto blocker =
            std::ranges::find_if(placed, [&](const Rect& other) { return Overlap(lifted, other); });
        if (blocker == placed.end()) {
            break;
        }
        goal = blocker->max().y + kGap - rect.min().y;
    }
    // It never sinks back while it lives, or messages would bob as others fade.
    const float goalLift = std::max(goal / pixels, entry.lift);
    const float lift = Lerp(entry.lift, goalLift, Clamp01(Time::unscaledDeltaTime() * kLiftSpeed));
    Raise(transform, lift - entry.lift);
    entry.lift = lift;
    rect.position.y += lift * pixels;
    placed.push_back(rect);
}

}  // namespace minnow
