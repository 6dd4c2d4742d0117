/*
 * Drives an Animator through a small fader and checks which state it is in, what its clips write
 * to the nodes and which clip ends it reports. The fixture builds the state graph anew for each
 * test and starts it in Idle; tests then set triggers or bools and advance time through the
 * driver, at 60 frames a second. A clip given a child name writes to that child, one without
 * writes to the animator's own node.
 */
#include "platform/scene/Animator.h"
#include "platform/widgets/Image.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// A fader as the shell uses it: Idle -fade_out-> FadeOut (0.25 s) -> ScreenFader_Out
// -fade_in-> FadeIn (0.25 s) -> Idle, driving the opacity of its cover child.
struct AnimatorTest : ::testing::Test {
    // Order matters here: members are initialised as declared, and each reference is obtained from
    // an object above it.
    StageDriver driver;
    Node& fader = driver.Scene().CreateChild("fader");
    Node& cover = fader.CreateChild("cover");
    Animator& animator = fader.AddComponent<Animator>();
    std::vector<std::string> ended;

    AnimatorTest() {
        cover.AddComponent<Image>();
        animator.AddState("Idle", {});
        animator.AddState("FadeOut", AnimatorClip().Opacity(0, 1, 0.25f, Ease::Linear, "cover"),
                          "ScreenFader_Out");
        animator.AddState("ScreenFader_Out", AnimatorClip().Opacity(1, 1, 0.0f, Ease::Linear, "cover"));
        animator.AddState("FadeIn", AnimatorClip().Opacity(1, 0, 0.25f, Ease::Linear, "cover"), "Idle");
        animator.AddTrigger("fade_out", "Idle", "FadeOut");
        animator.AddTrigger("fade_in", "ScreenFader_Out", "FadeIn");
        animator.onAnimationEnd = [this](const std::string& state) { ended.push_back(state); };
        animator.Play("Idle");
    }
};

TEST_F(AnimatorTest, TriggersMoveThroughStatesAndReportClipEnds) {
    animator.SetTrigger("fade_out");
    EXPECT_EQ(animator.CurrentState(), "FadeOut") << "a state check right after the trigger sees it";
    EXPECT_FLOAT_EQ(cover.opacity, 0.0f);
    // The linear fade from 0 to 1 takes 0.25 s, so 0.1 s gives 0.1 / 0.25 = 0.4.
    driver.Frames(6);  // 0.1 s
    EXPECT_NEAR(cover.opacity, 0.4f, 1e-4);
    driver.Frames(9);  // 0.25 s
    EXPECT_EQ(animator.CurrentState(), "ScreenFader_Out");
    EXPECT_FLOAT_EQ(cover.opacity, 1.0f);
    // Set before another frame passes, so the zero-length clip has no update in which to end and
    // its name stays out of the list.
    animator.SetTrigger("fade_in");
    driver.Run(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(cover.opacity, 0.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"FadeOut", "FadeIn"}))
        << "ScreenFader_Out was left before it ran";
}

TEST_F(AnimatorTest, ATriggerWithoutATransitionWaitsUntilOneApplies) {
    animator.SetTrigger("fade_in");  // nothing leaves Idle on fade_in
    driver.Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetTrigger("fade_out");
    // The fade out uses 0.25 s; the 0.05 s left lets the pending trigger start FadeIn but not
    // finish it.
    driver.Run(0.3f);
    EXPECT_EQ(animator.CurrentState(), "FadeIn")
        << "the waiting fade_in fired once ScreenFader_Out was reached";
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValue) {
    animator.AddState("Shown", AnimatorClip().Scale({0, 0}, {1, 1}, 0.2f, Ease::OutBack));
    animator.AddState("Hidden", AnimatorClip().Scale({1, 1}, {0, 0}, 0.2f));
    animator.AddBoolTransition("show", true, "", "Shown");
    animator.AddBoolTransition("show", false, "Shown", "Hidden");
    animator.SetBool("show", true);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    // Runs the full clip length: OutBack overshoots its target on the way and settles on 1 at the
    // end.
    driver.Run(0.2f);
    EXPECT_FLOAT_EQ(fader.localScale.x, 1.0f);
    animator.SetBool("show", false);
    driver.Run(0.2f);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_FLOAT_EQ(fader.localScale.x, 0.0f);
}

TEST_F(AnimatorTest, ReactivationStartsOverFromTheDefaultState) {
    animator.SetTrigger("fade_out");
    // Past the 0.25 s fade, so the animator has really left Idle before the reset.
    driver.Run(0.3f);
    fader.SetActive(false);
    fader.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace Orvane
