/*
 * Sorts raw arguments into flags, option values and positional arguments, then checks them against
 * the grammar. The constructor does all the work: Read fills the three lists, and Check runs only
 * if Read did not stop early. The first problem ends the reading or checking through Stop, which
 * prints it and sets earlyExit_, so a caller must look at EarlyExit before relying on the lists.
 * The lookups afterwards only search what was stored.
 */
#include "platform/core/CommandLine.h"

#include <algorithm>

namespace Orvane {

// The arguments are copied into strings, but the grammar holds string views, whose text must
// outlive this object.
CommandLine::CommandLine(Grammar grammar, std::span<const char* const> args, std::FILE* out, std::FILE* err)
    : grammar_(std::move(grammar)), out_(out), err_(err) {
    Read(args);
    if (!earlyExit_) Check();
}

void CommandLine::Read(std::span<const char* const> args) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" or an empty argument is positional; "-5" is taken for an option unless "--"
        // came before it.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional_.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fprintf(out_, "%.*s", static_cast<int>(grammar_.usage.size()), grammar_.usage.data());
            earlyExit_ = 0;
            return;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // A flag written as "--flag=x" fails this test and ends as an unknown option, unless the
        // name is also listed as valued.
        if (Knows(grammar_.flags, name) && equals == std::string_view::npos) {
            flags_.emplace_back(name);
        } else if (!Knows(grammar_.valued, name)) {
            return Stop("unknown option \"" + std::string(arg) + "\"");
        } else if (equals != std::string_view::npos) {
            values_.emplace_back(name, arg.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even one that starts with a dash,
            // and steps past it.
            values_.emplace_back(name, args[++i]);
        } else {
            return Stop(std::string(name) + " needs a value");
        }
    }
}

void CommandLine::Check() {
    // An empty value, as in "--name=", still counts as given.
    for (std::string_view option : grammar_.required)
        if (Values(option).empty()) return Stop(std::string(option) + " is required");
    const std::size_t count = positional_.size();
    // With a maximum of 1 and three arguments, the message names the third.
    if (count < grammar_.minPositional || count > grammar_.maxPositional)
        return Stop(count > grammar_.maxPositional ? "unexpected argument \"" + positional_.back() + "\""
                                                   : std::string("missing argument"));
}

bool CommandLine::Knows(const std::vector<std::string_view>& names, std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CommandLine::Stop(std::string_view problem) { earlyExit_ = Misuse(problem); }

bool CommandLine::Has(std::string_view flag) const {
    return std::find(flags_.begin(), flags_.end(), flag) != flags_.end();
}

std::string CommandLine::Value(std::string_view option, std::string fallback) const {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == option) return it->second;
    return fallback;
}

std::vector<std::string> CommandLine::Values(std::string_view option) const {
    std::vector<std::string> found;
    for (const auto& [name, value] : values_)
        if (name == option) found.push_back(value);
    return found;
}

int CommandLine::Misuse(std::string_view problem) const {
    std::fprintf(err_, "%.*s: %.*s\n%.*s", static_cast<int>(grammar_.program.size()), grammar_.program.data(),
                 static_cast<int>(problem.size()), problem.data(), static_cast<int>(grammar_.usage.size()),
                 grammar_.usage.data());
    return 2;
}

}  // namespace Orvane
