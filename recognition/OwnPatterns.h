#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/NumberData.h"
#include "recognition/PatternSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

// The learner's own digit patterns: drawings the child taught the app, kept in
// the preferences store under KEY as a JSON array of pattern objects in the
// pattern-file format. Every box reads with ReadingSet(): the packaged
// patterns followed by the own ones and the learned ones, so a tie still goes
// to a packaged pattern.
//
// The own patterns and the reading set are cached for the installed services
// and rebuilt only when they change here (or the store or the resource service
// is another one), so a box asks for the set at every stroke end for nothing.
class OwnPatterns {
public:
    static constexpr const char* KEY = "own_patterns";
    // Drawings of answers that were checked right, the newest LEARNED_PER_DIGIT
    // of each digit: every digit of a right answer was read right, so each is a
    // correctly labelled sample of this child's writing (docs/recognizer.md has
    // the figures that chose this).
    static constexpr const char* LEARNED_KEY = "learned_patterns";
    static constexpr int LEARNED_PER_DIGIT = 2;
    // A taught drawing is kept as written and slanted by each of these (x moved
    // by the shear times the height above the drawing's foot), so one drawing
    // per digit also covers the same hand written at a slightly other slant.
    static constexpr std::array<float, 3> SHEARS{0.0f, -0.15f, 0.15f};
    // Drawings the teaching screen keeps per digit; with their slants, the
    // most own patterns a digit has. A store read keeps no more than that (the
    // first of each digit) nor more than LEARNED_PER_DIGIT learned ones (the
    // newest): every pattern costs each box at every stroke end.
    static constexpr int TAUGHT_PER_DIGIT = 1;
    static constexpr int OWN_PER_DIGIT = TAUGHT_PER_DIGIT * static_cast<int>(SHEARS.size());

    // The patterns of one taught drawing (strokes as the screen delivered
    // them), once per entry of `shears`; fewer when a variant has no features.
    static std::vector<NumberData> FromDrawing(const CanonicalDigit::Strokes& strokes,
                                               const std::vector<float>& shears = {SHEARS.begin(),
                                                                                   SHEARS.end()});

    // The own patterns of the installed store, in stored order.
    static const std::vector<NumberData>& Patterns();
    // Replaces every own pattern of `digit` by `drawings` (none: forgets that
    // digit), named "<digit>-own-<k>", and writes the store.
    static void SetDigit(int digit, const std::vector<NumberData>& drawings);
    // The learned patterns, oldest first within each digit.
    static const std::vector<NumberData>& Learned();
    // Keeps the features of each drawing (digit, strokes) of an answer checked
    // right, dropping a digit's oldest beyond LEARNED_PER_DIGIT; one store
    // write and one rebuild for the whole answer.
    static void Learn(const std::vector<std::pair<int, CanonicalDigit::Strokes>>& drawings);
    // Keeps a drawing the child said was `digit` after a box misread it: as the
    // digit's taught drawing when none was taught, else as a learned one (a
    // digit keeps TAUGHT_PER_DIGIT taught drawings). Either way one drawing.
    static void Confirm(int digit, const CanonicalDigit::Strokes& strokes);
    // Appends `pattern` to `learned`, first dropping the oldest of its digit
    // when that digit already has `perDigit`: how Learn keeps its list.
    static void KeepNewest(std::vector<NumberData>& learned, NumberData pattern, int perDigit);
    // Removes every own and learned pattern and their keys.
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
