#include "services/messages/ClearOfMessages.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/graphics/Lens.h"
#include "engine/host/Application.h"
#include "engine/scene/RunScoped.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace minnow {
namespace {

// Below this opacity a bar is fading out, and a message may cross it.
constexpr float kFaint = 0.5f;

// What a world canvas shows lies within this many times the reach of its own rectangle, so that one farther
// off the screen than that shows nothing on it.
constexpr float kCanvasReach = 2;

/// How far from its object the farthest corner of a rectangle lies.
float FarthestCorner(const Rect& rect) {
    return glm::length(glm::max(glm::abs(rect.min()), glm::abs(rect.max())));
}

float Largest(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

/// The square on the screen around a ball of the world.
std::optional<Rect> AroundBall(const Lens& lens, Vector3 center, float radius) {
    const Vector3 middle = lens.WorldToViewport(center);
    if (middle.z <= lens.nearPlane) {
        return std::nullopt;
    }
    const Vector3 side = lens.WorldToViewport(center + lens.rotation * Vector3(radius, 0, 0));
    const Vector2 screen(Application::screen().size);
    const Vector2 reach(glm::length((Vector2(side) - Vector2(middle)) * screen));
    return Rect{Vector2(middle) * screen - reach, reach * 2.0f};
}

/// How a piece lands on the screen, and how opaque it is drawn, worked out as the interface draws it: from
/// its canvas down. None if the canvas is no longer above it.
std::optional<std::pair<Placement, float>> DrawnFrom(const Canvas& canvas, const Lens& lens,
                                                     const Transform& piece) {
    const Ref<CanvasGroup> group = piece.GetComponent<CanvasGroup>();
    const float own = group && group->enabled() ? group->alpha() : 1;
    if (&piece == &canvas.transform()) {
        return std::pair{Placement::OfRoot(canvas, lens), own};
    }
    const Ref<Transform> parent = piece.parent();
    auto above = parent ? DrawnFrom(canvas, lens, *parent) : std::nullopt;
    if (!above) {
        return std::nullopt;
    }
    return std::pair{above->first.OfChild(piece), above->second * own};
}

/// Those that are watched and enabled.
struct Watched {
    std::vector<Ref<ClearOfMessages>> members;
};

}  // namespace

void ClearOfMessages::Describe(Fields<ClearOfMessages>& fields) {
    fields.Data("_radius", &ClearOfMessages::_radius).AtLeast(0);
    fields.Data("_watched", &ClearOfMessages::_watched);
    fields.Check([](const ClearOfMessages& self) -> std::string {
        if (self._radius > 0 || self.GetComponent<RectTransform>()) {
            return "";
        }
        return "needs a RectTransform on its object, or a _radius for a body of the world";
    });
}

void ClearOfMessages::OnEnable() {
    _rect = GetComponent<RectTransform>();
    _worldCanvas = nullptr;
    for (Ref<Canvas> canvas = GetComponentInParent<Canvas>(); canvas;
         canvas = canvas->transform().parent() ? canvas->transform().parent()->GetComponentInParent<Canvas>()
                                               : nullptr) {
        if (canvas->isRoot()) {
            _worldCanvas = canvas->space() == Canvas::Space::World ? canvas : nullptr;
            break;
        }
    }
    EnabledRoll::OnEnable();
    if (_watched) {
        RunScoped<Watched>().members.emplace_back(*this);
    }
}

void ClearOfMessages::OnDisable() {
    std::erase(RunScoped<Watched>().members, this);
    EnabledRoll::OnDisable();
}

std::vector<Rect> ClearOfMessages::ScreenRects(const Rect& area, bool watched) {
    std::vector<Rect> rects;
    const Ref<Camera> camera = Camera::main();
    if (!camera) {
        return rects;
    }
    const Lens lens = camera->lens();
    const Frustum sight(lens);
    const auto near = [&](const Transform& transform, float reach) {
        reach *= Largest(transform.worldScale());
        if (!sight.Touches(transform.position(), reach)) {
            return false;
        }
        const std::optional<Rect> around = AroundBall(lens, transform.position(), reach);
        return around && around->Overlaps(area);
    };
    // The pieces of one badge come one after the other, and share its answer.
    const Canvas* lastCanvas = nullptr;
    bool isLastNear = false;
    for (const Ref<ClearOfMessages>& piece : watched ? RunScoped<Watched>().members : enabled()) {
        const Transform& transform = piece->transform();
        if (piece->_radius > 0) {
            if (near(transform, piece->_radius)) {
                const float reach = piece->_radius * Largest(transform.worldScale());
                rects.push_back(*AroundBall(lens, transform.position(), reach));
            }
            continue;
        }
        if (const Canvas* canvas = piece->_worldCanvas.get()) {
            if (canvas != std::exchange(lastCanvas, canvas)) {
                isLastNear =
                    near(canvas->transform(), kCanvasReach * FarthestCorner(RectOf(canvas->transform())));
            }
            if (!isLastNear) {
                continue;
            }
        }
        if (OpacityOf(transform) >= kFaint) {
            if (const std::optional<Rect> rect = Placement::Of(transform).Around(piece->_rect->rect());
                rect && rect->Overlaps(area)) {
                rects.push_back(*rect);
            }
        }
    }
    return rects;
}

}  // namespace minnow
