// The indexed classifier must give the literal classifier's scores bit for bit
// and the same ranking, on real digits drawn as a finger would at two sizes.
// recognizer_eval --cross-check runs the same proof over a whole file.
#include "RealDigits.h"
#include "recognition/offline/ClassifierCrossCheck.h"
#include "recognition/offline/LiveProtocol.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(IndexedClassifierTest, EqualsTheLiteralFormOnRealDigits) {
    SKIP_WITHOUT_REAL_DIGITS();
    const auto patterns = PatternSet::Shared(ORVANE_RESOURCE_DIR "/Numbers");
    ASSERT_GE(patterns->NumberDatas().size(), 5u);
    const DigitClassifier classifier(patterns);
    int compared = 0;
    for (const auto& digit : RealDigits(250)) {
        for (float size : {80.0f, 240.0f}) {
            const auto features = LiveProtocol::DrawingFeatures(LiveProtocol::ToScreen(digit.strokes, size));
            ASSERT_TRUE(features);
            const auto difference = CrossCheckClassifier(classifier, *features);
            ASSERT_FALSE(difference) << *difference << " for digit " << digit.label << " of writer "
                                     << digit.writer;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 60);
}

TEST(IndexedClassifierTest, BlocksAgreeAtTheEdgesOfTheSlotTable) {
    // Nine patterns: one full block of eight and one scored alone. Groups of one
    // to four entries at the first and last slot, so shifted lookups fall into
    // the padding and lanes disagree with the drawing's counts in both ways.
    std::vector<NumberData> patterns;
    for (int i = 0; i < 9; ++i) {
        std::vector<Vector2> columns, rows;
        for (int k = 0; k <= i % 4; ++k) columns.push_back({-512, 3.0f * k - i});
        columns.push_back({0, 7.0f * i});
        for (int k = 0; k <= (i + 1) % 4; ++k) columns.push_back({496, 40.0f - k});
        for (int k = 0; k <= (i + 2) % 3; ++k) rows.push_back({1.5f * k + i, -496});
        rows.push_back({-9, 480});
        patterns.push_back({i % 10, std::to_string(i) + "-e", columns, rows});
    }
    const DigitClassifier classifier(std::make_shared<const PatternSet>(patterns));
    ASSERT_EQ(classifier.NumberDatas().size(), 9u);
    const NumberData drawings[] = {
        {0, "", {{-512, 0}, {-512, 3}, {0, 14}, {496, 40}, {496, 39}}, {{2, -496}, {-9, 480}}},
        {0, "", {{-496, 1}, {480, 40}}, {{0, -480}, {0, 464}, {5, 464}}},
        {0, "", {{-512, 100}}, {}},
    };
    for (const NumberData& drawing : drawings) {
        const auto difference = CrossCheckClassifier(classifier, drawing);
        EXPECT_FALSE(difference) << *difference;
    }
}

TEST(IndexedClassifierTest, OffGridPatternsUseTheMergeWalk) {
    // Keys outside the slot table or off the 16-unit grid take the other path, in
    // a block of eight and alone; same scores.
    std::vector<NumberData> patterns;
    for (int i = 0; i < 9; ++i) {
        patterns.push_back({i,
                            std::to_string(i) + "-g",
                            {{-16, 4}, {0, 9}, {16.0f * i, -3}, {600, 1}},
                            {{2, -32}, {5, 8.5f}, {-7, 16}}});
    }
    const DigitClassifier classifier(std::make_shared<const PatternSet>(patterns));
    const NumberData drawing{0, "", {{-16, 5}, {0, 9}, {16, -3}, {48, 0}}, {{3, -32}, {4, 16}}};
    EXPECT_FALSE(CrossCheckClassifier(classifier, drawing));
}

}  // namespace
}  // namespace Orvane
