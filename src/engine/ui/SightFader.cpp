#include "engine/ui/SightFader.h"

#include "engine/camera/Camera.h"
#include "engine/scene/RunScoped.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InSight.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

// How deep it looks for what it draws: a bar's name and badge lie beneath the bar, out of its rectangle.
constexpr int kDepth = 3;
// The urgent are sought on one frame in this many: a crowd is asked whether each of its fishes is urgent.
constexpr std::int64_t kFramesPerSearch = 4;

/// Where the urgent lie, as the first bar of a frame found them, for all the bars.
struct UrgentThisFrame {
    std::int64_t frame = -1;
    std::vector<ScreenDisc> discs;
};

const std::vector<ScreenDisc>& UrgentDiscs(const Camera& camera) {
    UrgentThisFrame& urgent = RunScoped<UrgentThisFrame>();
    const std::int64_t frame = Time::frameCount();
    if (urgent.frame < 0 || frame - urgent.frame >= kFramesPerSearch) {
        urgent.frame = frame;
        urgent.discs.clear();
        for (const Ref<InSight>& subject : InSight::enabled()) {
            if (subject->urgent()) {
                if (const std::optional<ScreenDisc> disc = subject->OnScreen(camera)) {
                    urgent.discs.push_back(*disc);
                }
            }
        }
    }
    return urgent.discs;
}

}  // namespace

void SightFader::Describe(Fields<SightFader>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<RectTransform>();
    fields.Data("_fadeTime", &SightFader::_fadeTime).AtLeast(0);
    fields.Data("_faint", &SightFader::_faint).Between(0, 1);
    fields.Data("_urgentOnly", &SightFader::_urgentOnly);
}

void SightFader::OnEnable() {
    _seenThrough = false;
    GetComponent<CanvasGroup>()->setAlpha(1);
}

void SightFader::OnLateFrame() {
    _seenThrough = HasBehind();
    GetComponent<CanvasGroup>()->FadeTowards(_seenThrough ? _faint : 1, _fadeTime, 1 - _faint);
}

bool SightFader::HasBehind() const {
    const Ref<Camera> camera = Camera::main();
    const std::optional<Rect> own = Placement::Of(transform()).Around(RectOf(transform()));
    const std::optional<Rect> pieces = PiecesOnScreen(transform(), kDepth);
    if (!camera || !own || !pieces) {
        return false;
    }
    const Rect shown = own->Around(*pieces);
    if (_urgentOnly) {
        return std::ranges::any_of(UrgentDiscs(*camera),
                                   [&](const ScreenDisc& disc) { return disc.Overlaps(shown); });
    }
    return std::ranges::any_of(InSight::enabled(), [&](const Ref<InSight>& subject) {
        const std::optional<ScreenDisc> disc = subject->OnScreen(*camera);
        return disc && disc->Overlaps(shown);
    });
}

}  // namespace engine
