#include "playtest/record/FaultAlbum.h"

#include <filesystem>

#include <fmt/format.h>

#include "playtest/Console.h"
#include "playtest/record/ScreenAudit.h"

namespace minnow {
namespace {

constexpr int kPictures = 5;  // of each field

}  // namespace

void FaultAlbum::Update(bool last) {
    if (last) {
        _audit.EndAll();
    }
    for (const std::string& field : _audit.TakeBeginnings()) {
        const std::string name = fmt::format("audit_{}_{:06.1f}", field, _console.seconds());
        if (field != "texts_piled") {
            _console.Photograph(name);
            _pending[field] = name;
        } else if (++_piles[field] <= kPictures) {
            _console.Photograph(name);
        }
    }
    for (const auto& [field, seconds] : _audit.TakeEndings()) {
        Keep(field, seconds);
    }
}

void FaultAlbum::Keep(const std::string& field, double seconds) {
    const auto pending = _pending.find(field);
    if (pending == _pending.end()) {
        return;
    }
    const std::filesystem::path folder = _console.shotFolder();
    const std::string name = fmt::format("{}_{:.1f}s", pending->second, seconds);
    std::filesystem::rename(folder / (pending->second + ".png"), folder / (name + ".png"));
    _pending.erase(pending);
    std::multimap<double, std::string>& kept = _kept[field];
    kept.emplace(seconds, name);
    if (kept.size() > kPictures) {
        std::filesystem::remove(folder / (kept.begin()->second + ".png"));
        kept.erase(kept.begin());
    }
}

}  // namespace minnow
