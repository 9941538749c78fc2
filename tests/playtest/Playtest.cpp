/*
 * Plays the game with a bot until the goal is reached, the game stalls or the run is hopeless, and
 * reports how it went. In each frame the bot acts, the console steps, and then the scorer and the
 * watches look at the result. The scorer's list of tries is what the goal, the ledger, the album
 * and the report are based on, so it is updated before they read it. The closing figures are taken
 * while the world still runs, as PowerOff destroys it.
 */
#include "playtest/Playtest.h"

#include <algorithm>

#include "engine/scene/Random.h"
#include "gameplay/combat/CombatCharacter.h"
#include "gameplay/combat/HealthModule.h"
#include "playtest/Console.h"
#include "playtest/Sight.h"
#include "playtest/bots/Gamer.h"
#include "playtest/bots/Monkey.h"
#include "playtest/record/Album.h"
#include "playtest/record/CounterWatch.h"
#include "playtest/record/FaultAlbum.h"
#include "playtest/record/Ledger.h"
#include "playtest/record/Scorer.h"
#include "playtest/record/ScreenAudit.h"
#include "playtest/record/StallWatch.h"
#include "playtest/record/SteeringWatch.h"

namespace minnow {
namespace {

constexpr int kMostLosses = 10;       // in a row
constexpr double kLongestTry = 1200;  // seconds; beyond that it is eating without getting anywhere

// With monkeyAfter at 30, the chosen style plays until second 30 and the monkey from then on;
// unset, the style keeps its turn.
bool IsMonkeysTurn(const Options& options, double seconds) {
    return options.style == Options::Style::Monkey ||
           (options.monkeyAfter && seconds >= *options.monkeyAfter);
}

/// A win counts once the bot has found its way out of the level.
bool IsReached(const Options& options, const Scorer& scorer, double seconds) {
    if (IsLoading() && options.goal != Options::Goal::Seconds) {
        return false;
    }
    const auto wins = [&](Try::Kind kind) {
        const auto isWin = [kind](const Try& entry) { return entry.won() && entry.kind == kind; };
        // isInLevel counts as 0 or 1, so the last try is left out while it is still being played:
        // of three tries, the first two are counted.
        return std::count_if(scorer.tries().begin(), scorer.tries().end() - scorer.isInLevel(), isWin);
    };
    switch (options.goal) {
        case Options::Goal::Tutorial: return wins(Try::Kind::Tutorial) > 0;
        case Options::Goal::Wins: return wins(Try::Kind::Main) + wins(Try::Kind::Loop) >= options.goalCount;
        case Options::Goal::Loop: return wins(Try::Kind::Loop) > 0;
        case Options::Goal::Seconds: break;
    }
    return seconds >= options.goalCount;
}

bool IsHopeless(const Options& options, const Scorer& scorer) {
    const std::vector<Try>& tries = scorer.tries();
    if (options.goal == Options::Goal::Seconds || tries.empty()) {
        return false;
    }
    // The tutorial comes first or, with saves that are past it, never.
    if (options.goal == Options::Goal::Tutorial && tries.back().kind != Try::Kind::Tutorial) {
        return true;
    }
    // Counts the tries after the latest win, or all of them if there is none. The try under way is
    // included, so after ten losses in a row the eleventh try makes it 11 > 10, and the run is
    // given up.
    const auto sinceWin =
        std::find_if(tries.rbegin(), tries.rend(), [](const Try& attempt) { return attempt.won(); }) -
        tries.rbegin();
    return sinceWin > kMostLosses || tries.back().seconds > kLongestTry;
}

/// FNV-1a of 64 bits. Unlike std::hash it is the same on every platform, so that two builds can be compared.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise be sign-extended
        // and flip the high bits as well. The product wraps at 64 bits, as the hash requires.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

/// Any difference between two runs soon shows in the dice, or in where the fishes are.
std::uint64_t Checksum(const Report& report) {
    // Draws from a stream of its own, made from the game's, so that taking the checksum does not
    // move the game's dice.
    std::string state = fmt::format("{} {}", report.ToJson(), RandomStream(Random::stream()).Next());
    for (const Ref<CombatCharacter>& character : SeeAll<CombatCharacter>()) {
        const Vector3 place = character->transform().position();
        state += fmt::format(" {} {} {}", place.x, place.z, character->healthModule().amount());
    }
    return Fnv1a(state);
}

}  // namespace

Report RunPlaytest(const Options& options) {
    Console console(options);
    console.PowerOn();
    if (!options.scene.empty()) {
        console.SkipTo(options.scene);
    }

    Gamer gamer(console.host, options.style == Options::Style::Careful, options.seed, options.reaction);
    Monkey monkey(console, options.seed, options.scene);
    Scorer scorer;
    StallWatch stallWatch;
    SteeringWatch steeringWatch;
    CounterWatch counterWatch;
    bool isNumb = false;
    Ledger ledger(console.host.dataFolder);
    Album album(console);
    ScreenAudit audit(console.frameTime(), [&console] { return console.seconds(); });
    FaultAlbum faults(console, audit);
    if (options.audit) {
        console.Watch(audit);
    }
    Report report;
    while (!report.reached && !report.stalled && !IsHopeless(options, scorer)) {
        if (options.ledger) {
            ledger.Update(scorer.tries());
        }
        const bool isMonkeysTurn = IsMonkeysTurn(options, console.seconds());
        // The two bots are different classes, so one side has to be cast to Bot for the
        // conditional to have a common type.
        Bot& bot = isMonkeysTurn ? static_cast<Bot&>(monkey) : gamer;
        bot.Act(console.seconds());
        console.Step();
        scorer.Update(console.frameTime());
        counterWatch.Update(console.seconds());
        if (!options.shots.empty()) {
            album.Update(scorer.isInLevel() ? &scorer.tries().back() : nullptr);
        }
        if (options.audit) {
            faults.Update();
        }
        report.reached = IsReached(options, scorer, console.seconds());
        // Asked on its own line, and HasStalled stands left of the "or", so that both watches see
        // every frame.
        isNumb = steeringWatch.IsNumb(console.frameTime(), bot.tilt());
        report.stalled = stallWatch.HasStalled(console.seconds(), !isMonkeysTurn) || isNumb;
    }
    // The loop updates the ledger before each step, so what the last step changed is still to be
    // written.
    if (options.ledger) {
        ledger.Update(scorer.tries());
    }
    if (!report.reached) {
        fmt::print("{:.1f} s: {} in {}{}", console.seconds(), report.stalled ? "stalled" : "gave up",
                   StallWatch::Describe(), isNumb ? "  " + steeringWatch.Describe() : "");
    }

    report.seconds = console.seconds();
    report.longestPause = stallWatch.longestPause();
    report.coins = Coins();
    report.tries = scorer.tries();
    // Comes after the fields above, since they are hashed as part of the report, and before the
    // audit and errors are filled in, so those do not affect it.
    report.checksum = Checksum(report);
    if (options.audit) {
        faults.Update(true);
        for (const Episode& episode : audit.Worst()) {
            const std::string length = episode.length > 0 ? fmt::format(" for {:.2f} s", episode.length) : "";
            fmt::print("audit: {} at {:.1f} s{}: {}\n", episode.field, episode.start, length, episode.what);
        }
        report.audit = audit.totals();
    }
    console.Photograph("end");
    console.PowerOff();
    // Read last, so that errors logged while the game quits are included.
    report.errors = console.errors();
    return report;
}

}  // namespace minnow
