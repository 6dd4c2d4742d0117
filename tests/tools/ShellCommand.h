#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Orvane {

// Whether a program is on the PATH, for tests that skip without it.
inline bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// What a shell command wrote to its stdout, once it has ended.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* run = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, run)) output += buffer;
        pclose(run);
    }
    return output;
}

}  // namespace Orvane
