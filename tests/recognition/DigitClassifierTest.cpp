/*
 * Hand-made patterns and drawings with scores small enough to work out on paper pin down how a
 * drawing becomes a digit. A drawn entry paired with a pattern entry in its own column or row
 * earns 10 less a tenth of their distance, and one left without a partner costs 5. The tests go
 * from that score to the order of ties, the rejection limit, empty input and the two-pass search.
 * Several also ask the literal ReferenceClassifier over the same patterns, so both forms must
 * agree on the digit.
 */
#include "recognition/DigitClassifier.h"
#include "recognition/offline/ReferenceClassifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Orvane {
namespace {

// The number is the answer a test expects back, and the name built from it, such as "1-t", is the
// start of the ids checked in the tie test.
NumberData Pattern(int number, std::vector<Vector2> finalX, std::vector<Vector2> finalY = {}) {
    return {number, std::to_string(number) + "-t", std::move(finalX), std::move(finalY)};
}

// Number and name are fillers here: the expected digits come from the patterns alone.
NumberData Drawing(std::vector<Vector2> finalX, std::vector<Vector2> finalY = {}) {
    return {0, "", std::move(finalX), std::move(finalY)};
}

// n drawn columns 64 apart: no pattern entry at 10000 is reachable by a 32 shift.
std::vector<Vector2> LoneColumns(int n) {
    // Each column is a group of its own and costs 5 when unmatched, so n of them score -5n against
    // a pattern at 10000.
    std::vector<Vector2> columns;
    for (int i = 0; i < n; ++i) columns.emplace_back(static_cast<float>(64 * i), 0.0f);
    return columns;
}

// The order of the vector matters: it decides which pattern wins when scores are equal.
DigitClassifier ClassifierOf(std::vector<NumberData> patterns) {
    return DigitClassifier(std::make_shared<const PatternSet>(std::move(patterns)));
}

// The literal form over the same patterns.
ReferenceClassifier Reference(const DigitClassifier& classifier) {
    return ReferenceClassifier(classifier.Patterns());
}

TEST(DigitClassifierTest, ScoresOfTheWorkedColumnGroup) {
    // Worked by hand: 100 pairs with 104 and -100 with -90, so the score is 20 - 0.4 - 1.0 = 18.6
    // although the pattern lists them the other way round. A single entry at 0 gives 10 - 10 for
    // one pair and -5 for the drawn entry left over. The shift is added to the drawn column before
    // the lookup, so 32 finds the pattern's column 32. Without it both drawn entries cost 5, while
    // the pattern's own unused columns cost nothing.
    const NumberData drawing = Drawing({{0, 100}, {0, -100}});
    const struct {
        std::vector<Vector2> pattern;
        int deltaX;
        float expected;
    } cases[] = {
        {{{0, -90}, {0, 104}}, 0, 18.6f},
        {{{0, 0}}, 0, -5.0f},
        {{}, 0, -10.0f},
        {{{32, -90}, {32, 104}}, 32, 18.6f},
        {{{32, -90}, {32, 104}}, 0, -10.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DigitClassifier::Eval(drawing, c.pattern, {}, c.deltaX, 0), c.expected, 1e-4);
        const PatternSet set({Pattern(1, c.pattern)});
        // Exact equality on purpose: the grouped form must give the very same float as the literal
        // one, not just a close one.
        EXPECT_EQ(GroupedFeatures::Score(GroupedFeatures(drawing), set.Grouped()[0], c.deltaX, 0),
                  DigitClassifier::Eval(drawing, c.pattern, {}, c.deltaX, 0));
    }
}

TEST(DigitClassifierTest, IdenticalDrawingScoresTenPerEntry) {
    const NumberData pattern = Pattern(4, {{-16, 3}, {-16, 50}, {0, 7}}, {{-20, -32}, {9, 0}});
    // Three columns and two rows each meet themselves at distance 0, hence 5 x 10.
    EXPECT_EQ(DigitClassifier::Eval(pattern, pattern.finalX, pattern.finalY, 0, 0), 50.0f);
    EXPECT_EQ(ClassifierOf({pattern}).CheckNumber(pattern), 4);
}

TEST(DigitClassifierTest, GroupLookupTakesExactKeysInListOrder) {
    const std::vector<Vector2> columns{{-16, 1}, {0, 9}, {0, -3}, {16, 2}, {0, 5}};
    // Only the unbroken run of equal keys is returned: (0,5) comes after (16,2) and is left out,
    // so a list must keep equal keys together.
    EXPECT_EQ(DigitClassifier::GetPositionWithX(0, columns), (std::vector<Vector2>{{0, 9}, {0, -3}}));
    EXPECT_TRUE(DigitClassifier::GetPositionWithX(8, columns).empty());
    const std::vector<Vector2> rows{{4, -32}, {-7, 0}, {3, 0}};
    EXPECT_EQ(DigitClassifier::GetPositionWithY(0, rows), (std::vector<Vector2>{{-7, 0}, {3, 0}}));
}

TEST(DigitClassifierTest, EqualScoresGoToTheEarlierPatternThenShift) {
    const NumberData shape = Pattern(3, {{0, 10}, {16, 20}});
    NumberData twin = shape;
    twin.number = 7;
    twin.name = "7-twin";
    // Both patterns score the same 20, so only their place in the list can decide, and swapping
    // them swaps the answer.
    EXPECT_EQ(ClassifierOf({shape, twin}).CheckNumber(Drawing(shape.finalX)), 3);
    EXPECT_EQ(ClassifierOf({twin, shape}).CheckNumber(Drawing(shape.finalX)), 7);

    // Nothing matches at any shift, so all nine evaluations score -10 and the ids show the order
    // in which ties are kept.
    const NumberData far = Pattern(1, {{10000, 0}});
    const std::vector<int> shifts(DigitClassifier::SHIFTS.begin(), DigitClassifier::SHIFTS.end());
    const auto evaluations = DigitClassifier::GetEvaluations(Drawing(LoneColumns(2)), {&far}, shifts, shifts);
    std::vector<std::string> ids;
    for (const auto& e : evaluations) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1-t|-32|-32", "1-t|-32|0", "1-t|-32|32", "1-t|0|-32", "1-t|0|0",
                                             "1-t|0|32", "1-t|32|-32", "1-t|32|0", "1-t|32|32"}));
}

TEST(DigitClassifierTest, RejectsOnlyBelowMinusOneHundred) {
    std::vector<NumberData> patterns;
    // Five copies of one digit fill the candidate list, so the outcome depends on the limit alone
    // and not on which pattern wins.
    for (int i = 0; i < 5; ++i) patterns.push_back(Pattern(6, {{10000, 0}}, {{0, 0}}));
    const DigitClassifier classifier = ClassifierOf(patterns);
    // 20 unmatched columns: exactly -100.
    EXPECT_EQ(classifier.CheckNumber(Drawing(LoneColumns(20))), 6);
    EXPECT_EQ(Reference(classifier).CheckNumber(Drawing(LoneColumns(20))), 6);
    // 21 unmatched columns and one row pair 51 apart: -105 + 4.9 = -100.1.
    const NumberData worse = Drawing(LoneColumns(21), {{51, 0}});
    EXPECT_NEAR(DigitClassifier::Eval(worse, patterns[0].finalX, patterns[0].finalY, 0, 0), -100.1f, 1e-4);
    EXPECT_EQ(classifier.CheckNumber(worse), -1);
    EXPECT_EQ(Reference(classifier).CheckNumber(worse), -1);
}

TEST(DigitClassifierTest, NoFeaturesOrNoPatternsGiveNoDigit) {
    EXPECT_EQ(ClassifierOf({Pattern(2, {{0, 0}})}).CheckNumber(std::nullopt), -1);
    EXPECT_EQ(Reference(ClassifierOf({Pattern(2, {{0, 0}})})).CheckNumber(std::nullopt), -1);
    EXPECT_EQ(ClassifierOf({}).CheckNumber(Drawing({{0, 0}})), -1);
    EXPECT_EQ(Reference(ClassifierOf({})).CheckNumber(Drawing({{0, 0}})), -1);
    // Fewer than five patterns: all of them are candidates.
    EXPECT_EQ(ClassifierOf({Pattern(2, {{0, 0}}), Pattern(8, {{0, 5}})}).CheckNumber(Drawing({{0, 5}})), 8);
}

TEST(DigitClassifierTest, ShiftsAreTriedOnlyForTheFiveBestUnshifted) {
    const NumberData drawing = Drawing({{0, 0}, {16, 0}, {32, 0}, {48, 0}});
    std::vector<NumberData> patterns;
    // Five decoys matching one column each unshifted (10 - 15 = -5).
    for (int i = 0; i < 5; ++i) patterns.push_back(Pattern(i, {{0, 0}}));
    // A perfect match one shift to the right, worse unshifted (-8) than every decoy.
    patterns.push_back(Pattern(9, {{32, 90}, {48, 90}, {64, 0}, {80, 0}}));
    const DigitClassifier classifier = ClassifierOf(patterns);
    const GroupedFeatures grouped(drawing);
    const std::vector<float> first = classifier.FirstPass(grouped);
    EXPECT_LT(first[5], first[4]);
    EXPECT_EQ(classifier.Candidates(first), (std::vector<int>{0, 1, 2, 3, 4}));
    // The decoys tie at -5, so the first one, digit 0, is the answer.
    EXPECT_EQ(classifier.CheckNumber(drawing), 0);
    EXPECT_EQ(Reference(classifier).CheckNumber(drawing), 0);
    // On its own the same pattern is among the candidates and is found.
    EXPECT_EQ(ClassifierOf({patterns[5]}).CheckNumber(drawing), 9);
}

}  // namespace
}  // namespace Orvane
