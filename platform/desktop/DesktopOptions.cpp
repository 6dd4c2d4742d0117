/*
 * Splits the command line into the two folder options and all other arguments, then works out real
 * folders from them. Parse only records text and leaves the disk alone; DataDir falls back on
 * environment variables and returns a path without checking that it exists, while ResourceRoot
 * returns only a folder it has found. An empty path means "not given" in both, so Parse refuses
 * empty values.
 */
#include "platform/desktop/DesktopOptions.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace Orvane {
namespace {

constexpr std::string_view APP_FOLDER = "orvane";

// Null tells Parse that the argument is not one of the two options and goes to otherArguments.
std::filesystem::path* Target(DesktopOptions& options, std::string_view name) {
    if (name == "--data-dir") return &options.dataDir;
    if (name == "--resources") return &options.resourcesDir;
    return nullptr;
}

// /proc/self/exe is Linux's link to the running program; when it cannot be read, the current
// folder is used.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : executable.parent_path();
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

Result<DesktopOptions> DesktopOptions::Parse(std::span<const char* const> args) {
    DesktopOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t equals = arg.find('=');
        // Without an equals sign, find gives npos and substr keeps the whole argument.
        // "--data-dir=/tmp/a" splits into "--data-dir" and "/tmp/a".
        std::filesystem::path* target = Target(options, arg.substr(0, equals));
        if (!target) {
            options.otherArguments.emplace_back(arg);
        } else if (equals != std::string_view::npos) {
            *target = std::string(arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            *target = args[++i];
        } else {
            return Error{"option " + std::string(arg) + " needs a folder"};
        }
        // Catches "--data-dir=" and an empty next argument, which would later pass for an option
        // that was not given.
        if (target && target->empty())
            return Error{"option " + std::string(arg.substr(0, equals)) + " needs a folder"};
    }
    return options;
}

std::filesystem::path DesktopOptions::DataDir() const {
    if (!dataDir.empty()) return dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / APP_FOLDER;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / APP_FOLDER;
}

Result<std::filesystem::path> DesktopOptions::ResourceRoot() const {
    if (!resourcesDir.empty()) {
        // A folder that was asked for but is missing is an error; the search below would hide the
        // mistyped path.
        if (IsFolder(resourcesDir)) return resourcesDir;
        return Error{resourcesDir.string() + ": resource folder does not exist"};
    }
    const std::filesystem::path folder = ExecutableFolder();
    // A build folder keeps them beside the programs, an installed app in <prefix>/share/orvane.
    const std::filesystem::path candidates[] = {folder / "resources", folder.parent_path() / "resources",
                                                folder.parent_path() / "share" / APP_FOLDER};
    for (const std::filesystem::path& candidate : candidates)
        if (IsFolder(candidate)) return candidate;
    return Error{"no resource folder at " + candidates[0].string() + ", " + candidates[1].string() + " or " +
                 candidates[2].string() + " (use --resources DIR)"};
}

}  // namespace Orvane
