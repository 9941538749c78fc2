#pragma once

#include <map>
#include <string>

namespace minnow {

class Console;
class ScreenAudit;
struct Episode;

/// Keeps pictures of the worst moments that the audit finds, if pictures were asked for: the first frame of
/// each of the few longest episodes of each field, and of the first few piles of texts. A picture is named by
/// its field, the moment it was taken, what hid what and, once the episode is over, how long that lasted.
class FaultAlbum {
public:
    FaultAlbum(Console& console, ScreenAudit& audit) : _console(console), _audit(audit) {}

    /// Call it after each frame, and once more at the end with `last`.
    void Update(bool last = false);

private:
    void Keep(const Episode& episode);

    Console& _console;
    ScreenAudit& _audit;
    std::map<std::string, std::string> _pending;                      // the picture of the episode under way
    std::map<std::string, std::multimap<double, std::string>> _kept;  // by field, shortest first
    int _piles = 0;
};

}  // namespace minnow
