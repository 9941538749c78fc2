#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "engine/host/Frame.h"
#include "engine/host/Renderer.h"

namespace minnow {

struct Shown;

/// What the audit found, over all the frames it judged. Times are seconds of play.
struct AuditTotals {
    double seconds = 0;
    double threatHidden = 0;
    double playerHidden = 0;
    double playerOut = 0;
    int textsPiled = 0;
    double labelsCovered = 0;
    std::vector<float> playerSizes;  // of each frame in which the player was drawn

    /// The median of the player's height on screen over the screen's shorter side; 0 if it was never drawn.
    float playerSize() const;
    std::string ToJson() const;
};

/// A stretch of frames in which one fault lasted, such as the player under a fish's badge.
struct Episode {
    std::string field;  // "player_hidden" and so on
    double start = 0;   // by the audit's clock
    double length = 0;  // seconds of play; a pile of texts has none
    std::string what;   // what hid what at its start, by the names of the objects that drew them
};

/// A renderer that paints nothing and judges every frame of play by what it shows: whether a threat near the
/// player lies under the interface, whether the player is drawn over or pushed out of the open screen,
/// whether floating texts pile up and whether signs over the world slide under the interface. `Shown` says
/// how it reads a frame.
///
/// Paused time, popups but the boss's bar, and callouts are left out, and so is any frame without a player.
class ScreenAudit final : public Renderer {
public:
    /// `frameTime` is the play time that each frame stands for. Episodes start by `clock`, or by the seconds
    /// of play audited.
    explicit ScreenAudit(float frameTime, std::function<double()> clock = nullptr)
        : _frameTime(frameTime), _clock(std::move(clock)) {}

    void Draw(const Frame& frame) override;

    const AuditTotals& totals() const { return _totals; }

    /// The episodes that began since the last call.
    std::vector<Episode> TakeBeginnings() { return std::exchange(_beginnings, {}); }
    /// The episodes that ended since the last call, but piles of texts, which have no end.
    std::vector<Episode> TakeEndings() { return std::exchange(_endings, {}); }
    /// Ends the episodes under way, as at the end of a run.
    void EndAll();
    /// The few longest episodes of each field, longest first; the first few piles of texts.
    std::vector<Episode> Worst() const;

private:
    /// `what` is empty while the fault is not there.
    void Note(const std::string& field, const std::string& what, double& total);
    void Begin(const std::string& field, const std::string& what);
    void End(std::map<std::string, Episode>::iterator episode);
    void CountPiles(const Shown& shown);
    double now() const { return _clock ? _clock() : _totals.seconds; }

    float _frameTime;
    std::function<double()> _clock;
    AuditTotals _totals;
    std::set<std::pair<const Object*, const Object*>> _meetings;  // floating texts that lie on each other now
    std::map<std::string, Episode> _happening;                    // by field
    std::vector<Episode> _beginnings;
    std::vector<Episode> _endings;
    std::map<std::string, std::vector<Episode>> _worst;  // by field, longest first
};

}  // namespace minnow
