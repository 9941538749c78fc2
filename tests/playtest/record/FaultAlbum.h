#pragma once

#include <map>
#include <string>

namespace minnow {

class Console;
class ScreenAudit;

/// Keeps pictures of the worst moments that the audit finds: for each field, the first frame of each of its
/// few longest episodes, and of a pile of texts, its first few. A picture is named by its field, the moment
/// it was taken and, once the episode is over, how long that lasted.
class FaultAlbum {
public:
    FaultAlbum(Console& console, ScreenAudit& audit) : _console(console), _audit(audit) {}

    /// Call it after each frame, and once more at the end with `last`.
    void Update(bool last = false);

private:
    void Keep(const std::string& field, double seconds);

    Console& _console;
    ScreenAudit& _audit;
    std::map<std::string, std::string> _pending;  // the picture of the episode under way, by field
    std::map<std::string, std::multimap<double, std::string>> _kept;  // by field, longest last
    std::map<std::string, int> _piles;
};

}  // namespace minnow
