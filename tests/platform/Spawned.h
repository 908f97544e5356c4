#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tiffin {

/// A program started in the background, with its output in files; killed if it is still running at the end.
class Spawned {
public:
    /// Output goes to `out` and `errors`. Any other descriptor that is not closed on exec is passed on.
    Spawned(std::vector<std::string> arguments, const std::filesystem::path& out,
            const std::filesystem::path& errors) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error) throw std::runtime_error("cannot start " + arguments[0]);
    }
    /// Asks it to end, and makes it if it does not.
    ~Spawned() {
        if (status()) return;
        kill(pid_, SIGTERM);
        if (waitForExit(std::chrono::seconds(10))) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Spawned(const Spawned&) = delete;
    Spawned& operator=(const Spawned&) = delete;

    /// Its exit status, -1 if a signal ended it, or nothing while it runs.
    std::optional<int> status() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

    /// Its exit status, or nothing if it is still running after `patience`.
    std::optional<int> waitForExit(std::chrono::seconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!status() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return status();
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace tiffin
