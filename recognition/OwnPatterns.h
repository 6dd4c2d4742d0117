#pragma once

#include "recognition/NumberData.h"
#include "recognition/PatternSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The learner's own digit patterns: drawings the child taught the app, kept in
// the preferences store under KEY as a JSON array of pattern objects in the
// pattern-file format. Every box reads with ReadingSet(): the packaged
// patterns followed by the own ones, so a tie still goes to a packaged pattern.
//
// The own patterns and the reading set are cached for the installed services
// and rebuilt only when they change here (or the store or the resource service
// is another one), so a box asks for the set at every stroke end for nothing.
class OwnPatterns {
public:
    static constexpr const char* KEY = "own_patterns";

    // The own patterns of the installed store, in stored order.
    static const std::vector<NumberData>& Patterns();
    // Replaces every own pattern of `digit` by `drawings` (none: forgets that
    // digit), named "<digit>-own-<k>", and writes the store.
    static void SetDigit(int digit, const std::vector<NumberData>& drawings);
    // Removes every own pattern and the key.
    static void Forget();
    // Reads the store again, for a store that changed behind this cache (a
    // new app instance on the same store).
    static void Reload();

    static std::shared_ptr<const PatternSet> ReadingSet();
    // The packaged set the reading set starts with.
    static std::shared_ptr<const PatternSet> Packaged();
    // Looks up the packaged set again (a file-system lookup), for a resource
    // service that now gives other patterns; a box does so when it starts.
    static void CheckPackaged();
    // Counts the rebuilds of the reading set in this process.
    static std::uint64_t Version();

    // The stored text of `patterns`, and the patterns of a stored text: a value
    // that is not a JSON array is ignored with a log line; an entry that fails
    // the pattern-file checks is skipped with one.
    static std::string Serialise(const std::vector<NumberData>& patterns);
    static std::vector<NumberData> Parse(std::string_view text);
};

}  // namespace Orvane
