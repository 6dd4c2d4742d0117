#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

// A tool's command line read against the options it knows, so that every tool
// answers alike: "--help" (or "-h") prints the usage to stdout and ends with
// status 0; an unknown option, a missing value, a missing required option or
// the wrong number of positional arguments prints the problem and the usage to
// stderr and ends with status 2. Options are "--name VALUE", "--name=VALUE"
// or a plain "--flag"; after "--" every argument is positional.
class CommandLine {
public:
    struct Grammar {
        std::string_view program = {};                // prefixes every message
        std::string_view usage = {};                  // the whole usage text
        std::vector<std::string_view> valued = {};    // options followed by a value
        std::vector<std::string_view> flags = {};     // options that stand alone
        std::vector<std::string_view> required = {};  // valued options that must be given
        std::size_t minPositional = 0;
        std::size_t maxPositional = 0;
    };

    // args without the program name.
    CommandLine(Grammar grammar, std::span<const char* const> args, std::FILE* out = stdout,
                std::FILE* err = stderr);
    // main's arguments.
    CommandLine(Grammar grammar, int argc, char** argv)
        : CommandLine(std::move(grammar), std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0)) {}

    // Set once the program should end right away: it answered --help or reported misuse.
    std::optional<int> EarlyExit() const { return earlyExit_; }

    bool Has(std::string_view flag) const;
    // The last value given to `option`, or `fallback`.
    std::string Value(std::string_view option, std::string fallback = {}) const;
    // Every value given to a repeatable option, in order.
    std::vector<std::string> Values(std::string_view option) const;
    const std::vector<std::string>& Positional() const { return positional_; }

    // Reports a problem the tool found in a value (with the usage, on stderr)
    // and answers the status to end with.
    int Misuse(std::string_view problem) const;

private:
    void Read(std::span<const char* const> args);
    void Check();
    bool Knows(const std::vector<std::string_view>& names, std::string_view name) const;
    void Stop(std::string_view problem);

    Grammar grammar_;
    std::FILE* out_;
    std::FILE* err_;
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> flags_;
    std::vector<std::string> positional_;
    std::optional<int> earlyExit_;
};

}  // namespace Orvane
