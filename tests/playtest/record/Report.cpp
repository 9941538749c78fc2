/*
 * Builds the report's JSON by hand as a single line, with the tries as an array inside it. Strings
 * go in without escaping, so scene names must hold no quotes or backslashes.
 */
#include "playtest/record/Report.h"

#include <fmt/format.h>

namespace minnow {
namespace {

std::string Seconds(std::optional<double> seconds) {
    return seconds ? fmt::format("{:.1f}", *seconds) : "null";
}

// The quotes are part of the result, so that a try still open can give a bare null.
std::string NameOf(Try::Ending ending) {
    switch (ending) {
        case Try::Ending::Open: break;
        case Try::Ending::Won: return R"("won")";
        case Try::Ending::Died: return R"("died")";
        case Try::Ending::GaveUp: return R"("gave up")";
        case Try::Ending::Restarted: return R"("restarted")";
    }
    return "null";
}

std::string JsonOf(const Try& entry) {
    // Both times leave out pauses: a boss met at 60.5 with 95.0 seconds in control gives 34.5.
    const std::optional<double> bossSeconds =
        entry.bossStart ? std::optional(entry.secondsInControl - *entry.bossStart) : std::nullopt;
    return fmt::format(R"({{"scene": "{}", "stage": {}, "won": {}, "ended": {}, "seconds": {:.1f}, )"
                       R"("first_kill": {}, )"
                       R"("offers": {}, "offers_earned": {}, "offer_times": [{:.1f}], "boss_seconds": {}, )"
                       R"("level": {}, "hits_taken": {}, "lowest_health": {:.2f}}})",
                       entry.scene, entry.stage, entry.won(), NameOf(entry.ended), entry.seconds,
                       Seconds(entry.firstKill), entry.offerTimes.size(), entry.offersEarned,
                       fmt::join(entry.offerTimes, ", "), Seconds(bossSeconds), entry.level, entry.hitsTaken,
                       entry.lowestHealth);
}

}  // namespace

std::string Report::ToJson() const {
    std::vector<std::string> entries;
    for (const Try& entry : tries) {
        entries.push_back(JsonOf(entry));
    }
    // The checksum is a string of 16 hex digits, as many JSON readers can't hold every 64-bit
    // number exactly; 255 ends in "00ff". The audit brings its own comma, so without one the key
    // is absent and the object stays valid.
    return fmt::format(R"({{"reached": {}, "errors": {}, "stalled": {}, "seconds": {:.1f}, )"
                       R"("longest_pause": {:.0f}, "coins": {}, "checksum": "{:016x}", "tries": [{}]{}}})",
                       reached, errors, stalled, seconds, longestPause, coins, checksum,
                       fmt::join(entries, ", "), audit ? R"(, "audit": )" + audit->ToJson() : "");
}

}  // namespace minnow
