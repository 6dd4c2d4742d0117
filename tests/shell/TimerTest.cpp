/*
 * Schedules one delayed task for an owner component and checks when it runs, or that it never does
 * once the owner is destroyed or inactive. The owner's fate is applied right after scheduling and
 * before any frame, so the task is always still pending at that point. The time is taken from the
 * stage clock inside the task.
 */
#include "ShellStage.h"

#include "shell/Timer.h"
#include "shell/Toast.h"
#include "tests/ParamName.h"

namespace Orvane {
namespace {

// Any component will do as the owner of a wait.
class Owner final : public Cloneable<Owner> {};

// Delay is in seconds; runs tells whether the task is expected to be carried out at all.
struct TimerCase {
    const char* name;
    float delay;
    // What happens to the owner before the task is due.
    enum class Fate { Kept, Destroyed, NodeDestroyed, Deactivated } fate;
    bool runs;
};

class TimerTest : public ShellStage, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTest, TaskRunsAfterItsDelayOnlyWhileTheOwnerLives) {
    const TimerCase& param = GetParam();
    Node& node = stage.SceneRoot().CreateChild("Owner");
    Owner& owner = node.AddComponent<Owner>();
    RunFrames(1);

    // A negative value means that the task has not run, since a real result is never below 0.
    double ranAt = -1.0;
    const double start = Now();
    // The task writes to locals by reference, which is fine because every frame that could run it
    // is run within this function.
    Timer::Schedule(owner, param.delay, [&] { ranAt = Now() - start; });
    EXPECT_EQ(Timer::behaviour.Get(), &owner);
    switch (param.fate) {
        case TimerCase::Fate::Kept: break;
        case TimerCase::Fate::Destroyed: Destroy(owner); break;
        case TimerCase::Fate::NodeDestroyed: Destroy(node); break;
        // The component still exists here, so an owner that is merely inactive is enough to keep
        // the task from running.
        case TimerCase::Fate::Deactivated: node.SetActive(false); break;
    }
    // Runs half a second past the due time, so a task that comes late is still caught in the cases
    // where none may run.
    RunSeconds(param.delay + 0.5f);
    if (!param.runs) {
        EXPECT_LT(ranAt, 0.0);
        return;
    }
    // A delay of 0 runs in the next frame.
    EXPECT_NEAR(ranAt, std::max(param.delay, FRAME), FRAME + 1e-6);
}

// The zero-delay case is expected at one frame, 1/60 s, not at 0: scheduling never calls the task
// directly.
INSTANTIATE_TEST_SUITE_P(
    Owners, TimerTest,
    ::testing::Values(TimerCase{"Kept", 1.5f, TimerCase::Fate::Kept, true},
                      TimerCase{"ZeroDelay", 0.0f, TimerCase::Fate::Kept, true},
                      TimerCase{"OwnerDestroyed", 0.25f, TimerCase::Fate::Destroyed, false},
                      TimerCase{"NodeDestroyed", 0.25f, TimerCase::Fate::NodeDestroyed, false},
                      TimerCase{"Deactivated", 0.25f, TimerCase::Fate::Deactivated, false}),
    ParamName());

}  // namespace
}  // namespace Orvane
