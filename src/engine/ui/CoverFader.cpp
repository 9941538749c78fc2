#include "engine/ui/CoverFader.h"

#include <utility>

#include "engine/camera/Camera.h"
#include "engine/host/Application.h"
#include "engine/scene/RunScoped.h"
#include "engine/scene/Time.h"
#include "engine/ui/InSight.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

// A fader looks for covers on one frame in this many, each on a turn of its own, and fades on every frame.
constexpr std::int64_t kFramesPerLook = 4;
// Of the margin kept from a cover, the share kept from a body that keeps signs off it.
constexpr float kBodyMarginShare = 0.25f;

/// What signs give way to, as the first fader of a frame found it: every fish carries a fader, and finding
/// where the covers lie costs more than all the rest of its work.
struct CoversThisFrame {
    std::int64_t frame = -1;
    std::vector<Rect> rects;
    std::vector<std::pair<Ref<Transform>, ScreenDisc>> bodies;  // of what keeps signs off it
    std::int64_t turns = 0;                                     // handed out so far
};

const CoversThisFrame& Covers() {
    CoversThisFrame& covers = RunScoped<CoversThisFrame>();
    if (covers.frame != Time::frameCount()) {
        covers.frame = Time::frameCount();
        covers.rects = InterfaceCover::ScreenRects(true);
        covers.bodies.clear();
        const Ref<Camera> camera = Camera::main();
        for (const Ref<InSight>& subject : camera ? InSight::enabled() : std::vector<Ref<InSight>>{}) {
            if (subject->clearOfSigns()) {
                if (const std::optional<ScreenDisc> disc = subject->OnScreen(*camera)) {
                    covers.bodies.emplace_back(subject->transform(), *disc);
                }
            }
        }
    }
    return covers;
}

}  // namespace

void CoverFader::Describe(Fields<CoverFader>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<RectTransform>();
    fields.Data("_fadeTime", &CoverFader::_fadeTime).AtLeast(0);
    fields.Data("_margin", &CoverFader::_margin).AtLeast(0);
    fields.Data("_owner", &CoverFader::_owner).Optional();
}

void CoverFader::OnEnable() {
    _covered = false;
    _looked = false;
    _turn = RunScoped<CoversThisFrame>().turns++ % kFramesPerLook;
    _group = GetComponent<CanvasGroup>();
}

void CoverFader::OnLateFrame() {
    if (!_looked || (Time::frameCount() + _turn) % kFramesPerLook == 0) {
        _covered = IsCovered();
    }
    // One that comes to life under a bar, as a gate's sign at a level's start, never shows there.
    if (!std::exchange(_looked, true)) {
        _group->setAlpha(_covered ? 0 : 1);
    }
    _group->FadeTowards(_covered ? 0 : 1, _fadeTime);
}

bool CoverFader::IsCovered() const {
    const CoversThisFrame& covers = Covers();
    if (covers.rects.empty() && covers.bodies.empty()) {
        return false;
    }
    const Vector2Int screen = Application::screen().size;
    const float margin = _margin * static_cast<float>(std::max(screen.x, screen.y));
    const Transform* own = _owner ? _owner.get() : transform().parent().get();
    const auto reaches = [&](const std::optional<Rect>& rect) {
        if (!rect) {
            return false;
        }
        // A bar stands still, so a sign fades well before it; a body is met at fighting distance, where a
        // sign beside it still tells the player what it is up against, so it gives way only close by.
        const Rect nearCover = rect->Grown(Vector2(margin));
        const Rect nearBody = rect->Grown(Vector2(margin * kBodyMarginShare));
        return std::ranges::any_of(covers.rects,
                                   [&](const Rect& cover) { return nearCover.Overlaps(cover); }) ||
               std::ranges::any_of(covers.bodies, [&](const auto& body) {
                   return body.second.Overlaps(nearBody) && !(own && body.first->IsChildOf(*own));
               });
    };
    // The sign's own rectangle holds what it shows, so a sign that lies clear of everything by it is clear.
    return reaches(Placement::Of(transform()).Around(RectOf(transform()))) &&
           reaches(PiecesOnScreen(transform()));
}

}  // namespace engine
