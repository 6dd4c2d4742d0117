/*
 * Follows a reward from the home screen's video button to the paid rubies: a press shows a video,
 * a watched one opens the claim dialog, and only the claim raises the balance and starts the
 * cooldown. The first fixture uses a provider whose loading, showing and skipping can be made to
 * fail, while the last test plays the app's own clip. Cooldowns are moved by setting the claim
 * time or advancing the clock. The preferences outlive a reset of the app, so tests wipe them for
 * a fresh learner and keep them to check a restart.
 */
#include "HomeStage.h"

#include "course/CUtils.h"
#include "platform/testing/TestRewardedVideos.h"
#include "platform/videos/RewardClip.h"
#include "platform/widgets/Text.h"
#include "rewards/AdController.h"
#include "rewards/ClaimDialog.h"
#include "rewards/CurrencyController.h"
#include "rewards/JobWorker.h"
#include "rewards/RewardedVideoButton.h"
#include "rewards/RewardedVideoCallBack.h"
#include "shell/ConfigController.h"
#include "shell/DialogController.h"
#include "shell/Toast.h"

namespace Orvane {
namespace {

// The presence of this key in the preferences is how the tests tell that a cooldown was recorded.
constexpr const char* COOLDOWN_KEY = "reward_free_ruby_time";

// The home screen with the test provider's videos (the app's own clip where a test says so).
class RewardedVideoTest : public HomeStage {
protected:
    // The provider is chosen before Install. Start is left to the tests, so they can first set how
    // videos behave.
    RewardedVideoTest() {
        rewardedVideos = &videos;
        Install();
    }

    // Finds the button anew on each call, because a test that restarts the app gets a new home
    // screen and an old reference would not belong to it.
    RewardedVideoButton& Video() { return *Stage().Find("VideoButton")->GetComponent<RewardedVideoButton>(); }
    std::string TimeShown() { return Video().timeTxt->text; }
    bool Interactable() { return Video().button->interactable; }
    bool ClaimShowing() { return DialogController::instance->IsDialogShowing(DialogType::Claim); }
    bool Logged(const std::string& name) const {
        for (const AnalyticsEvent& event : events.Events())
            if (event.name == name) return true;
        return false;
    }
    // The claim recorded `seconds` ago (the clock is the wall clock the app reads).
    void ClaimedAgo(double seconds) {
        // Stores a point in time and not a time left, so the same claim gives another countdown
        // when the period changes.
        CUtils::SetActionTime(RewardedVideoButton::RUBY_ACTION, clock.LocalSecondsSince1970() - seconds);
    }

    TestRewardedVideos videos;
};

TEST_F(RewardedVideoTest, TheCountdownShowsTheTimeLeftUntilTheButtonIsPressableAgain) {
    // The time left is the period less the age of the claim, cut to whole seconds: 300 - 61 = 239
    // s, shown as 03:59. Minutes are padded to two digits, but from an hour up the hours are not,
    // so 3600 s show as 1:00:00.
    const struct {
        int period;
        double claimedAgo;
        const char* shown;
        bool interactable;
    } cases[] = {
        {300, 61.0, "03:59", false},
        {300, 299.5, "00:00", false},  // half a second left is no whole second, and not yet the period
        {300, 300.0, "", true},
        {300, 5000.0, "", true},
        {4000, 300.0, "1:01:40", false},  // 3,700 s: the hour is shown, not dropped
        {3600, 0.0, "1:00:00", false},
    };
    Start();
    for (const auto& c : cases) {
        // Changes the config of the running app, so a single frame must be enough for the button
        // to follow both the new period and the new claim time.
        ConfigController::instance->config.rewardedVideoPeriod = c.period;
        ClaimedAgo(c.claimedAgo);
        runtime.RunFrame();
        EXPECT_EQ(TimeShown(), c.shown) << c.period << " s, claimed " << c.claimedAgo << " s ago";
        EXPECT_EQ(Interactable(), c.interactable) << c.period << " s, claimed " << c.claimedAgo << " s ago";
        EXPECT_EQ(Stage().Find("VideoTimeBadge")->ActiveSelf(), !c.interactable)
            << "the badge shows only a time";
    }
}

TEST_F(RewardedVideoTest, AVideoThatIsNotWatchedToItsEndGrantsNothingAndStartsNoCooldown) {
    // Only a missing video brings the notice. A video that fails to show or is closed early ends
    // without a message, and in all three cases the button stays pressable.
    const struct {
        const char* what;
        bool loadFails, showFails, skipped;
        bool notice;  // the learner is told to wait
    } cases[] = {
        {"no video loaded", true, false, false, true},
        {"the video fails to show", false, true, false, false},
        {"the video is closed before the end", false, false, true, false},
    };
    for (const auto& c : cases) {
        CPlayerPrefs::DeleteAll();
        // Set before Start, so that a load made while the app starts already follows the case.
        videos.loadFails = c.loadFails;
        videos.showFails = c.showFails;
        videos.skipped = c.skipped;
        app.reset();
        Start();
        const int balance = CurrencyController::GetBalance();
        // Counted after Start, so the later comparison sees only the loads that the press brought
        // about.
        const int loads = videos.Loads();

        Tap("VideoButton");
        runtime.RunSeconds(0.5f);
        EXPECT_FALSE(ClaimShowing()) << c.what;
        EXPECT_EQ(CurrencyController::GetBalance(), balance) << c.what;
        EXPECT_FALSE(CPlayerPrefs::HasKey(COOLDOWN_KEY)) << c.what;
        EXPECT_TRUE(Interactable()) << c.what;
        EXPECT_FALSE(RewardedVideoCallBack::InScene(Stage())->Listening()) << c.what << ": listening ends";
        EXPECT_EQ(
            Toast::instance->text->text == RewardedVideoButton::NOT_AVAILABLE && Toast::instance->isShowing,
            c.notice)
            << c.what;
        EXPECT_TRUE(Logged(RewardedVideoButton::CLICK_EVENT)) << c.what;
        EXPECT_FALSE(Logged(RewardedVideoCallBack::EARNED_EVENT)) << c.what;
        // A failed load waits for the next closed video; a shown one is followed by the next load.
        EXPECT_EQ(videos.Loads(), loads + (c.loadFails || c.showFails ? 0 : 1)) << c.what;
    }
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnceOnClaimAndTheCooldownOutlivesARestart) {
    // Closing the dialog gives the reward up: no rubies, but no cooldown either. The claim must
    // stay the last case, because the restart below relies on the cooldown it leaves in the store.
    const struct {
        const char* leave;
        int gained;
        bool cooldown;
    } cases[] = {{"CloseButton", 0, false}, {"ClaimButton", 5, true}};
    for (const auto& c : cases) {
        CPlayerPrefs::DeleteAll();
        app.reset();
        Start();
        const int balance = CurrencyController::GetBalance();
        Tap("VideoButton");
        runtime.RunSeconds(0.5f);
        ASSERT_TRUE(ClaimShowing()) << c.leave;
        // The cast to a reference throws if another kind of dialog is open, so a wrong dialog
        // cannot pass here.
        EXPECT_EQ(dynamic_cast<ClaimDialog&>(*DialogController::instance->current).amountText->text, "x5");
        EXPECT_EQ(CurrencyController::GetBalance(), balance) << "nothing is paid before the claim";
        EXPECT_TRUE(Logged(RewardedVideoCallBack::EARNED_EVENT));
        // The default of -1 differs from the expected 0, so a key that was not written fails the
        // check.
        EXPECT_EQ(CPlayerPrefs::GetInt(RewardedVideoCallBack::LAST_REWARD_TYPE, -1), 0);

        Tap(c.leave);
        Tap(c.leave);  // a second press while the dialog closes pays nothing more
        runtime.RunSeconds(0.5f);
        EXPECT_EQ(CurrencyController::GetBalance(), balance + c.gained) << c.leave;
        EXPECT_EQ(CPlayerPrefs::HasKey(COOLDOWN_KEY), c.cooldown) << c.leave;
        EXPECT_EQ(Interactable(), !c.cooldown) << c.leave;
        // Still the full 05:00 half a second after the claim: running frames does not move this
        // clock, only Advance does.
        EXPECT_EQ(TimeShown(), c.cooldown ? "05:00" : "") << c.leave;
    }
    // The claimed cooldown is in the store: a restart still waits, to the second.
    app.reset();
    // The clock moves on while no app is running. Of the 300 s, 300 - 299 = 1 s is left when it
    // starts again.
    clock.Advance(299.0);
    Start();
    EXPECT_EQ(TimeShown(), "00:01");
    EXPECT_FALSE(Interactable());
    Tap("VideoButton");
    // The two shows are those of the loop above, one for each case.
    EXPECT_EQ(videos.Shows(), 2) << "a waiting button shows no video";
    clock.Advance(1.0);
    runtime.RunFrame();
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(TimeShown(), "");
}

TEST_F(RewardedVideoTest, TheVideoIsLoadedForTheConfiguredUnitWithoutItsBlanks) {
    Start();
    ConfigController::instance->config.adUnits.androidRewarded = " \tunit-7 \n";
    // Asks for another load after the config change, so that the new ad is made with the changed
    // unit.
    AdController::instance->CreateAndLoadRewardedAd();
    EXPECT_EQ(AdController::instance->rewardedAd->UnitId(), "unit-7");
}

TEST_F(RewardedVideoTest, JobWorkerOffersTheRewardASecondLaterWithoutAnyVideo) {
    Start();
    const int balance = CurrencyController::GetBalance();
    JobWorker::instance->ShowReward();
    // 0.9 s stops just short of the one second delay, and the next 0.5 s carry the total to 1.4 s,
    // past it.
    runtime.RunSeconds(0.9f);
    EXPECT_FALSE(ClaimShowing());
    runtime.RunSeconds(0.5f);
    ASSERT_TRUE(ClaimShowing());
    Tap("ClaimButton");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
    EXPECT_EQ(videos.Shows(), 0);
}

// The app's own provider: the clip covers everything, and only its close
// control ends it, which appears once it has played.
using RewardClipTest = HomeStage;

TEST_F(RewardClipTest, TheClipCanBeClosedOnlyOnceItHasPlayedAndThenTheRubiesWait) {
    Start();
    const int balance = CurrencyController::GetBalance();
    Tap("VideoButton");
    // The clip hangs under the persistent root and not in the home scene.
    RewardClip* clip = Stage().PersistentRoot().GetComponentInChildren<RewardClip>();
    ASSERT_NE(clip, nullptr);
    // The reference turns false once the clip is gone, which the plain pointer could not tell. The
    // checks below use it to see whether the clip is still open.
    Ref<RewardClip> shown(*clip);
    Node& close = *Stage().Find("ClipCloseButton");
    EXPECT_FALSE(close.ActiveInHierarchy());

    // Half way: the back key, a press where the close control will be and on the gift reach nothing.
    runtime.RunSeconds(RewardClip::DURATION / 2.0f);
    runtime.Key({KeyEvent::Key::Back, true});
    runtime.RunFrame();
    runtime.Key({KeyEvent::Key::Back, false});
    Tap(close);
    Tap("GiftButton");
    runtime.RunFrame();
    EXPECT_TRUE(shown) << "closed early";
    EXPECT_FALSE(Stage().WantsQuit()) << "the back key went through to the home screen";
    EXPECT_FALSE(DialogController::instance->IsDialogShowing()) << "a press went through to the home screen";
    // About half should be filled. The margin on both sides leaves room for the frames run by the
    // key and the taps.
    EXPECT_GT(shown->progress->fillAmount, 0.4f);
    EXPECT_LT(shown->progress->fillAmount, 0.6f);

    // Those extra frames come on top of the two halves, so the clip has surely played to its end
    // here.
    runtime.RunSeconds(RewardClip::DURATION / 2.0f);
    EXPECT_TRUE(close.ActiveInHierarchy());
    // The dialog opens as soon as the clip has played, before it is closed, and can be claimed
    // once the clip is out of the way.
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Claim)) << "under the clip";
    Tap("ClipCloseButton");
    EXPECT_FALSE(shown);
    runtime.RunSeconds(0.5f);
    Tap("ClaimButton");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
    // Closing the clip also leads to the next load, so a video is ready although the button is now
    // cooling down.
    EXPECT_TRUE(AdController::instance->rewardedAd->IsLoaded()) << "the next video is ready";
}

}  // namespace
}  // namespace Orvane
