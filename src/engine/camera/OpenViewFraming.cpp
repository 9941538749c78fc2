#include "engine/camera/OpenViewFraming.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/host/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/InterfaceCover.h"

namespace engine {
namespace {

// Covers that leave less than this share of the screen open are passing by, or would frame the subject in
// a slot; the middle of the safe area serves then.
constexpr float kNarrowestOpening = 0.3f;

}  // namespace

void OpenViewFraming::Describe(Fields<OpenViewFraming>& fields) {
    fields.Requires<VirtualCamera>();
    fields.Data("_settleTime", &OpenViewFraming::_settleTime).AtLeast(0);
}

Vector2 OpenViewFraming::OpenMiddle() {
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
        return safe.center() / size;
    }
    return Vector2(safe.center().x, (top + bottom) / 2) / size;
}

void OpenViewFraming::OnEnable() {
    _settled = false;
}

void OpenViewFraming::OnLateFrame() {
    VirtualCamera& camera = *GetComponent<VirtualCamera>();
    const Vector2 goal = OpenMiddle();
    const float share =
        _settled && _settleTime > 0 ? 1 - std::exp(-Time::unscaledDeltaTime() / _settleTime) : 1;
    camera.setFramePoint(Lerp(camera.framePoint(), goal, share));
    _settled = true;
}

}  // namespace engine
