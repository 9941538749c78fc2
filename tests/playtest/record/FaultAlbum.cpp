/*
 * Photographs episodes as the audit reports their beginnings, and settles which pictures stay as
 * it reports their endings. Between the two, the picture's name waits in `_pending` under its
 * field, one for each field.
 */
#include "playtest/record/FaultAlbum.h"

#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "playtest/Console.h"
#include "playtest/record/ScreenAudit.h"

namespace minnow {
namespace {

constexpr int kPictures = 5;  // of each field
constexpr std::size_t kLongestName = 80;

/// Letters and digits only, for a file's name.
std::string Plain(const std::string& words) {
    // Each run of other characters becomes one hyphen, and a leading run vanishes: "(Coin) & Bar"
    // gives "Coin-Bar".
    std::string plain;
    for (const char letter : words) {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            plain += letter;
        } else if (!plain.empty() && plain.back() != '-') {
            plain += '-';
        }
    }
    return plain.substr(0, kLongestName);
}

}  // namespace

void FaultAlbum::Update(bool last) {
    if (last) {
        // Closes the episodes still under way, so that their endings are among those taken below.
        _audit.EndAll();
    }
    const bool shooting = !_console.shotFolder().empty();
    // Beginnings go before endings, so that an episode with both in one update has its picture
    // pending when Keep looks for it.
    for (const Episode& episode : _audit.TakeBeginnings()) {
        const std::string name =
            fmt::format("audit_{}_{:06.1f}_{}", episode.field, episode.start, Plain(episode.what));
        if (!shooting) {
            continue;
        }
        // Piles are kept by order of arrival, not by length. They never become pending, so Keep
        // passes over their endings.
        if (episode.field != "texts_piled") {
            _console.Photograph(name);
            _pending[episode.field] = name;
        } else if (++_piles <= kPictures) {
            _console.Photograph(name);
        }
    }
    for (const Episode& episode : _audit.TakeEndings()) {
        if (shooting) {
            Keep(episode);
        }
    }
}

void FaultAlbum::Keep(const Episode& episode) {
    const auto pending = _pending.find(episode.field);
    if (pending == _pending.end()) {
        return;
    }
    const std::filesystem::path folder = _console.shotFolder();
    const std::string name = fmt::format("{}_{:.2f}s", pending->second, episode.length);
    // The picture must be on disk by now, as a failed rename throws.
    std::filesystem::rename(folder / (pending->second + ".png"), folder / (name + ".png"));
    _pending.erase(pending);
    std::multimap<double, std::string>& kept = _kept[episode.field];
    kept.emplace(episode.length, name);
    // The shortest goes, which may be the one just added: 0.5 s after five longer ones is deleted
    // at once.
    if (kept.size() > kPictures) {
        std::filesystem::remove(folder / (kept.begin()->second + ".png"));
        kept.erase(kept.begin());
    }
}

}  // namespace minnow
