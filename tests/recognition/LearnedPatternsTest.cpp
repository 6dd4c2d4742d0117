// Drawings of right answers kept as learned patterns, and a taught drawing's slanted copies.
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PackagedPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Orvane {
namespace {

// A stroke of a "7": a bar and a downstroke, `lean` px further right at the top.
CanonicalDigit::Strokes Seven(float lean) {
    return {{{100 + lean, 200, 0}, {140 + lean, 200, 0}, {180 + lean, 200, 0}, {150, 140, 0}, {120, 80, 0}}};
}

class LearnedPatternsTest : public ::testing::Test {
protected:
    ~LearnedPatternsTest() override { OwnPatterns::Forget(); }

    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    MemoryPreferencesStore store;
    ScopedServices services{{.preferences = &store, .resources = &resources}};
};

TEST_F(LearnedPatternsTest, KeepsTheNewestDrawingsOfEachDigitAfterTheTaughtOnes) {
    OwnPatterns::SetDigit(7, OwnPatterns::FromDrawing(Seven(0)));
    OwnPatterns::Learn({{7, Seven(1)}, {7, Seven(2)}});
    OwnPatterns::Learn({{7, Seven(3)},
                        {1, {{{50, 50, 0}, {50, 100, 0}, {52, 150, 0}}}},
                        {4, {{{5, 5, 0}}}},  // no features: nothing to learn
                        {12, Seven(0)}});    // not a digit

    const std::vector<NumberData>& learned = OwnPatterns::Learned();
    ASSERT_EQ(learned.size(), 3u);
    EXPECT_EQ(std::count_if(learned.begin(), learned.end(), [](const auto& d) { return d.number == 7; }),
              OwnPatterns::LEARNED_PER_DIGIT);
    EXPECT_EQ(learned[0].finalX, CanonicalDigit::Features(Seven(2), 0)->finalX) << "the oldest 7 went";
    EXPECT_EQ(learned[1].finalX, CanonicalDigit::Features(Seven(3), 0)->finalX);
    EXPECT_EQ(learned[2].number, 1);

    const auto& reading = OwnPatterns::ReadingSet()->NumberDatas();
    const size_t packaged = PackagedPatterns::Shared()->NumberDatas().size();
    ASSERT_EQ(reading.size(), packaged + OwnPatterns::SHEARS.size() + learned.size());
    EXPECT_EQ(reading[packaged].name, "7-own-0") << "taught patterns first, then the learned ones";
    EXPECT_EQ(reading.back().number, 1);

    OwnPatterns::Reload();  // a new app on the same store
    EXPECT_EQ(OwnPatterns::Learned().size(), 3u);
    OwnPatterns::Forget();
    EXPECT_TRUE(OwnPatterns::Learned().empty());
    EXPECT_FALSE(store.HasKey(OwnPatterns::LEARNED_KEY));
    EXPECT_FALSE(store.HasKey(OwnPatterns::KEY));
}

TEST_F(LearnedPatternsTest, ATaughtDrawingIsKeptAsWrittenAndSlanted) {
    const std::vector<NumberData> patterns = OwnPatterns::FromDrawing(Seven(0));
    ASSERT_EQ(patterns.size(), OwnPatterns::SHEARS.size());
    EXPECT_EQ(patterns[0], *CanonicalDigit::Features(Seven(0), 0)) << "unslanted first";
    EXPECT_NE(patterns[1], patterns[0]);
    EXPECT_NE(patterns[2], patterns[1]);
    // Slanting by -0.15 undoes a lean of 0.15 x the height (120 px) at the top.
    EXPECT_EQ(OwnPatterns::FromDrawing(Seven(18), {-0.15f})[0].finalY,
              (*CanonicalDigit::Features(
                   {{{100, 200, 0}, {140, 200, 0}, {180, 200, 0}, {141, 140, 0}, {120, 80, 0}}}, 0))
                  .finalY);
}

}  // namespace
}  // namespace Orvane
