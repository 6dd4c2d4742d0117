/*
 * Runs delayed tasks, sequences and tweens on a stage and checks when they act, finish or are
 * stopped. The fixture puts one owner component on a node in the scene, and routines started
 * through it depend on that node staying alive and active. Time moves just when a test calls
 * Frames or Run on the driver, by default 1/60 s a frame, so delays can be checked as frame
 * counts. The easing curves are tested apart from that, as plain functions.
 */
#include "platform/core/Ease.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/Image.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

class Owner : public Cloneable<Owner> {};

// The order of the members matters: they are initialised from top to bottom, and node needs the
// driver's scene as owner needs node.
struct RoutineTest : ::testing::Test {
    StageDriver driver;
    Node& node = driver.Scene().CreateChild("owner");
    Owner& owner = node.AddComponent<Owner>();
};

TEST_F(RoutineTest, ScheduleRunsOnceItsGameTimeHasPassed) {
    int runs = 0;
    RoutineHandle handle = owner.Schedule(0.7f, [&] { ++runs; });
    driver.Frames(41);  // 0.683 s
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(handle.IsRunning());
    driver.Frames(1);  // 42 frames of 1/60 s make 0.7 s
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(handle.IsRunning());
    driver.Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, ZeroDelayRunsNextFrameAndTimeScaleStretchesWaits) {
    int runs = 0;
    owner.Schedule(0.0f, [&] { ++runs; });
    // Even a zero delay doesn't run inside Schedule itself, so a caller can finish its own work
    // first.
    EXPECT_EQ(runs, 0);
    driver.Frames(1);
    EXPECT_EQ(runs, 1);

    driver.stage.Clock().timeScale = 0.5f;
    owner.Schedule(0.5f, [&] { ++runs; });
    // Each frame now adds 1/120 s of game time: 59 frames make 0.492 s, the 60th makes 0.5 s.
    driver.Frames(59);
    EXPECT_EQ(runs, 1) << "half speed: 0.5 s of game time takes 1 s";
    driver.Frames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(RoutineTest, CancelledStepsNeverRun) {
    std::vector<std::string> log;
    RoutineHandle byHandle = owner.Schedule(0.1f, [&] { log.push_back("handle"); });
    byHandle.Cancel();
    // Declared before the sequence because the step captures it by reference. The step runs in a
    // later frame, when the assignment is done and the handle refers to the sequence it is part
    // of. The step after it would be due at once, so cancelling has to take effect from within.
    RoutineHandle self;
    self = owner.StartSequence(
        Sequence().Wait(0.1f).Then([&] { self.Cancel(); }).Then([&] { log.push_back("after"); }));
    driver.Run(1.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DelayedTaskDiesWithItsOwner) {
    int runs = 0;
    RoutineHandle handle = owner.Schedule(0.2f, [&] { ++runs; });
    Destroy(node);
    driver.Run(1.0f);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsTasksForGood) {
    int runs = 0;
    owner.Schedule(0.2f, [&] { ++runs; });
    driver.Frames(2);
    // No frame runs between the two calls, so the stop must happen in SetActive itself; switching
    // back on doesn't revive the task.
    node.SetActive(false);
    node.SetActive(true);
    driver.Run(1.0f);
    EXPECT_EQ(runs, 0);
}

TEST_F(RoutineTest, SequenceWaitsAddUpAndLoopsRepeatUntilDone) {
    std::vector<std::pair<std::string, long>> log;
    auto frame = [this] { return static_cast<long>(driver.stage.Clock().Frame()); };
    long start = frame();
    int volumeSteps = 10;
    // The loop waits before its first body too. The body returns true nine times and false on the
    // tenth, when volumeSteps reaches 0, so the last step comes at 24 + 10 * 6 = 84 frames.
    owner.StartSequence(Sequence()
                            .Wait(0.3f)
                            .Then([&] { log.emplace_back("first", frame() - start); })
                            .Wait(0.1f)
                            .Then([&] { log.emplace_back("second", frame() - start); })
                            .Loop(0.1f, [&] { return --volumeSteps > 0; })
                            .Then([&] { log.emplace_back("faded", frame() - start); }));
    driver.Run(2.0f);
    // 0.3 s = 18 frames, 0.4 s = 24 frames, then ten loop bodies 0.1 s apart: 1.4 s = 84 frames.
    EXPECT_EQ(log, (std::vector<std::pair<std::string, long>>{{"first", 18}, {"second", 24}, {"faded", 84}}));
}

TEST_F(RoutineTest, ARoutineNeedsALiveOwner) {
    // This node belongs to no stage, so nothing would ever advance its routines. Schedule answers
    // with a handle that isn't running.
    Node offStage("template");
    auto& idle = offStage.AddComponent<Owner>();
    EXPECT_FALSE(idle.Schedule(0.1f, [] {}).IsRunning());
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // The values at half time tell the curves apart, as their ends are alike. OutBack goes above 1
    // on its way, so an eased value may leave the range from 0 to 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InSine, 0.2929f},  {Ease::OutSine, 0.7071f}, {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f}, {Ease::OutBack, 1.0877f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-3);
        EXPECT_NEAR(Evaluate(c.ease, 2.0f), 1.0f, 1e-6) << "time past the end clamps";
    }
}

TEST_F(RoutineTest, TweenReachesItsTargetAtItsDuration) {
    node.localScale = {1, 1};
    bool completed = false;
    owner.StartTween(
        Tween::Scale(node, {1.25f, 1.25f}, 0.1f, Ease::OutQuad).OnComplete([&] { completed = true; }));
    EXPECT_EQ(node.localScale, (Vector2{1, 1})) << "a tween starts on the next frame";
    driver.Frames(3);  // t = 0.5
    // OutQuad gives 0.75 at half time, so the scale is 1 + 0.25 * 0.75 = 1.1875.
    EXPECT_NEAR(node.localScale.x, 1.0f + 0.25f * 0.75f, 1e-4);
    EXPECT_FALSE(completed);
    driver.Frames(3);
    EXPECT_FLOAT_EQ(node.localScale.x, 1.25f);
    EXPECT_TRUE(completed);
}

TEST_F(RoutineTest, ColourAndFadeTweensDriveAGraphic) {
    auto& image = node.AddComponent<Image>();
    image.color = {0, 0, 0, 0};
    owner.StartTween(Tween::ColorTo(image, {1, 0.5f, 0, 1}, 0.3f));
    driver.Run(0.3f);
    // Compared exactly: after 18 frames the tween must have landed on its target, without a
    // rounding remainder.
    EXPECT_EQ(image.color, (Color{1, 0.5f, 0, 1}));
    owner.StartTween(Tween::Fade(image, 0.25f, 0.2f, Ease::OutSine));
    driver.Run(0.2f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    // A fade changes alpha and leaves the colour reached by the first tween.
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);
}

TEST_F(RoutineTest, TweensStopWithTheirOwnerTheirTargetOrStopAll) {
    Node& target = driver.Scene().CreateChild("target");
    owner.StartTween(Tween::Position(target, {100, 0}, 1.0f));
    driver.Run(0.5f);
    float halfway = target.anchoredPosition.x;
    EXPECT_NEAR(halfway, 50.0f, 1.0f);
    driver.stage.StopAllTweens();
    driver.Run(1.0f);
    // Stopping leaves the target where it was, with no jump to the end or back to the start.
    EXPECT_EQ(target.anchoredPosition.x, halfway);

    RoutineHandle fade = owner.StartTween(Tween::Opacity(target, 0.0f, 1.0f));
    // The owner lives on here, so it is the lost target that has to end the tween.
    Destroy(target);
    driver.Frames(2);
    EXPECT_FALSE(fade.IsRunning()) << "a tween whose target is gone ends";
}

}  // namespace
}  // namespace Orvane
