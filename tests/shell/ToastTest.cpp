/*
 * Replays timed requests against the toast and checks which notices appear, when, and that nothing
 * is left showing or queued. Replay hands over the requests that are due, looks at the toast and
 * then advances one frame, so start times are exact only to about a frame. A last test follows a
 * single notice from its request until its parts are hidden again.
 */
#include "ShellStage.h"

#include "platform/headless/HeadlessRuntime.h"
#include "platform/widgets/Text.h"
#include "shell/Toast.h"
#include "tests/ParamName.h"

#include <string>
#include <vector>

namespace Orvane {
namespace {

// Times count from the fixture's start. Requests must be listed in rising order, because Replay
// stops at the first one that is not yet due.
struct Request {
    double at;  // game time of the request
    std::string msg;
    float duration;
};

struct Shown {
    std::string msg;
    double at;
};

// The cases place the waiting limit between 1.25 s and 2.25 s. Behind a 1 s notice, a request from
// 0.5 waits until 1 + 0.75 = 1.75 and still shows. Behind a 1.5 s notice the screen is free at
// 2.25: "old" from 0.0 is dropped, "young" from 1.0 shows at once.
struct QueueCase {
    const char* name;
    std::vector<Request> requests;
    std::vector<Shown> shown;
};

class ToastQueueTest : public ShellStage, public ::testing::WithParamInterface<QueueCase> {
protected:
    ToastQueueTest() {
        Instantiate(templates.ToastTemplate(), stage.SceneRoot());
        RunFrames(1);
        start = Now();
    }

    // Plays the requests and notes every notice that starts showing.
    std::vector<Shown> Replay(const std::vector<Request>& requests, double until) {
        std::vector<Shown> seen;
        std::size_t next = 0;
        Toast& toast = *Toast::instance;
        bool wasShowing = false;
        std::string lastText;
        while (Now() - start < until) {
            // The small slack keeps rounding in the summed frame times from delaying a request by
            // a frame. Requests with the same time all go in before the next frame.
            while (next < requests.size() && requests[next].at <= Now() - start + 1e-6) {
                toast.ShowMessage(requests[next].msg, requests[next].duration);
                ++next;
            }
            const std::string& text = toast.text->text;
            // The next notice may start in the very frame the last one ends, so a changed text
            // counts as a new start too. Two equal texts in direct succession would be noted once,
            // so the cases use different ones.
            if (toast.isShowing && (!wasShowing || text != lastText)) seen.push_back({text, Now() - start});
            wasShowing = toast.isShowing;
            lastText = text;
            RunFrames(1);
        }
        return seen;
    }

    double start = 0.0;
};

TEST_P(ToastQueueTest, ShowsInOrderAndDropsRequestsThatWaitedTooLong) {
    const QueueCase& param = GetParam();
    // Ten seconds outlast every case; the longest ends at 4 + 1 + 0.75 = 5.75.
    std::vector<Shown> seen = Replay(param.requests, 10.0);
    ASSERT_EQ(seen.size(), param.shown.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].msg, param.shown[i].msg);
        EXPECT_NEAR(seen[i].at, param.shown[i].at, 2 * FRAME) << seen[i].msg;
    }
    EXPECT_FALSE(Toast::instance->isShowing);
    EXPECT_TRUE(Toast::instance->queue.empty());
}

// A notice occupies the screen for its duration plus the 0.75 s hide.
INSTANTIATE_TEST_SUITE_P(
    Queue, ToastQueueTest,
    ::testing::Values(QueueCase{"SecondOfTwoTogetherWaitsTooLong",
                                {{0.0, "first", 2.0f}, {0.0, "second", 2.0f}},
                                {{"first", 0.0}}},
                      QueueCase{"ShortNoticeLetsTheNextOneThrough",
                                {{0.0, "first", 1.0f}, {0.5, "second", 2.0f}},
                                {{"first", 0.0}, {"second", 1.75}}},
                      QueueCase{"OnlyTheTooOldAreDropped",
                                {{0.0, "first", 1.5f}, {0.0, "old", 2.0f}, {1.0, "young", 2.0f}},
                                {{"first", 0.0}, {"young", 2.25}}},
                      QueueCase{"ShownAtOnceWhenFreeAfterDrops",
                                {{0.0, "first", 2.0f}, {0.0, "dropped", 2.0f}, {4.0, "later", 1.0f}},
                                {{"first", 0.0}, {"later", 4.0}}}),
    ParamName());

// Reuses the toast set-up for plain tests, which have no parameter and so must not call GetParam.
class ToastTest : public ToastQueueTest {};

TEST_F(ToastTest, BackgroundFitsTheTextAndTheNoticeHidesItsParts) {
    Toast& toast = *Toast::instance;
    Node& background = toast.background->GetNode();
    const float height = background.Size().y;
    EXPECT_FALSE(background.ActiveSelf());

    toast.ShowMessage("Please complete the previous lesson!", 2.0f);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_TRUE(toast.text->GetNode().ActiveSelf());
    EXPECT_TRUE(toast.animator->GetBool("show"));

    // The width follows once the text has been drawn, and so measured.
    HeadlessRuntime runtime({.resourceRoot = ORVANE_RESOURCE_DIR});
    // The fixture's own RunFrames only advances the stage; the runtime's frames also draw it,
    // which measures the text.
    runtime.Attach(stage);
    runtime.RunFrames(2);
    // Rules out an unmeasured text, whose width of zero could still satisfy the comparison below.
    EXPECT_GT(toast.text->PreferredWidth(), 300.0f);
    EXPECT_FLOAT_EQ(background.Size().x, toast.text->PreferredWidth() + Toast::TEXT_PADDING);
    EXPECT_FLOAT_EQ(background.Size().y, height);

    RunSeconds(2.0f);
    EXPECT_FALSE(toast.animator->GetBool("show"));
    // The notice counts as showing until its hide is over, which keeps the next one from starting
    // too early.
    EXPECT_TRUE(toast.isShowing) << "still hiding";
    RunSeconds(Toast::HIDE_SECONDS);
    EXPECT_FALSE(toast.isShowing);
    EXPECT_FALSE(background.ActiveSelf());
}

}  // namespace
}  // namespace Orvane
