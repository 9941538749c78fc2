#include "engine/camera/OpenViewFraming.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/host/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/InterfaceCover.h"

namespace engine {
namespace {

// Covers that leave less than this share of the screen open are passing by, or would frame the subject in
// a slot; the safe area serves then.
constexpr float kNarrowestOpening = 0.3f;

/// Moves `value` towards `goal` on a critically damped spring that takes about `time` seconds, so that it
/// neither jumps nor overshoots when the goal does. `rate` is its speed, kept between calls.
Vector2 SpringTowards(Vector2 value, Vector2 goal, Vector2& rate, float time, float seconds) {
    if (time <= 0) {
        rate = {};
        return goal;
    }
    const float stiffness = 2 / time;
    const float x = stiffness * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 off = value - goal;
    const Vector2 pull = (rate + stiffness * off) * seconds;
    rate = (rate - stiffness * pull) * decay;
    return goal + (off + pull) * decay;
}

}  // namespace

void OpenViewFraming::Describe(Fields<OpenViewFraming>& fields) {
    fields.Requires<VirtualCamera>();
    fields.Data("_settleTime", &OpenViewFraming::_settleTime).AtLeast(0);
    // Past about half, a subject at speed would stand at the edge of the open part.
    fields.Data("_lead", &OpenViewFraming::_lead).Between(0, 0.6f);
    fields.Data("_fullLeadSpeed", &OpenViewFraming::_fullLeadSpeed).Above(0);
    fields.Data("_leadTime", &OpenViewFraming::_leadTime).AtLeast(0);
}

Rect OpenViewFraming::OpenArea() {
    const Screen screen = Application::screen();
    const Vector2 size(screen.size);
    const Rect safe = screen.safeArea;
    float top = safe.max().y;
    float bottom = safe.min().y;
    for (const Rect& cover : InterfaceCover::ScreenRects()) {
        if (cover.center().y > size.y / 2) {
            top = std::min(top, cover.min().y);
        } else {
            bottom = std::max(bottom, cover.max().y);
        }
    }
    if (top - bottom < size.y * kNarrowestOpening) {
        return safe;
    }
    return {{safe.min().x, bottom}, {safe.size.x, top - bottom}};
}

Vector2 OpenViewFraming::OpenMiddle() {
    return OpenArea().center() / Vector2(Application::screen().size);
}

void OpenViewFraming::OnEnable() {
    _settled = false;
    _leadNow = {};
    _leadRate = {};
    _lastPlace.reset();
}

void OpenViewFraming::OnLateFrame() {
    VirtualCamera& camera = *GetComponent<VirtualCamera>();
    const float settle =
        _settled && _settleTime > 0 ? 1 - std::exp(-Time::unscaledDeltaTime() / _settleTime) : 1;
    _middle = Lerp(_middle, OpenMiddle(), settle);

    // The lead holds while the game's clock stands still, and eases back as the subject stops.
    if (const float seconds = Time::deltaTime(); seconds > 0) {
        Vector2 goal;
        if (const Ref<Transform> subject = camera.follow()) {
            const Vector3 place = subject->position();
            if (_lastPlace) {
                goal = LeadFor(place, (place - *_lastPlace) / seconds);
            }
            _lastPlace = place;
        } else {
            _lastPlace.reset();
        }
        _leadNow = SpringTowards(_leadNow, goal, _leadRate, _leadTime, seconds);
    }
    camera.setFramePoint(_middle + _leadNow);
    _settled = true;
}

Vector2 OpenViewFraming::LeadFor(Vector3 place, Vector3 velocity) const {
    const Ref<Camera> camera = Camera::main();
    const Vector3 way{velocity.x, 0, velocity.z};
    const float speed = glm::length(way);
    if (!camera || _lead <= 0 || speed < 1e-3f) {
        return {};
    }
    // The way as the screen shows it, at the subject.
    const Vector3 from = camera->WorldToScreenPoint(place);
    const Vector3 to = camera->WorldToScreenPoint(place + way / speed);
    const Vector2 across = Vector2(to - from);
    if (from.z <= 0 || to.z <= 0 || SqrLength(across) < 1e-6f) {
        return {};
    }
    const Vector2 size(Application::screen().size);
    const float share = std::min(speed / _fullLeadSpeed, 1.0f);
    return -Normalized(across) * OpenArea().size * (0.5f * _lead * share) / size;
}

}  // namespace engine
