/*
 * Checks the path from asking for a rating to opening the store page: the rate dialog or button
 * leads to the grown-up gate, and only passing it opens the page and marks the app as rated. A
 * recording opener takes the place of the real one, so tests count and compare the addresses that
 * would have been opened. The rated mark lives in the store under RATED_KEY, where only the number
 * 1 counts as rated. Other tests call GameRating directly, without dialogs, to check the order of
 * its steps and the encoding of the identifier.
 */
#include "DialogStage.h"
#include "GatePass.h"

#include "platform/services/RecordingUrlOpener.h"
#include "shell/ButtonRate.h"
#include "shell/ConfigController.h"
#include "shell/GameRating.h"
#include "shell/ShowRateDialog.h"
#include "shell/StoreSettings.h"

#include <string>
#include <vector>

namespace Orvane {
namespace {

// Starts from the services in force at the call and swaps only the opener, so the stage keeps its
// other services. The set holds a plain pointer, so the opener must outlive its use.
Services::Set WithOpener(UrlOpener& opener) {
    Services::Set set = Services::Current();
    set.urlOpener = &opener;
    return set;
}

// The shell stage with a recording URL opener installed.
class GameRatingTest : public DialogStage {
protected:
    // The hook is static and tests give it lambdas that refer to their locals, so it is cleared
    // before the next test can call it.
    ~GameRatingTest() override { GameRating::onRateGame = nullptr; }

    const std::vector<std::string>& Opened() const { return opener.Opened(); }

    // Expects the gate to be the current dialog already, so callers first run SHOWN seconds. The
    // hold lasts 0.1 s longer than the gate demands, which leaves room for frame steps.
    void PassGate() {
        auto* gate = dynamic_cast<GrownUpGate*>(controller->current.Get());
        ASSERT_NE(gate, nullptr) << "no grown-up gate is open";
        AnswerGate(
            *gate, [this](float seconds) { RunSeconds(seconds); }, GrownUpGate::HOLD_SECONDS + 0.1f);
    }

    // Declared before withOpener, so it is still there when the scope that refers to it ends.
    RecordingUrlOpener opener;
    ScopedServices withOpener{WithOpener(opener)};
};

TEST_F(GameRatingTest, RateGameRaisesItsHookThenOpensOneStorePageThenRemembers) {
    std::vector<std::string> order;
    GameRating::onRateGame = [&] {
        // Notes how many pages were open when the hook ran; 0 proves that the hook comes before
        // the opener.
        order.push_back("hook with " + std::to_string(Opened().size()) + " opened");
    };
    EXPECT_FALSE(GameRating::IsGameRated());
    GameRating::RateGame();
    EXPECT_EQ(order, std::vector<std::string>{"hook with 0 opened"});
    ASSERT_EQ(Opened().size(), 1u);
    const StoreSettings settings = StoreSettings::Load();
    EXPECT_EQ(Opened()[0], "https://play.google.com/store/apps/details?id=" + settings.androidPackageID);
    EXPECT_TRUE(GameRating::IsGameRated());
    EXPECT_EQ(store.GetInt(GameRating::RATED_KEY), 1) << "in the plain store";
}

TEST_F(GameRatingTest, AHostileIdentifierOpensExactlyTheTemplatesPage) {
    // The characters here would change the address if passed on as they are: & would begin another
    // parameter and # a fragment. They must arrive as %26 and %23, and / as %2F, while dots need
    // no escape and stay.
    for (const std::string identifier : {R"(x"; rm -rf ~; echo ")", "a&b#c/../d"}) {
        const std::size_t before = Opened().size();
        GameRating::OpenStore(identifier);
        ASSERT_EQ(Opened().size(), before + 1) << identifier;
        const std::string& url = Opened().back();
        const std::string prefix = "https://play.google.com/store/apps/details?id=";
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix without scanning the rest.
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        const std::string value = url.substr(prefix.size());
        EXPECT_EQ(
            value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
            std::string::npos)
            << "only unreserved characters and escapes: " << url;
    }
    EXPECT_EQ(Opened()[0],
              "https://play.google.com/store/apps/details?id=x%22%3B%20rm%20-rf%20~%3B%20echo%20%22");
    EXPECT_EQ(Opened()[1], "https://play.google.com/store/apps/details?id=a%26b%23c%2F..%2Fd");
}

// The identifier comes from the remote configuration once one names it; an
// empty one leaves the packaged identifier in use.
TEST_F(GameRatingTest, OpenStoreTakesTheConfiguredIdentifierEncoded) {
    Node& node = stage.SceneRoot().CreateChild("Config");
    ConfigController& config = node.AddComponent<ConfigController>();
    // Lets the holder take its place as the scene's configuration before the store page is opened.
    RunFrames(1);
    GameRating::OpenStore();
    config.ApplyConfig(R"({"androidPackageID": "a&b#c/../d"})");
    GameRating::OpenStore();
    config.ApplyConfig(R"({"androidPackageID": ""})");
    GameRating::OpenStore();
    const std::string prefix = "https://play.google.com/store/apps/details?id=";
    const std::string packaged = prefix + StoreSettings::Load().androidPackageID;
    EXPECT_EQ(Opened(), (std::vector<std::string>{packaged, prefix + "a%26b%23c%2F..%2Fd", packaged}));
}

TEST_F(GameRatingTest, IsGameRatedIsTrueOnlyForOne) {
    // 2 and -1 are here to show that the mark is compared with 1 and not merely tested for being
    // non-zero.
    for (int stored : {0, 2, -1, 1}) {
        store.SetInt(GameRating::RATED_KEY, stored);
        EXPECT_EQ(GameRating::IsGameRated(), stored == 1) << stored;
    }
    store.SetString(GameRating::RATED_KEY, "1");
    EXPECT_FALSE(GameRating::IsGameRated()) << "a text is not the number 1";
    GameRating::SetGameRated(false);
    EXPECT_EQ(store.GetInt(GameRating::RATED_KEY), 0);
}

TEST_F(GameRatingTest, ShowRateDialogAsksAfterADelayUntilTheAppIsRated) {
    Node& node = stage.SceneRoot().CreateChild("AskForRating");
    ShowRateDialog& asker = node.AddComponent<ShowRateDialog>();
    RunFrames(1);
    asker.Show();
    // Stops two frames before the delay ends, then the next step goes one frame past it, so the
    // dialog must appear within that narrow span.
    RunSeconds(ShowRateDialog::DELAY - 2 * FRAME);
    EXPECT_FALSE(controller->IsDialogShowing());
    RunSeconds(3 * FRAME);
    ASSERT_TRUE(controller->IsDialogShowing(DialogType::RateGame));

    Click(*controller->current, "YesButton");
    // Gives the gate time to take the place of the rate dialog, as PassGate needs it to be
    // current.
    RunSeconds(SHOWN);
    EXPECT_TRUE(Opened().empty()) << "the store page is behind the grown-up gate";
    PassGate();
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(GameRating::IsGameRated());
    RunSeconds(CLOSED);
    EXPECT_FALSE(controller->IsDialogShowing());

    asker.Show();
    RunSeconds(1.0f);
    EXPECT_FALSE(controller->IsDialogShowing()) << "a rated app is not asked again";
}

TEST_F(GameRatingTest, AChildWhoCannotPassTheGateReachesNoStorePage) {
    controller->ShowDialog(DialogType::RateGame);
    RunSeconds(SHOWN);
    Click(*controller->current, "YesButton");
    RunSeconds(SHOWN);
    auto* gate = dynamic_cast<GrownUpGate*>(controller->current.Get());
    ASSERT_NE(gate, nullptr);
    // Answers the gate but holds for 1 s only, where PassGate holds for HOLD_SECONDS + 0.1 s. The
    // gate stays open after this, so the test closes it itself.
    AnswerGate(
        *gate, [this](float seconds) { RunSeconds(seconds); }, 1.0f);
    RunSeconds(CLOSED);
    gate->Close();
    RunSeconds(CLOSED);
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(GameRating::IsGameRated());
}

TEST_F(GameRatingTest, ButtonRateClicksAndRates) {
    Node& node = stage.SceneRoot().CreateChild("Rate");
    node.AddComponent<Button>();
    node.AddComponent<ButtonRate>();
    // The rate component binds to the button during this frame, so onClick has a handler when it
    // is called below.
    RunFrames(1);
    const std::size_t clicks = Clicks();
    node.GetComponent<Button>()->onClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    // The button leads to the gate too, with no rate dialog in between.
    RunSeconds(SHOWN);
    PassGate();
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(GameRating::IsGameRated());
}

TEST_F(GameRatingTest, NoOnTheRateDialogOpensNothing) {
    controller->ShowDialog(DialogType::RateGame);
    RunSeconds(SHOWN);
    Click(*controller->current, "NoButton");
    RunSeconds(CLOSED);
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(GameRating::IsGameRated());
    EXPECT_FALSE(controller->IsDialogShowing());
}

}  // namespace
}  // namespace Orvane
