#pragma once

#include <optional>

#include "engine/scene/Random.h"
#include "playtest/bots/Chart.h"
#include "playtest/bots/Sightings.h"

namespace minnow {

class CharacterView;
class PlayerView;

/// Decides where a bot swims: after the most promising fish and, if it is careful, out of harm's way.
class Hunter {
public:
    /// With a `reactionTime`, it notices fishes, coins and telegraphs that much after they appear.
    Hunter(bool careful, std::uint64_t seed, std::optional<double> reactionTime);

    /// The tilt of the stick.
    Vector2 Steer(const PlayerView& player, double now);

private:
    void ChooseQuarry(const PlayerView& player, double now);
    /// How far it seems worth swimming to get any other fish; infinite for one to leave alone.
    float Reluctance(Ref<CharacterView> fish, int playerLevel, bool isTarget) const;
    void LosePatience(double now);
    Vector2 Pursue(const PlayerView& player);
    Vector2 WriggleFree(Vector2 wish, double now);
    /// The tilt nearest to `wish` that keeps out of the dangers.
    Vector2 Dodge(const PlayerView& player, Vector2 wish, const std::vector<Danger>& dangers) const;

    bool _careful;
    RandomStream _random;
    Chart _chart;
    DangerWatch _watch;
    Sightings _fishSightings;
    Sightings _coinSightings;
    Vector2 _position;
    Vector2 _tilt;

    Ref<Component> _quarry;  // a fish, a coin, or an arena whose boss has yet to appear
    Ref<Component> _givenUp;
    float _quarryHealth = 0;
    double _nextChoice = 0;
    double _lastGain = 0;  // when the quarry was chosen or last hurt

    Vector2 _anchor;  // where it last was for sure not stuck
    double _anchorTime = 0;
    Vector2 _wriggle;
    double _wriggleEnd = 0;
};

}  // namespace minnow
