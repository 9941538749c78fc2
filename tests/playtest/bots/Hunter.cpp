/*
 * Steers the player after the cheapest quarry while keeping it out of harm. Each call to `Steer`
 * surveys the chart, now and then picks a fish, boss arena or coin, and turns the way there into a
 * wished tilt. That wish may be replaced by a random wriggle when the player is stuck, and is
 * finally bent around dangers. The quarry, the last tilt and the timers carry over between calls,
 * which keeps the bot from changing its mind at every look.
 */
#include "playtest/bots/Hunter.h"

#include <limits>

#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/Collider.h"
#include "flow/levels/gates/BossFightTrigger.h"
#include "flow/levels/gates/LevelObstacle.h"
#include "gameplay/combat/DamageModule.h"
#include "gameplay/combat/HealthModule.h"
#include "gameplay/enemies/CharacterConfig.h"
#include "gameplay/enemies/CharacterView.h"
#include "gameplay/pickups/placed/CoinBooster.h"
#include "gameplay/player/PlayerView.h"
#include "gameplay/player/bite/PlayerEatModule.h"
#include "gameplay/player/locomotion/WalkerMovement.h"
#include "playtest/Sight.h"

namespace minnow {
namespace {

// As a cost it rules a quarry out, since nothing infinite is below the lowest cost so far.
constexpr float kNever = std::numeric_limits<float>::infinity();

// In units of distance, added to that of a quarry.
constexpr float kLoyalty = -3;
// Far larger than the distances and level costs it competes with, so that an open boss fight comes
// first.
constexpr float kEagerness = -1000;
constexpr float kCoinReluctance = 1;
constexpr float kPerLevelAbove = 6;  // beyond the first
constexpr float kPerLevelBelow = 7;
constexpr float kLastResort = 100;

constexpr float kCoinSight = 6;
constexpr double kPatience = 15;  // seconds of chase without a bite

constexpr double kStuckTime = 2;  // seconds
constexpr double kWriggleTime = 0.7;

constexpr int kHeadings = 16;
constexpr int kStepsAhead = 6;
constexpr float kStepTime = 0.12f;  // seconds
constexpr float kSafetyMargin = 0.35f;
constexpr float kFear = 3;  // of a unit's depth in a danger for one step, against a unit's change of tilt

bool AreAllGatesOpen() {
    // A level without gates counts as open.
    return std::ranges::all_of(SeeFixtures<LevelObstacle>(),
                               [](Ref<LevelObstacle> gate) { return gate->isOpening(); });
}

Ref<Collider> BodyOf(const CharacterView& fish) {
    const Layer bodies = Layer::Named("Enemy");
    for (const Ref<Collider>& collider : fish.GetComponentsInChildren<Collider>()) {
        if (collider->object().layer() == bodies) {
            return collider;
        }
    }
    return nullptr;
}

}  // namespace

// Without a reaction time, fishes and coins get a delay of 0, but floor warnings still take the
// default of `DangerWatch`.
Hunter::Hunter(bool careful, std::uint64_t seed, std::optional<double> reactionTime)
    : _careful(careful),
      _random(seed),
      _watch(reactionTime.value_or(DangerWatch::kReactionTime)),
      _fishSightings(reactionTime.value_or(0)),
      _coinSightings(reactionTime.value_or(0)) {}

Vector2 Hunter::Steer(const PlayerView& player, double now) {
    const Ref<NavigationGrid> grid = NavigationGrid::active();
    if (!grid) {
        return {};
    }
    // The position and the chart come first because all the steps below read them. Patience is
    // checked before the choice, so that a quarry just given up is already dearer.
    _position = PlaceOf(player);
    _chart.Survey(grid->grid(), _position);
    LosePatience(now);
    if (now >= _nextChoice) {
        _nextChoice = now + DangerWatch::kReactionTime;
        ChooseQuarry(player, now);
    }
    // Without a quarry the goal is the player's own place, which makes every jump point a danger.
    // Careless bots avoid these too; only the floor warnings are kept for careful ones.
    std::vector<Danger> dangers = _chart.Detours(_quarry ? PlaceOf(*_quarry) : _position);
    if (_careful) {
        std::ranges::copy(_watch.Look(now), std::back_inserter(dangers));
    }
    return _tilt = Dodge(player, WriggleFree(Pursue(player), now), dangers);
}

void Hunter::ChooseQuarry(const PlayerView& player, double now) {
    Ref<Component> best;
    float lowestCost = kNever;
    const auto consider = [&](Ref<Component> quarry, float reluctance) {
        // Loyalty stops it from flitting between near equals: the present quarry at a distance of
        // 12 costs 9 and beats an equally easy one at 10.
        const float cost = glm::distance(PlaceOf(*quarry), _position) + reluctance +
                           (quarry == _quarry ? kLoyalty : 0) + (quarry == _givenUp ? kLastResort : 0);
        if (cost < lowestCost && _chart.CanReach(PlaceOf(*quarry))) {
            best = quarry;
            lowestCost = cost;
        }
    };

    const std::vector<Ref<CharacterView>> targets = TargetFishes();
    for (const Ref<CharacterView>& fish : _fishSightings.Noticed(SeeAll<CharacterView>(), now)) {
        consider(fish, Reluctance(fish, player.level(), std::ranges::count(targets, fish) > 0));
    }
    for (const Ref<BossFightTrigger>& arena : SeeFixtures<BossFightTrigger>()) {
        if (!arena->hasStarted() && std::ranges::count(targets, Ref(&arena->boss())) > 0) {
            // A boss that must die is approached through its trigger until the fight starts. The
            // extra 6 units of preference favour the arena over the boss itself, which has the
            // same reluctance.
            consider(arena, Reluctance(arena->boss(), player.level(), true) + 2 * kLoyalty);
        }
    }
    if (_careful) {
        for (const Ref<CoinBooster>& coin : _coinSightings.Noticed(SeeAll<CoinBooster>(), now)) {
            if (!coin->claimed() && glm::distance(PlaceOf(*coin), _position) < kCoinSight) {
                consider(coin, kCoinReluctance);
            }
        }
    }
    // Only a change of quarry restarts the clock; choosing the same one again must not, or
    // patience would never run out.
    if (std::exchange(_quarry, best) != best) {
        _lastGain = now;
    }
}

float Hunter::Reluctance(Ref<CharacterView> fish, int playerLevel, bool isTarget) const {
    if (fish->isDead() || (fish->config().isBoss && !isTarget)) {
        return kNever;
    }
    if (fish->config().isBoss) {
        // While a gate is still shut the boss is a last resort, so the other fishes come first.
        return AreAllGatesOpen() ? kEagerness : kLastResort;
    }
    const auto above = static_cast<float>(fish->level() - playerLevel);
    // For a player of level 5, fishes of levels 5 and 6 cost nothing extra, level 7 costs 6, level
    // 4 costs 7 and level 3 costs 14.
    return std::max({0.0f, (above - 1) * kPerLevelAbove, -above * kPerLevelBelow});
}

void Hunter::LosePatience(double now) {
    if (const Ref<CharacterView> fish = _quarry.As<CharacterView>()) {
        // Any change in the fish's health counts as progress. For coins and arenas the clock
        // simply runs from the moment they were chosen.
        if (std::exchange(_quarryHealth, fish->healthModule().amount()) != fish->healthModule().amount()) {
            _lastGain = now;
        }
    }
    if (now - _lastGain > kPatience) {
        // The quarry is not banned but costs 100 more, so it is still chosen if nothing cheaper
        // can be reached. Only one is remembered at a time.
        _givenUp = _quarry;
    }
}

Vector2 Hunter::Pursue(const PlayerView& player) {
    if (!_quarry) {
        return {};
    }
    const Ref<CharacterView> fish = _quarry.As<CharacterView>();
    const Ref<PlayerEatModule> mouth = SeeModule<PlayerEatModule>(player.modules());
    if (const Ref<Collider> body = fish && mouth ? BodyOf(*fish) : nullptr) {
        // It hangs back once the prey is well inside the bite, so as not to swim past it.
        const Shape bite = mouth->GetComponent<Collider>()->shape();
        // With a bite of radius 2 it stops once the body is less than 1 from the centre. Coins and
        // arenas have no body here, so it swims right up to them.
        if (body->shape().DistanceTo(bite.center) < bite.radius / 2) {
            return {};
        }
    }
    return Normalized(_chart.NextPoint(PlaceOf(*_quarry)) - _position);
}

Vector2 Hunter::WriggleFree(Vector2 wish, double now) {
    // Resting on purpose or getting more than 1 unit away moves the anchor, so only a wish that
    // leads nowhere counts as being stuck. Anchored at 10 seconds, it wriggles from just after 12
    // for 0.7 seconds.
    if (wish == Vector2(0) || glm::distance(_position, _anchor) > 1) {
        _anchor = _position;
        _anchorTime = now;
    } else if (now - _anchorTime > kStuckTime) {
        _anchorTime = now;
        _wriggle = Normalized(_random.InsideUnitCircle());
        _wriggleEnd = now + kWriggleTime;
    }
    return now < _wriggleEnd ? _wriggle : wish;
}

Vector2 Hunter::Dodge(const PlayerView& player, Vector2 wish, const std::vector<Danger>& dangers) const {
    const float berth = player.GetComponent<Collider>()->shape().radius + kSafetyMargin;
    const float stride = player.movement().speed().Value() * kStepTime;
    // Plays a tilt out for six steps, 0.72 seconds in all, and adds up how deep the player would
    // be in each danger as that danger moves.
    const auto exposure = [&](Vector2 tilt) {
        float depth = 0;
        Vector2 place = _position;
        for (int step = 1; step <= kStepsAhead; ++step) {
            // A blocked step leaves the player where it is, so that swimming into a wall does not
            // pass for an escape.
            if (const Vector2 next = place + tilt * stride; _chart.IsClear(next, next)) {
                place = next;
            }
            for (const Danger& danger : dangers) {
                // With a body of radius 0.5 the berth is 0.85, so a danger whose edge is 0.25 away
                // adds 0.6 for that step.
                depth +=
                    std::max(0.0f, berth - danger.DistanceTo(place, static_cast<float>(step) * kStepTime));
            }
        }
        return depth;
    };
    if (exposure(wish) == 0) {
        return wish;
    }

    // Some weight on the present heading keeps it from dithering between two ways out.
    const auto cost = [&](Vector2 tilt) {
        // Reversing both the wish and the present heading costs at most 2.5, less than the 3 for
        // one step at a depth of 1, so safety outweighs direction.
        return kFear * exposure(tilt) + glm::distance(tilt, wish) + glm::distance(tilt, _tilt) / 4;
    };
    // Besides the wish it weighs stopping and 16 full tilts, 22.5 degrees apart. The wish stands
    // first because the earliest of equal costs is taken.
    std::vector<Vector2> tilts{wish, Vector2(0)};
    for (int heading = 0; heading < kHeadings; ++heading) {
        const float angle = 2 * kPi * static_cast<float>(heading) / kHeadings;
        tilts.emplace_back(std::cos(angle), std::sin(angle));
    }
    return std::ranges::min(tilts, {}, cost);
}

}  // namespace minnow
