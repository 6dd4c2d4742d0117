// The indexed classifier must give the literal classifier's scores bit for bit
// and the same ranking, on real digits drawn as a finger would at two sizes.
// recognizer_eval --cross-check runs the same proof over a whole file.
#include "RealDigits.h"
#include "recognition/ClassifierCrossCheck.h"
#include "recognition/LiveProtocol.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(IndexedClassifierTest, EqualsTheLiteralFormOnRealDigits) {
    const auto patterns = PatternSet::Shared(ORVANE_RESOURCE_DIR "/Numbers");
    ASSERT_GE(patterns->NumberDatas().size(), 5u);
    const DigitClassifier classifier(patterns);
    int compared = 0;
    for (const auto& digit : RealDigits(250)) {
        for (float size : {80.0f, 240.0f}) {
            const auto features = LiveProtocol::DrawingFeatures(LiveProtocol::ToScreen(digit.strokes, size));
            ASSERT_TRUE(features);
            const auto difference = CrossCheckClassifier(classifier, *features);
            ASSERT_FALSE(difference) << *difference << " for digit " << digit.label << " of writer " << digit.writer;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 60);
}

TEST(IndexedClassifierTest, OffGridPatternsUseTheMergeWalk) {
    // Keys outside the slot table or off the 16-unit grid take the other path; same scores.
    std::vector<NumberData> patterns;
    for (int i = 0; i < 6; ++i) {
        patterns.push_back({i, std::to_string(i) + "-g", {{-16, 4}, {0, 9}, {16.0f * i, -3}, {600, 1}},
                            {{2, -32}, {5, 8.5f}, {-7, 16}}});
    }
    const DigitClassifier classifier(std::make_shared<const PatternSet>(patterns));
    const NumberData drawing{0, "", {{-16, 5}, {0, 9}, {16, -3}, {48, 0}}, {{3, -32}, {4, 16}}};
    EXPECT_FALSE(CrossCheckClassifier(classifier, drawing));
}

}  // namespace
}  // namespace Orvane
