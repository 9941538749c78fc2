/*
 * Judges each frame of play for faults of the screen and keeps the time they last. Draw has
 * `Shown` read the frame, asks one helper for each lasting fault, and passes the answer to Note,
 * where an empty string means the fault is absent. Note opens, lengthens or closes the episode of
 * that field, so a field has at most one under way. Piles of texts go another way: CountPiles
 * follows pairs of texts and counts meetings, not time. Call EndAll before Worst at the end of a
 * run, or the episodes still under way are missing from it.
 */
#include "playtest/record/ScreenAudit.h"

#include <algorithm>

#include "engine/host/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/levels/gates/BossFightPopup.h"
#include "flow/tutorial/TutorialMask.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/player/PlayerView.h"
#include "playtest/Sight.h"
#include "playtest/record/Shown.h"

namespace minnow {
namespace {

constexpr float kHiddenShare = 1.0f / 3;  // of the player's body
constexpr float kThreatHiddenShare = 0.5f;
constexpr float kPiledShare = 0.2f;  // of the smaller text's area
constexpr std::size_t kWorst = 5;    // episodes kept of each field

/// Whether this frame is one of play: no pause, popup or callout, and a player to watch.
bool IsPlay() {
    if (IsLoading() || IsPaused() || !See<PlayerView>()) {
        return false;
    }
    for (const Ref<BasePopup>& popup : OpenPopups()) {
        if (!popup.As<BossFightPopup>()) {
            return false;
        }
    }
    const std::vector<Ref<TutorialMask>> masks = SeeFixtures<TutorialMask>();
    // A mask without a group has no opacity to read, so it counts as shown.
    return std::ranges::none_of(masks, [](const Ref<TutorialMask>& mask) {
        const Ref<CanvasGroup> group = mask->GetComponent<CanvasGroup>();
        return !group || group->alpha() > 0;
    });
}

/// The first of `drawn` that lies over `point`.
const Drawn* Over(Vector2 point, const std::vector<Drawn>& drawn) {
    // The result points into `drawn`, so it holds only while that vector lives unchanged.
    const auto over =
        std::ranges::find_if(drawn, [point](const Drawn& one) { return one.rect.Contains(point); });
    return over == drawn.end() ? nullptr : &*over;
}

/// What hides more than a third of the player's body, or lies on it if it is another's sign; empty if
/// nothing.
std::string HiderOfPlayer(const Shown& shown) {
    // One point of the middle under another's sign is enough; the share below does not matter
    // then.
    for (const Vector2& point : shown.bodyMiddle) {
        if (const Drawn* sign = Over(point, shown.othersSigns)) {
            return PathOf(sign->by) + " on the player";
        }
    }
    std::string hider;
    std::size_t hidden = 0;
    // A mesh gives 35 points, so a body of one mesh counts as hidden from 12 on, as 12 > 35 / 3.
    // The name returned is that of the first cover met, which need not hide the most.
    for (const Vector2& point : shown.body) {
        std::string over;
        if (const Drawn* piece = Over(point, shown.interface)) {
            over = "the player under " + PathOf(piece->by);
        } else if (!shown.outlined) {
            // Only asked when the body has no outline that shows through what stands before it.
            // The rectangle rules out most meshes cheaply before the walk round the outline.
            const auto mesh = std::ranges::find_if(shown.nearer, [point](const Cover& cover) {
                return cover.extent.Contains(point) && IsInside(point, cover.outline);
            });
            over = mesh == shown.nearer.end() ? "" : "the player behind " + PathOf(mesh->by);
        }
        if (!over.empty()) {
            ++hidden;
            hider = hider.empty() ? over : hider;
        }
    }
    return static_cast<float>(hidden) > kHiddenShare * static_cast<float>(shown.body.size()) ? hider : "";
}

/// Where a part of the player's body lies outside the open screen; empty if it does not.
std::string PlayerOutside(const Shown& shown, Rect safe) {
    // One point suffices here, so a panel over the body's edge counts as `player_out` while it
    // covers too little for `player_hidden`.
    for (const Vector2& point : shown.body) {
        if (!safe.Contains(point)) {
            return "the player outside the safe area";
        }
        if (const Drawn* piece = Over(point, shown.interface)) {
            return "the player under " + PathOf(piece->by);
        }
    }
    return "";
}

std::string HiddenThreat(const Shown& shown) {
    for (const std::vector<Area>* areas : {&shown.threats, &shown.telegraphs}) {
        for (const Area& area : *areas) {
            const Drawn* first = nullptr;
            std::size_t under = 0;
            for (const Vector2& point : area.points) {
                if (const Drawn* piece = Over(point, shown.interface)) {
                    first = first ? first : piece;
                    ++under;
                }
            }
            // Of a decal's 9 points, 5 must be under. With none under, the test fails, so `first`
            // is set whenever it is read.
            if (static_cast<float>(under) > kThreatHiddenShare * static_cast<float>(area.points.size())) {
                return PathOf(area.by) + " under " + PathOf(first->by);
            }
        }
    }
    return "";
}

// The slightest overlap counts, and the player's own signs are judged with the others.
std::string CoveredLabel(const Shown& shown) {
    for (const Drawn& sign : shown.signs) {
        for (const Drawn& piece : shown.interface) {
            if (sign.rect.Overlaps(piece.rect)) {
                return PathOf(sign.by) + " under " + PathOf(piece.by);
            }
        }
    }
    return "";
}

}  // namespace

float AuditTotals::playerSize() const {
    if (playerSizes.empty()) {
        return 0;
    }
    // A copy, as nth_element reorders what it is given. An even count takes the upper of the two
    // middle values: 0.1, 0.2, 0.3, 0.4 gives 0.3.
    std::vector<float> sorted = playerSizes;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

std::string AuditTotals::ToJson() const {
    return fmt::format(R"({{"seconds": {:.1f}, "threat_hidden": {:.2f}, "player_hidden": {:.2f}, )"
                       R"("player_out": {:.2f}, "texts_piled": {}, "labels_covered": {:.2f}, )"
                       R"("player_size": {:.3f}}})",
                       seconds, threatHidden, playerHidden, playerOut, textsPiled, labelsCovered,
                       playerSize());
}

void ScreenAudit::Draw(const Frame& frame) {
    // Frames outside play leave before any note, so an episode neither grows nor ends over a
    // pause: a fault still there afterwards goes on as the same one.
    if (!frame.drawers || !frame.world || !IsPlay()) {
        return;
    }
    const PlayerView& player = *See<PlayerView>();
    const Shown shown = Shown::Of(frame, player);
    // Goes before the notes, as `now()` reads this sum when there is no clock.
    _totals.seconds += _frameTime;

    if (shown.body.empty()) {
        // Only what the lens cannot see at all is left out of a frame.
        Note("player_hidden", "", _totals.playerHidden);
        // A player with no health left may be missing from the frame without a fault.
        Note("player_out", player.healthModule().amount() > 0 ? "the player off the screen" : "",
             _totals.playerOut);
    } else {
        Note("player_hidden", HiderOfPlayer(shown), _totals.playerHidden);
        Note("player_out", PlayerOutside(shown, Application::screen().safeArea), _totals.playerOut);
        const float shorterSide = static_cast<float>(std::min(frame.size.x, frame.size.y));
        _totals.playerSizes.push_back(shown.bodyExtent.size.y / shorterSide);
    }
    Note("threat_hidden", HiddenThreat(shown), _totals.threatHidden);
    Note("labels_covered", CoveredLabel(shown), _totals.labelsCovered);
    CountPiles(shown);
}

void ScreenAudit::CountPiles(const Shown& shown) {
    // Each pair that comes to lie on each other counts once, until they part.
    std::set<std::pair<const Object*, const Object*>> meetings;
    for (auto first = shown.texts.begin(); first != shown.texts.end(); ++first) {
        for (auto second = std::next(first); second != shown.texts.end(); ++second) {
            // Ordered by address, so a pair is the same whichever text is drawn first.
            const std::pair pair = std::minmax(first->by, second->by);
            const bool met = _meetings.contains(pair);
            const float shared = first->rect.Overlap(second->rect).area();
            // A meeting starts above a fifth of the smaller text and lasts until nothing is
            // shared. With areas 100 and 50 it starts above 10, and a dip to 3 does not end it, so
            // texts that jitter round the limit count once.
            if ((met && shared > 0) ||
                shared > kPiledShare * std::min(first->rect.area(), second->rect.area())) {
                meetings.insert(pair);
                if (!met) {
                    ++_totals.textsPiled;
                    Begin("texts_piled", fmt::format(R"("{}" on "{}")", first->text, second->text));
                }
            }
        }
    }
    // Pairs that parted, or lost a text, are not in the new set and count again if they meet
    // again.
    _meetings = std::move(meetings);
}

void ScreenAudit::Note(const std::string& field, const std::string& what, double& total) {
    const auto episode = _happening.find(field);
    if (what.empty()) {
        if (episode != _happening.end()) {
            End(episode);
        }
        return;
    }
    // At 0.1 seconds a frame, three faulty frames add 0.3 to the total; the episode begins with
    // 0.1 and gains 0.1 twice.
    total += _frameTime;
    if (episode == _happening.end()) {
        Begin(field, what);
    } else {
        episode->second.length += _frameTime;
    }
}

void ScreenAudit::Begin(const std::string& field, const std::string& what) {
    const Episode episode{field, now(), 0, what};
    _beginnings.push_back(episode);
    // A pile never enters `_happening`, so it gets no end and no length; the first five are kept
    // instead of the longest.
    if (field == "texts_piled") {
        if (std::vector<Episode>& first = _worst[field]; first.size() < kWorst) {
            first.push_back(episode);
        }
        return;
    }
    _happening[field] = episode;
    _happening[field].length = _frameTime;
}

void ScreenAudit::End(std::map<std::string, Episode>::iterator episode) {
    const Episode& over = _endings.emplace_back(episode->second);
    std::vector<Episode>& longest = _worst[over.field];
    // Keeps the longest first, and an equal length goes after those already there. A new 3 among
    // 5, 4, 3, 2, 1 lands behind the old 3, and the 1 drops out.
    longest.insert(std::ranges::upper_bound(longest, over.length, std::greater<>(), &Episode::length), over);
    if (longest.size() > kWorst) {
        longest.pop_back();
    }
    _happening.erase(episode);
}

void ScreenAudit::EndAll() {
    // End erases the entry it is given, so each round takes the first one afresh.
    while (!_happening.empty()) {
        End(_happening.begin());
    }
}

std::vector<Episode> ScreenAudit::Worst() const {
    std::vector<Episode> worst;
    for (const auto& [field, episodes] : _worst) {
        worst.insert(worst.end(), episodes.begin(), episodes.end());
    }
    return worst;
}

}  // namespace minnow
