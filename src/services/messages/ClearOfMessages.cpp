#include "services/messages/ClearOfMessages.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/Lens.h"
#include "engine/host/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace minnow {
namespace {

// Below this opacity a bar is fading out, and a message may cross it.
constexpr float kFaint = 0.5f;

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

}  // namespace

void ClearOfMessages::Describe(Fields<ClearOfMessages>& fields) {
    fields.Data("_radius", &ClearOfMessages::_radius).AtLeast(0);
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
}

std::vector<Rect> ClearOfMessages::ScreenRects(const Rect& area) {
    std::vector<Rect> rects;
    const Ref<Camera> camera = Camera::main();
    if (!camera) {
        return rects;
    }
    const Lens lens = camera->lens();
    const Frustum sight(lens);
    const auto near = [&](Vector3 center, float reach) {
        if (!sight.Touches(center, reach)) {
            return false;
        }
        const std::optional<Rect> around = AroundBall(lens, center, reach);
        return around && around->Overlaps(area);
    };
    for (const Ref<ClearOfMessages>& piece : enabled()) {
        const Transform& transform = piece->transform();
        const float scale = Largest(transform.worldScale());
        if (piece->_radius > 0) {
            if (near(transform.position(), piece->_radius * scale)) {
                rects.push_back(*AroundBall(lens, transform.position(), piece->_radius * scale));
            }
            continue;
        }
        // A piece on a world canvas lies within this reach of its object.
        const Rect own = piece->_rect->rect();
        const float reach = glm::length(glm::max(glm::abs(own.min()), glm::abs(own.max()))) * scale;
        if (piece->_worldCanvas && !near(transform.position(), reach)) {
            continue;
        }
        if (OpacityOf(transform) >= kFaint) {
            if (const std::optional<Rect> rect = Placement::Of(transform).Around(own);
                rect && rect->Overlaps(area)) {
                rects.push_back(*rect);
            }
        }
    }
    return rects;
}

}  // namespace minnow
