#pragma once

#include "tests/platform/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Orvane {

// One of the built programs, started as a user would from a shell, with its
// stdout and stderr captured in files. A program still running when the
// object goes is killed.
class ChildProgram {
public:
    // Variables to set, or with no value to remove, on top of this process's environment.
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const Environment& environment = {}) {
        pid_ = fork();
        if (pid_ == 0) Exec(program, args, environment);
        running_ = pid_ > 0;  // a failed fork reads as a program that ended with -1
    }
    ~ChildProgram() {
        if (running_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Waits up to `limit` for the program to end: its exit status (128 + the
    // signal when one ended it), or nothing while it still runs.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (running_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                running_ = false;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (std::chrono::steady_clock::now() >= deadline) {
                return std::nullopt;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return status_;
    }
    void Signal(int signal) const {
        if (running_) kill(pid_, signal);
    }

    std::string Out() const { return Read("out"); }
    std::string Err() const { return Read("err"); }

private:
    [[noreturn]] void Exec(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const Environment& environment) const {
        for (const auto& [name, value] : environment) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        Redirect("out", STDOUT_FILENO);
        Redirect("err", STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    void Redirect(const char* name, int target) const {
        const int fd = open((folder_.Path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, target) < 0) _exit(126);
        close(fd);
    }
    std::string Read(const char* name) const {
        std::ifstream file(folder_.Path() / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TemporaryFolder folder_;
    pid_t pid_ = -1;
    bool running_ = true;
    int status_ = -1;
};

}  // namespace Orvane
