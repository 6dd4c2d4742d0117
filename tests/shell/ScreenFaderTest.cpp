#include "ShellStage.h"

#include "course/CUtils.h"
#include "course/SceneIndex.h"
#include "platform/scene/PointerRouter.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Text.h"
#include "shell/GameMaster.h"
#include "shell/Music.h"
#include "shell/ScreenFader.h"
#include "shell/Sound.h"
#include "tests/ArrivingResources.h"
#include "tests/ParamName.h"

namespace Orvane {
namespace {

// Two bare scenes that count how often each was built.
class ScreenFaderTest : public ShellStage {
protected:
    // The scenes are registered before one is loaded, and the game master is added last so the
    // fader exists for every test. The index is captured by value because the loop variable is
    // gone when a scene is built later.
    ScreenFaderTest() {
        for (int index = 0; index < 2; ++index)
            stage.AddScene([this, index](Node& root) {
                ++builds[index];
                root.CreateChild("Scene" + std::to_string(index));
            });
        stage.LoadScene(0);
        AddGameMaster();
    }

    ScreenFader& Fader() const { return *ScreenFader::instance; }
    // The cover node is active for the whole fade and inactive otherwise, so its state tells
    // whether the screen is blocked.
    bool CoverOn() const { return Fader().cover->ActiveSelf(); }

    int builds[2] = {0, 0};
};

TEST_F(ScreenFaderTest, FadeCoversLoadsAndUncoversInTwoQuarterSeconds) {
    ASSERT_TRUE(Fader().IsIdle());
    CUtils::LoadScene(1, true);
    // No frame has run yet: the fader is busy from the request itself, which is what lets it
    // refuse a second one in the same frame.
    EXPECT_FALSE(Fader().IsIdle());
    EXPECT_TRUE(CoverOn());

    // Stops two frames short of full cover, then goes one frame past it, so the load is pinned to
    // the end of covering.
    RunSeconds(ScreenFader::DURATION - 2 * FRAME);
    EXPECT_EQ(stage.CurrentSceneIndex(), 0) << "loads only once covered";
    RunSeconds(3 * FRAME);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    EXPECT_TRUE(CoverOn());

    RunSeconds(ScreenFader::DURATION + FRAME);
    EXPECT_TRUE(Fader().IsIdle());
    EXPECT_FALSE(CoverOn());
    // The scene must be built once; a second build would mean the load ran again during
    // uncovering.
    EXPECT_EQ(builds[1], 1);
}

// Part of the resources still on its way (the web app's second package): the
// screen stays covered, saying so, and the lesson loads once they are in; the
// home screen, which does not read them, loads at once.
TEST_F(ScreenFaderTest, WhileResourcesArriveTheLessonWaitsUnderTheCover) {
    ArrivingResources arriving;
    ScopedServices withArriving{
        ScopedServices::CurrentWith([&](Services::Set& set) { set.resources = &arriving; })};
    CUtils::LoadScene(SceneNumber(SceneIndex::Home), true);
    RunSeconds(1.0f);
    EXPECT_EQ(builds[0], 2);
    EXPECT_TRUE(Fader().IsIdle());

    CUtils::LoadScene(SceneNumber(SceneIndex::Lesson), true);
    RunSeconds(2.0f);
    EXPECT_EQ(stage.CurrentSceneIndex(), 0);
    EXPECT_EQ(builds[1], 0);
    EXPECT_TRUE(CoverOn());
    ASSERT_TRUE(Fader().loading);
    EXPECT_TRUE(Fader().loading->ActiveSelf());
    EXPECT_EQ(Fader().loading->GetComponent<Text>()->text, "Loading…");
    CUtils::LoadScene(0, true);  // one change at a time, as during any fade

    arriving.arriving = false;
    RunSeconds(ScreenFader::ARRIVAL_POLL_SECONDS + 2 * FRAME);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    EXPECT_FALSE(Fader().loading->ActiveSelf());
    RunSeconds(ScreenFader::DURATION + FRAME);
    EXPECT_TRUE(Fader().IsIdle());
    EXPECT_FALSE(CoverOn());
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(builds[0], 2);
}

// What waits for them without a scene change (a dialog) comes after a fade out and back in; with
// everything there it runs at once.
TEST_F(ScreenFaderTest, WhenArrivedRunsOnceTheResourcesAreIn) {
    ArrivingResources arriving;
    ScopedServices withArriving{
        ScopedServices::CurrentWith([&](Services::Set& set) { set.resources = &arriving; })};
    int ran = 0;
    Fader().WhenArrived([&ran] { ++ran; });
    RunSeconds(1.0f);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(CoverOn());
    EXPECT_TRUE(Fader().loading->ActiveSelf());
    arriving.arriving = false;
    RunSeconds(ScreenFader::ARRIVAL_POLL_SECONDS + ScreenFader::DURATION + 2 * FRAME);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Fader().IsIdle());
    EXPECT_FALSE(CoverOn());

    Fader().WhenArrived([&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(Fader().IsIdle());
}

struct SecondRequestCase {
    const char* name;
    float delay;  // after the first request
    int sceneIndex;
};

class SecondRequestTest : public ScreenFaderTest, public ::testing::WithParamInterface<SecondRequestCase> {};

// A scene change asked for while a fade runs is dropped, whether it comes in
// the same frame, while covering, or while uncovering.
TEST_P(SecondRequestTest, IsDroppedWhileAFadeRuns) {
    const SecondRequestCase& param = GetParam();
    CUtils::LoadScene(1, true);
    // A delay of 0 runs no frame at all: the rounding in RunSeconds gives ceil(-0.001), which is
    // 0. A delay of 0.1 runs 6 frames and 0.4 runs 24.
    RunSeconds(param.delay);
    CUtils::LoadScene(param.sceneIndex, true);
    // Enough time for two complete fades, so a request that was queued instead of dropped would
    // still be seen.
    RunSeconds(2.0f);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    EXPECT_EQ(builds[1], 1);
    EXPECT_EQ(builds[0], 1) << "scene 0 built only at the start";
    EXPECT_TRUE(Fader().IsIdle());
}

// The first case asks for scene 1 twice and is caught by its build count. The others ask for scene
// 0, so a second load would change the current scene.
INSTANTIATE_TEST_SUITE_P(Timing, SecondRequestTest,
                         ::testing::Values(SecondRequestCase{"SameFrame", 0.0f, 1},
                                           SecondRequestCase{"WhileCovering", 0.1f, 0},
                                           SecondRequestCase{"WhileUncovering", 0.4f, 0}),
                         ParamName());

TEST_F(ScreenFaderTest, AFinishedFadeAcceptsTheNextChange) {
    CUtils::LoadScene(1, true);
    // One second is longer than covering and uncovering together, so the fader is idle before the
    // next request.
    RunSeconds(1.0f);
    CUtils::ReloadScene(true);
    RunSeconds(1.0f);
    // The reload builds the current scene again, so scene 1 counts 2 while the index stays the
    // same.
    EXPECT_EQ(builds[1], 2);
    CUtils::LoadScene(0, true);
    RunSeconds(1.0f);
    EXPECT_EQ(stage.CurrentSceneIndex(), 0);
}

TEST_F(ScreenFaderTest, WithoutTheFaderTheSceneChangesNextFrame) {
    CUtils::LoadScene(1, false);
    // The fader stays idle because this request bypasses it; the change takes effect in the next
    // frame.
    EXPECT_TRUE(Fader().IsIdle());
    RunFrames(1);
    EXPECT_EQ(stage.CurrentSceneIndex(), 1);
    EXPECT_FALSE(CoverOn());
}

// The fader and the players live under the persistent root and survive the change.
TEST_F(ScreenFaderTest, PersistentRootSurvivesSceneChanges) {
    Ref<GameMaster> master = GameMaster::instance;
    CUtils::LoadScene(1, true);
    RunSeconds(1.0f);
    EXPECT_EQ(GameMaster::instance, master);
    EXPECT_TRUE(ScreenFader::instance);
}

TEST_F(ScreenFaderTest, CoverTakesThePointerWhileFading) {
    const Vector2 middle{640.0f, 400.0f};
    const std::vector<Node*> roots{&stage.SceneRoot(), &stage.PersistentRoot()};
    // With empty scenes and an inactive cover nothing can be hit, so the later hit can come only
    // from the fade.
    EXPECT_EQ(PointerRouter::Raycast(middle, roots), nullptr);
    CUtils::LoadScene(1, true);
    RunFrames(1);
    EXPECT_EQ(PointerRouter::Raycast(middle, roots), Fader().cover.Get());
}

// The copy goes before its players and fader take over their instances.
TEST_F(ScreenFaderTest, ASecondGameMasterDestroysItself) {
    Ref<GameMaster> first = GameMaster::instance;
    Ref<Sound> sound = Sound::instance;
    Ref<Music> music = Music::instance;
    Ref<ScreenFader> fader = ScreenFader::instance;
    Node& copy = Instantiate(templates.GameMasterTemplate(), stage.PersistentRoot());
    // Tracks the copy across the frame that destroys it. The plain reference must not be used
    // after that frame.
    Ref<Node> second = copy;
    RunFrames(1);
    EXPECT_FALSE(second);
    // The instances must be the same objects as before, not just present, or settings and running
    // music would pass to the copy.
    EXPECT_EQ(GameMaster::instance, first);
    EXPECT_EQ(Sound::instance, sound);
    EXPECT_EQ(Music::instance, music);
    EXPECT_EQ(ScreenFader::instance, fader);
}

}  // namespace
}  // namespace Orvane
