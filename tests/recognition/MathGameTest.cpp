// The four single-stroke bench recognisers, driven by pointer events; their
// reports are read from the log.
#include "BoxStage.h"
#include "platform/core/Log.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/bench/BenchPointer.h"
#include "recognition/bench/MathGame1.h"
#include "recognition/bench/MathGame2.h"
#include "recognition/bench/MathGame3.h"
#include "recognition/bench/MathGame4.h"
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

class MathGameTest : public BoxStage {
protected:
    // The base class has already started the stage by now, so the log holds only what comes after
    // its set-up. Each line is copied into a string of its own, since a string_view does not own
    // its text.
    MathGameTest() {
        previousSink = SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures this fixture, so it must be taken out before the log it writes to is
    // destroyed.
    ~MathGameTest() override { SetLogSink(previousSink); }

    template <class Game>
    Game& AddGame() {
        Node& pad = stage.SceneRoot().CreateChild("Pad");
        pad.anchorMin = pad.anchorMax = {0.0f, 0.0f};
        pad.anchoredPosition = {400.0f, 400.0f};
        pad.sizeDelta = {300.0f, 300.0f};
        BenchPointer& pointer = pad.AddComponent<BenchPointer>();
        Game& game = pad.AddComponent<Game>();
        // Linked before the first frame runs, so the game has its pointer from the start.
        game.pointer = pointer;
        Frames(1);
        return game;
    }
    // A "7": a bar, then the long diagonal.
    void DrawSeven() {
        std::vector<Vector2> stroke;
        for (int i = 0; i <= 10; ++i) stroke.push_back({350.0f + 10.0f * i, 460.0f});
        // Starts at 1 because the corner (450,460) is already the last point of the bar; the
        // diagonal ends at (380,334).
        for (int i = 1; i <= 14; ++i) stroke.push_back({450.0f - 5.0f * i, 460.0f - 9.0f * i});
        Stroke(stroke);
    }
    bool Logged(const std::string& start) const {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        for (const std::string& line : log)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }

    std::vector<std::string> log;
    LogSink previousSink;
};

TEST_F(MathGameTest, GridPointsAreSnappedAndThinnedFromTheEnd) {
    // Each point is measured against its neighbour in the sorted list even if that one is dropped
    // too: (0,0) is two steps from the surviving (0,10) and would otherwise stay.
    const auto features = MathGame1::Features({{0, 0}, {0, 5}, {0, 10}, {5, 10}, {20, 10}});
    // Sorted by x: (0,0) (0,5) (0,10) (5,10) (20,10); from the end, (0,5) goes
    // next to (0,10) and (0,0) next to (0,5), both one grid step away. By y,
    // (0,10) goes next to (5,10).
    EXPECT_EQ(features.finalX, (std::vector<Vector2>{{0, 10}, {5, 10}, {20, 10}}));
    // (0,0) and (0,5) stay here though they are one step apart, because only neighbours that share
    // the sort key, here y, are thinned.
    EXPECT_EQ(features.finalY, (std::vector<Vector2>{{0, 0}, {0, 5}, {5, 10}, {20, 10}}));
    for (Vector2 p : MathGame1::GridPoints({{0, 0}, {3, 40}, {7, 80}, {12, 120}, {20, 160}})) {
        EXPECT_EQ(static_cast<int>(p.x) % MathGame1::GRID, 0);
        EXPECT_EQ(static_cast<int>(p.y) % MathGame1::GRID, 0);
        EXPECT_LE(std::abs(p.y), 200.0f) << "scaled by 400 over the height";
    }
    // With no height there is nothing to divide 400 by, so a flat stroke gives no points.
    EXPECT_TRUE(MathGame1::GridPoints({{0, 5}, {10, 5}, {20, 5}, {30, 5}, {40, 5}}).empty()) << "no height";
}

TEST_F(MathGameTest, FirstGameSavesAndReadsBackItsDigits) {
    TemporaryFolder folder;
    FileResourceReader saved(folder.Path());
    // Replaces the packaged resources for this test, so the game reads back only what it saves
    // into the folder.
    ScopedServices useSaved({.resources = &saved});
    MathGame1& game = AddGame<MathGame1>();
    // Nothing is drawn or saved yet, so there is no digit to name.
    EXPECT_EQ(game.CheckNumber(), -1);
    DrawSeven();
    ASSERT_TRUE(game.currentData);
    game.saveFolder = folder.Path();
    ASSERT_TRUE(game.SaveNumber(7));
    // Drops the lines of the first check, so those found below come from the second one.
    log.clear();
    EXPECT_EQ(game.CheckNumber(), 7);
    EXPECT_TRUE(Logged("Eval 7 :"));
    EXPECT_EQ(log.back(), "The number is: 7");
}

TEST_F(MathGameTest, SecondGameNamesTheBestPattern) {
    MathGame2& game = AddGame<MathGame2>();
    DrawSeven();
    const std::string best = game.CheckNumber();
    EXPECT_EQ(best.substr(0, 2), "7-") << best;
    EXPECT_EQ(log.back(), "The number is: " + best);
    // One line for each pattern plus the result; the log was not cleared, so drawing itself must
    // log nothing.
    EXPECT_EQ(log.size(), PackagedPatterns::Shared()->NumberDatas().size() + 1);
}

TEST_F(MathGameTest, ThirdGameRanksEveryPatternAtEachRelease) {
    AddGame<MathGame3>();
    // No call to the game follows: the release at the end of the stroke sets off the ranking.
    DrawSeven();
    ASSERT_EQ(log.size(), PackagedPatterns::Shared()->NumberDatas().size() + 1);
    EXPECT_EQ(log.front().substr(0, 2), "7-") << log.front();
    EXPECT_NE(log.front().find("|0|0\t"), std::string::npos);
    EXPECT_EQ(log.back().rfind("Time = ", 0), 0u);
}

TEST_F(MathGameTest, FourthGameJoinsStrokesHalfASecondApart) {
    MathGame4& game = AddGame<MathGame4>();
    Line({350.0f, 460.0f}, {450.0f, 460.0f}, 8);
    const size_t bar = game.finalPositions.size();
    // 24 frames, still inside the half second, so the next stroke adds to the bar's points.
    Seconds(0.4f);
    Line({450.0f, 460.0f}, {380.0f, 330.0f}, 12);
    EXPECT_GT(game.finalPositions.size(), bar);
    // 36 frames, past the limit, so the points of the first two strokes must be gone once the
    // third is drawn.
    Seconds(0.6f);
    Line({400.0f, 460.0f}, {400.0f, 330.0f}, 12);
    EXPECT_LT(game.finalPositions.size(), bar * 2) << "a new digit after 0.5 s";
}

}  // namespace
}  // namespace Orvane
