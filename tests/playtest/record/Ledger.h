#pragma once

#include <string>
#include <vector>

namespace minnow {

struct Try;

/// Prints what the player owns, as the running game has it, each time that changes. Whoever kills the
/// process can hold the next start to the last line.
class Ledger {
public:
    /// Call it before the first frame and after each.
    void Update(const std::vector<Try>& tries);

private:
    std::vector<std::string> _talentIds;
    std::string _lastLine;
};

}  // namespace minnow
