/*
 * Starts a program through env in a folder of its own, with its output and errors going to files
 * there, and polls for its exit code. Wait and Terminate share the stored code, and the destructor
 * resorts to SIGKILL when SIGTERM does not end the program in time.
 */
#include "app/Process.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

bool Eventually(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& variables) {
    command.insert(command.begin(), variables.begin(), variables.end());
    // Inserted last to stand first: env, its options, PATH, the variables, then the program and
    // its arguments.
    command.insert(command.begin(),
                   {"env", "-i", "-C", _folder.path(), std::string("PATH=") + std::getenv("PATH")});
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The argument list has to end in a null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (_folder.path() / "output").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_folder.path() / "errors").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    const int failure = posix_spawnp(&_id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) {
        throw std::system_error(failure, std::generic_category(), "cannot start a program");
    }
}

Process::~Process() {
    if (!Terminate()) {
        kill(_id, SIGKILL);
        Wait();
    }
}

std::optional<int> Process::Wait() {
    Eventually([this] {
        // Once reaped, the id may pass to another process, so a known exit code stops further
        // calls.
        if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
            // Death by SIGTERM, signal 15, gives 143.
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return _exitCode.has_value();
    });
    return _exitCode;
}

std::optional<int> Process::Terminate() {
    if (!_exitCode) {
        kill(_id, SIGTERM);
    }
    return Wait();
}

}  // namespace engine
