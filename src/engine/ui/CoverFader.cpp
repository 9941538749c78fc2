#include "engine/ui/CoverFader.h"

#include "engine/scene/RunScoped.h"
#include "engine/scene/Time.h"
#include "engine/ui/InterfaceCover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Placement.h"

namespace engine {
namespace {

/// The covers as the first fader of a frame found them. Every fish carries a fader, and finding where the
/// covers lie costs more than all the rest of its work.
// A fader looks for covers on one frame in this many, each on a turn of its own, and fades on every frame.
constexpr std::int64_t kFramesPerLook = 4;

struct CoversThisFrame {
    std::int64_t frame = -1;
    std::vector<Rect> rects;
    std::int64_t turns = 0;  // handed out so far
};

const std::vector<Rect>& Covers() {
    CoversThisFrame& covers = RunScoped<CoversThisFrame>();
    if (covers.frame != Time::frameCount()) {
        covers.frame = Time::frameCount();
        covers.rects = InterfaceCover::ScreenRects();
    }
    return covers.rects;
}

bool Overlaps(const Rect& rect, const std::vector<Rect>& covers) {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return rect.Overlaps(cover); });
}

/// Around what is shown: the pieces beneath it, which a badge's own rectangle holds with room to spare.
std::optional<Rect> ShownRect(const Transform& transform) {
    std::optional<Rect> around;
    for (const Ref<Transform>& piece : transform.children()) {
        if (!piece->object().activeInHierarchy()) {
            continue;
        }
        if (const std::optional<Rect> rect = Placement::Of(*piece).Around(RectOf(*piece))) {
            const Vector2 low = around ? glm::min(around->min(), rect->min()) : rect->min();
            const Vector2 high = around ? glm::max(around->max(), rect->max()) : rect->max();
            around = Rect{low, high - low};
        }
    }
    return around ? around : Placement::Of(transform).Around(RectOf(transform));
}

}  // namespace

void CoverFader::Describe(Fields<CoverFader>& fields) {
    fields.Requires<CanvasGroup>();
    fields.Requires<RectTransform>();
    fields.Data("_fadeTime", &CoverFader::_fadeTime).AtLeast(0);
}

void CoverFader::OnEnable() {
    _covered = false;
    _turn = RunScoped<CoversThisFrame>().turns++ % kFramesPerLook;
    _group = GetComponent<CanvasGroup>();
    _group->setAlpha(1);
}

void CoverFader::OnLateFrame() {
    if ((Time::frameCount() + _turn) % kFramesPerLook == 0) {
        _covered = IsCovered();
    }
    _group->FadeTowards(_covered ? 0 : 1, _fadeTime);
}

bool CoverFader::IsCovered() const {
    const std::vector<Rect>& covers = Covers();
    // The badge's own rectangle holds what it shows, so a badge that lies clear of every cover by it is
    // clear.
    const auto bounds =
        covers.empty() ? std::nullopt : Placement::Of(transform()).Around(RectOf(transform()));
    const std::optional<Rect> own =
        bounds && Overlaps(*bounds, covers) ? ShownRect(transform()) : std::nullopt;
    return own && Overlaps(*own, covers);
}

}  // namespace engine
