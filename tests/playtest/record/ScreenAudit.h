#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "engine/host/Frame.h"
#include "engine/host/Renderer.h"

namespace minnow {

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

/// A renderer that paints nothing and judges every frame of play by what it shows: whether a threat near the
/// player lies under the interface, whether the player is drawn over or pushed out of the open screen,
/// whether floating texts pile up and whether signs over the world slide under the interface.
///
/// It reads only what is drawn, as the camera and the canvases place it: each mesh, decal and quad, in order,
/// at its final opacity, and the object that drew it. The game's objects say only what a drawn thing is (the
/// player, a threat, a sign, a floating text, a piece of the interface), and how fast a threat can swim.
/// Areas are sampled: a body by 17 points over the ellipse in its bounds' middle, a telegraph by a grid of 9
/// over its quad, and a quad is its rectangle on the screen (a letter, the part of its em that holds ink).
///
/// Paused time, popups and callouts are left out, and so is any frame without a player.
class ScreenAudit final : public Renderer {
public:
    /// `frameTime` is the play time that each frame stands for.
    explicit ScreenAudit(float frameTime) : _frameTime(frameTime) {}

    void Draw(const Frame& frame) override;

    const AuditTotals& totals() const { return _totals; }

    /// The fields whose episodes began since the last call, such as "player_out". A pile of texts is one
    /// episode, which has no end.
    std::vector<std::string> TakeBeginnings() { return std::exchange(_beginnings, {}); }
    /// The fields whose episodes ended since the last call, with how long each lasted in seconds of play.
    std::vector<std::pair<std::string, double>> TakeEndings() { return std::exchange(_endings, {}); }
    /// Ends the episodes under way, as at the end of a run.
    void EndAll();

private:
    void Note(const std::string& field, bool happening, double& total);

    float _frameTime;
    AuditTotals _totals;
    std::set<std::pair<const Object*, const Object*>> _meetings;  // floating texts that lie on each other now
    std::map<std::string, double> _happening;                     // since when, in seconds of play audited
    std::vector<std::string> _beginnings;
    std::vector<std::pair<std::string, double>> _endings;
};

}  // namespace minnow
