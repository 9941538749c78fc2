#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace minnow {

struct Try;

/// Prints what the player owns, as the running game has it, each time that changes. Whoever kills the
/// process can hold the next start to the last line. Before that, it prints every save file in the data
/// folder as the game reads it, so that whoever spoilt one can see whether its backup stood in.
class Ledger {
public:
    explicit Ledger(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// Call it before the first frame and after each.
    void Update(const std::vector<Try>& tries);

private:
    void PrintSaves() const;

    std::filesystem::path _dataFolder;
    std::vector<std::string> _talentIds;
    std::string _lastLine;
};

}  // namespace minnow
