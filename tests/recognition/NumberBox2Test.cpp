// The tuning bench box: candidate count, weights, group merging, the ranked
// lists and the preset drawing.
#include "BoxStage.h"
#include "platform/widgets/Text.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/bench/NumberBox2.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Places one NumberBox2, 300 px square, around (400, 400), so that strokes drawn near that point
// land in it. The box runs on the stage of BoxStage and its manual clock.
class NumberBox2Test : public BoxStage {
protected:
    NumberBox2Test() {
        Node& node = stage.SceneRoot().CreateChild("Bench");
        node.anchorMin = node.anchorMax = {0.0f, 0.0f};
        node.anchoredPosition = {400.0f, 400.0f};
        node.sizeDelta = {300.0f, 300.0f};
        box = &node.AddComponent<NumberBox2>();
        // The tests read the results through these six references. They are set before the first
        // frame runs, so the box never has a frame without its readouts.
        for (Ref<Text>* text : {&box->numberText, &box->numberText2, &box->time1Text, &box->time2Text,
                                &box->resultText, &box->resultText2})
            *text = node.CreateChild("Label").AddComponent<Text>();
        Frames(1);
    }
    // GetLogResult ends every entry with a newline, so this counts whole ranked entries. An entry
    // cut off by the character limit is not counted.
    static size_t Lines(const std::string& text) {
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    // Owned by the "Bench" node in the scene; the fixture only borrows it.
    NumberBox2* box = nullptr;
};

TEST_F(NumberBox2Test, PresetReadsAsTheDigitBoxWouldAndFillsTheReadouts) {
    ASSERT_TRUE(box->ShowResultOfPreset());
    // ShowResultOfPreset leaves the preset's features in currentData, so the digit box's
    // classifier can judge exactly what the bench judged.
    const int expected = DigitClassifier(PackagedPatterns::Shared()).CheckNumber(box->currentData);
    ASSERT_NE(expected, -1);
    EXPECT_EQ(box->numberText->text, std::to_string(expected)) << "default weights are the digit box's";
    EXPECT_TRUE(box->numberText->GetNode().ActiveSelf());
    EXPECT_EQ(box->time1Text->text.rfind("Time: ", 0), 0u);
    EXPECT_EQ(box->time2Text->text.rfind("Time: ", 0), 0u);
    EXPECT_FALSE(box->numberText2->text.empty());
    EXPECT_LE(box->resultText->text.size(), NumberBox2::LOG_CHARACTERS);
    // The text before the first tab is the entry's id, such as 3-a|0|0, and it must hold a '|'. An
    // empty list fails here too, since it has no '|' at all.
    EXPECT_EQ(
        box->resultText2->text.substr(0, box->resultText2->text.find('\t')).find('|') != std::string::npos,
        true);
}

// Each text spoils one coordinate: a string for the optional z, a number beyond the range of a
// float (about 3.4e38), and a quoted x.
TEST(PresetPositionsTest, RefusesPositionsThatAreNotScreenNumbers) {
    for (const char* text : {R"({"positions":[{"x":1,"y":2,"z":"z"}]})",
                             R"({"positions":[{"x":1e39,"y":2}]})", R"({"positions":[{"x":"1","y":2}]})"}) {
        std::string error;
        EXPECT_FALSE(NumberBox2::PresetPositions::Parse(text, error)) << text;
        EXPECT_NE(error.find("position 0 needs numbers"), std::string::npos) << error;
    }
    std::string error;
    const auto preset =
        NumberBox2::PresetPositions::Parse(R"({"positions":[{"x":1,"y":2},{"x":3,"y":4,"z":5}]})", error);
    ASSERT_TRUE(preset) << error;
    EXPECT_EQ(preset->positions.size(), 2u);
}

// Recheck ranks the held drawing again after the count has changed, without new input. One
// candidate gives 9 lines and two give 18, which fit in 500 characters as long as a line averages
// no more than 27.
TEST_F(NumberBox2Test, CandidateCountSetsTheSecondPass) {
    ASSERT_TRUE(box->ShowResultOfPreset());
    for (int candidates : {1, 2}) {
        box->SetValue3(candidates);
        box->Recheck();
        // Nine shifts per candidate, all short enough to stay under the cut.
        EXPECT_EQ(Lines(box->resultText2->text), static_cast<size_t>(9 * candidates)) << candidates;
    }
}

TEST_F(NumberBox2Test, WeightsChangeTheScores) {
    ASSERT_TRUE(box->ShowResultOfPreset());
    const NumberData& pattern = PackagedPatterns::Shared()->NumberDatas().front();
    const float base = box->Eval(pattern.finalX, pattern.finalY, 0, 0);
    // Compared exactly, not within a tolerance: at the default weights the bench must compute the
    // very score of the digit box.
    EXPECT_EQ(base, DigitClassifier::Eval(*box->currentData, pattern.finalX, pattern.finalY, 0, 0));
    box->SetValue1(0.0f);
    box->SetValue2(0.0f);
    // No pair weight and no count penalty: 10 for every matched pair, nothing else.
    const float flat = box->Eval(pattern.finalX, pattern.finalY, 0, 0);
    EXPECT_GE(flat, base);
    EXPECT_EQ(static_cast<int>(flat) % 10, 0);
    box->SetValue2(100.0f);
    EXPECT_LT(box->Eval(pattern.finalX, pattern.finalY, 0, 0), flat);
}

// A gap of exactly 30 still joins. In the third case 0 and 30 merge to their mean 15, while 61 is
// 31 past 30 and starts a second cluster, which with 70 gives 65.5. Points 100 apart stay as they
// are.
TEST_F(NumberBox2Test, RefineMergesClustersMoreThanThirtyApart) {
    struct Case {
        std::vector<Vector2> group;
        std::vector<Vector2> merged;
    };
    const Case cases[] = {
        {{}, {}},
        {{{16, 5}}, {{16, 5}}},
        {{{16, 0}, {16, 30}, {16, 61}, {16, 70}}, {{16, 15}, {16, 65.5f}}},
        {{{32, -100}, {32, 0}, {32, 100}}, {{32, -100}, {32, 0}, {32, 100}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberBox2::RefineGroupX(c.group), c.merged);
        // The same table serves both axes: an X group shares its x and is merged along y, so
        // swapping the coordinates gives the Y group and its expected result.
        std::vector<Vector2> swapped, swappedMerged;
        for (Vector2 p : c.group) swapped.push_back({p.y, p.x});
        for (Vector2 p : c.merged) swappedMerged.push_back({p.y, p.x});
        EXPECT_EQ(NumberBox2::RefineGroupY(swapped), swappedMerged);
    }
}

TEST_F(NumberBox2Test, MergingComparesTheMergedCounts) {
    NumberData drawing;
    drawing.finalX = {{0, -100}, {0, -90}};  // one cluster when merged
    box->currentData = drawing;
    const std::vector<Vector2> patternX{{0, -95}};
    EXPECT_FLOAT_EQ(box->Eval(patternX, {}, 0, 0), -5.0f) << "two entries against one";
    // Eval looks at the switch on each call, so the drawing need not be set again. Merging brings
    // -100 and -90 to -95, at distance 0 from the pattern's point, which earns the full 10 for a
    // pair.
    box->SetRefineGroup(true);
    EXPECT_FLOAT_EQ(box->Eval(patternX, {}, 0, 0), 10.0f) << "merged to (0, -95): a perfect pair";
}

TEST_F(NumberBox2Test, LogListsIdTabsAndScoreCutAt500Characters) {
    const NumberData pattern{3, "3-a", {}, {}};
    std::vector<NumberBox2::Evaluation> evaluations{{&pattern, "3-a|0|0", 12.5f}};
    EXPECT_EQ(NumberBox2::GetLogResult(evaluations), "3-a|0|0\t\t12.5\n");
    // One line takes 18 characters: 10 for the id, two tabs, 5 for the score and the newline. A
    // hundred would take 1800, so the cut at 500 falls inside the 28th line, after 27 whole ones
    // (486).
    evaluations.assign(100, {&pattern, "3-a|-32|32", -7.25f});
    const std::string log = NumberBox2::GetLogResult(evaluations);
    EXPECT_EQ(log.size(), NumberBox2::LOG_CHARACTERS);
    EXPECT_EQ(log.substr(0, 19), "3-a|-32|32\t\t-7.25\n3");
}

// The pauses of 0.5 s and 0.8 s lie on either side of the join time. After the first, the box
// holds both strokes; after the second, the earlier lines and positions are gone and only the new
// stroke counts.
TEST_F(NumberBox2Test, StrokesMoreThanJoinTimeApartStartANewDigit) {
    Line({400.0f, 350.0f}, {400.0f, 450.0f});
    const size_t one = box->finalPositions.size();
    Seconds(0.5f);
    Line({380.0f, 450.0f}, {420.0f, 450.0f});
    EXPECT_GT(box->finalPositions.size(), one);
    EXPECT_EQ(box->lineRenderers.size(), 2u);
    Seconds(0.8f);
    Line({380.0f, 400.0f}, {420.0f, 400.0f});
    EXPECT_EQ(box->lineRenderers.size(), 1u);
    EXPECT_LT(box->finalPositions.size(), one * 2);
}

}  // namespace
}  // namespace Orvane
