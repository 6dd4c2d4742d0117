#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Orvane {

// The command-line options every desktop runtime understands:
//   --data-dir DIR    where the preferences database lives
//   --resources DIR   the packaged resource root
// (also as --name=DIR). Other arguments are kept, in order, for the caller.
struct DesktopOptions {
    static constexpr const char* DATABASE_FILE = "preferences.db";

    std::filesystem::path dataDir;       // empty: the user's data directory
    std::filesystem::path resourcesDir;  // empty: found next to the executable
    std::vector<std::string> otherArguments;

    // args without the program name. An option without its value is an error.
    static Result<DesktopOptions> Parse(std::span<const char* const> args);

    // $XDG_DATA_HOME/orvane, else $HOME/.local/share/orvane; dataDir when given.
    std::filesystem::path DataDir() const;
    std::filesystem::path DatabaseFile() const { return DataDir() / DATABASE_FILE; }
    // resourcesDir when given, else the first of <exe dir>/resources, <exe dir>/../resources
    // and <exe dir>/../share/orvane that exists (an error naming them when none does).
    Result<std::filesystem::path> ResourceRoot() const;
};

}  // namespace Orvane
