#include "engine/camera/OpenViewFraming.h"

#include <array>

#include "engine/camera/Camera.h"
#include "engine/camera/FramedAlong.h"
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

/// Where the middle of the picture may stand, along one axis of the viewport.
struct Span {
    float low;
    float high;

    /// The part shared with `other`; when they do not meet, the end nearest to it.
    Span Within(Span other) const {
        if (other.high < low) {
            return {low, low};
        }
        if (other.low > high) {
            return {high, high};
        }
        return {std::max(low, other.low), std::min(high, other.high)};
    }
};

/// Half the size that a ball of `radius` about `place` is shown at, in viewport points: the larger half, as
/// its nearer side looks bigger.
Vector2 ShownRadius(const Lens& lens, Vector3 place, float radius) {
    const Vector2 at(lens.WorldToViewport(place));
    const Vector3 ahead = lens.rotation * kForward;
    const Vector3 up = Normalized(Vector3(ahead.x, 0, ahead.z));
    Vector2 shown;
    for (const Vector3& way : {lens.rotation * kRight, up, kUp}) {
        for (const float side : {-radius, radius}) {
            shown = glm::max(shown, glm::abs(Vector2(lens.WorldToViewport(place + way * side)) - at));
        }
    }
    return shown;
}

/// Where the middle of the picture may stand for a ball of `radius` shown `off` the middle to be in `open`.
std::array<Span, 2> SpansFor(const Rect& open, Vector2 off, Vector2 radius) {
    std::array<Span, 2> spans;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = open.min()[axis] + radius[axis] - off[axis];
        const float high = open.max()[axis] - radius[axis] - off[axis];
        spans[axis] = low <= high ? Span{low, high} : Span{(low + high) / 2, (low + high) / 2};
    }
    return spans;
}

}  // namespace

void OpenViewFraming::Describe(Fields<OpenViewFraming>& fields) {
    fields.Requires<VirtualCamera>();
    fields.Data("_settleTime", &OpenViewFraming::_settleTime).AtLeast(0);
    fields.Data("_radius", &OpenViewFraming::_radius).AtLeast(0);
    // Past about half, a subject at speed would stand at the edge of the open part.
    fields.Data("_lead", &OpenViewFraming::_lead).Between(0, 0.6f);
    fields.Data("_leadDown", &OpenViewFraming::_leadDown).Between(0, 1);
    fields.Data("_leadAcross", &OpenViewFraming::_leadAcross).Between(0, 1);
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
    const Vector2 size(Application::screen().size);
    const Rect open = OpenArea();
    const Rect goalOpen{open.position / size, open.size / size};
    const float settle =
        _settled && _settleTime > 0 ? 1 - std::exp(-Time::unscaledDeltaTime() / _settleTime) : 1;
    _open = {Lerp(_open.position, goalOpen.position, settle), Lerp(_open.size, goalOpen.size, settle)};
    const Lens lens = camera.LensShowingAt(camera.framePoint());

    // The lead holds while the game's clock stands still, and eases back as the subject stops.
    if (const float seconds = Time::deltaTime(); seconds > 0) {
        Vector2 lead;
        if (const Ref<Transform> subject = camera.follow()) {
            const Vector3 place = subject->position();
            if (_lastPlace) {
                lead = LeadFor(lens, place, (place - *_lastPlace) / seconds);
            }
            _lastPlace = place;
        } else {
            _lastPlace.reset();
        }
        const Vector2 goal = Placed(camera, lens, _open.center() + lead, false) - _open.center();
        _leadNow = _settled ? SpringTowards(_leadNow, goal, _leadRate, _leadTime, seconds) : goal;
    }
    camera.setFramePoint(Placed(camera, lens, _open.center() + _leadNow, true));
    _settled = true;
}

Vector2 OpenViewFraming::LeadFor(const Lens& lens, Vector3 place, Vector3 velocity) const {
    const Vector3 way{velocity.x, 0, velocity.z};
    const float speed = glm::length(way);
    if (_lead <= 0 || speed < 1e-3f) {
        return {};
    }
    // The way as the screen shows it, at the subject.
    const Vector2 size(Application::screen().size);
    const Vector2 across =
        (Vector2(lens.WorldToViewport(place + way / speed)) - Vector2(lens.WorldToViewport(place))) * size;
    if (SqrLength(across) < 1e-6f) {
        return {};
    }
    const float share = std::min(speed / _fullLeadSpeed, 1.0f);
    const Vector2 shown = Normalized(across);
    const Vector2 lead = _lead * Vector2(_leadAcross, shown.y < 0 ? _leadDown : 1);
    return -shown * lead * _open.size * (0.5f * share);
}

Vector2 OpenViewFraming::Placed(const VirtualCamera& camera, const Lens& lens, Vector2 wanted,
                                bool alone) const {
    // The lens shows the subject where it stands now, which is near where it will stand, so that the offsets
    // of the others from it hardly change with the move.
    const Vector3 framed = camera.framedPoint();
    const Vector2 shown = camera.framePoint();
    const Ref<Transform> subject = camera.follow();
    const auto isOnTheSubject = [&](const Transform& place) {
        return subject && (&place == subject.get() || place.IsChildOf(*subject));
    };
    float radius = _radius;
    for (const Ref<FramedAlong>& own : FramedAlong::enabled()) {
        if (isOnTheSubject(own->transform())) {
            radius = std::max(radius, own->radius());
        }
    }
    std::array<Span, 2> spans =
        SpansFor(_open, Vector2(lens.WorldToViewport(framed)) - shown, ShownRadius(lens, framed, radius));
    const auto nearest = [&] {
        return Vector2(std::clamp(wanted.x, spans[0].low, spans[0].high),
                       std::clamp(wanted.y, spans[1].low, spans[1].high));
    };
    if (alone) {
        return nearest();
    }
    for (const Ref<FramedAlong>& other : FramedAlong::enabled()) {
        const Vector3 at = other->transform().position();
        const Vector3 seen = lens.WorldToViewport(at);
        if (isOnTheSubject(other->transform()) || seen.z <= 0 ||
            glm::distance(Vector2(at.x, at.z), Vector2(framed.x, framed.z)) > other->reach()) {
            continue;
        }
        const std::array<Span, 2> its =
            SpansFor(_open, Vector2(seen) - shown, ShownRadius(lens, at, other->radius()));
        for (int axis = 0; axis < 2; ++axis) {
            spans[axis] = spans[axis].Within(its[axis]);
        }
    }
    return nearest();
}

}  // namespace engine
