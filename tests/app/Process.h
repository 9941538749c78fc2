#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

#include "support/TemporaryFolder.h"

namespace engine {

/// Asks until `done` holds, and answers whether it did before a limit that only a hang would reach.
bool Eventually(const std::function<bool()>& done);

/// Another program, which is ended with the test at the latest.
class Process {
public:
    /// It runs in an empty folder, and sees no variable but PATH and the given "NAME=value"s.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    std::string output() const { return _folder.Read("output"); }
    std::string errors() const { return _folder.Read("errors"); }

    /// The exit code, or 128 plus the signal that killed it; nothing if it goes on running.
    std::optional<int> Wait();
    /// Sends SIGTERM, and waits.
    std::optional<int> Terminate();

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

}  // namespace engine
