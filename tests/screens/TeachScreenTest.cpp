#include "lesson/MisreadDialog.h"
#include "recognition/OwnPatterns.h"
#include "screens/TeachDialog.h"
#include "screens/TeachOfferDialog.h"
#include "shell/DialogController.h"
#include "tests/screens/HomeStage.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// `y` makes patterns that can be told apart later. The number stays 0 here; SetDigit files the
// pattern under the digit it is given.
NumberData Pattern(float y) {
    return {0, "", {{-16.0f, y}, {0.0f, 0.0f}, {16.0f, -y}}, {{-8.0f, -16.0f}, {8.0f, 16.0f}}};
}

// A drawing as a teaching box hands it over: one stroke of device pixels.
CanonicalDigit::Strokes Drawing(float lean) {
    // Only the first point moves with `lean`, so Drawing(2) and Drawing(3) differ by one unit in
    // x, enough to see which of them was kept.
    return {{{100.0f + lean, 300.0f, 0.0f},
             {160.0f, 300.0f, 0.0f},
             {120.0f, 200.0f, 0.0f},
             {110.0f, 100.0f, 0.0f}}};
}

class TeachScreenTest : public HomeStage {
protected:
    // The patterns outlive the fixture, so without this one test's writing would show up in the
    // next.
    ~TeachScreenTest() override { OwnPatterns::Forget(); }

    std::string Current() {
        const Dialog* dialog = DialogController::instance->current.Get();
        return dialog ? dialog->GetNode().name : "";
    }
    // False also when no such node exists, so a negative check does not prove that the node is
    // there.
    bool Active(const std::string& name) {
        const Node* node = Stage().Find(name);
        return node && node->ActiveInHierarchy();
    }
    // One entry per stored pattern, in stored order, so a digit with several patterns appears
    // several times.
    std::vector<int> TaughtDigits() {
        std::vector<int> digits;
        for (const NumberData& data : OwnPatterns::Patterns()) digits.push_back(data.number);
        return digits;
    }
};

TEST_F(TeachScreenTest, OfferedOnceBackHomeAfterAFinishedLessonAndYesOpensTheScreen) {
    Start();
    EXPECT_EQ(Current(), "") << "nothing finished yet";
    Utils::AddScore(53);  // a lesson finished with a right answer
    // Start() loads the home scene again, which stands for coming back from the lesson. The offer
    // appears only on this return.
    Start();
    EXPECT_EQ(Current(), "TeachOfferDialog");
    Tap("YesButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "TeachDialog");
    Tap("CloseButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "");
    Start();
    EXPECT_EQ(Current(), "") << "offered once";

    // A learner who taught the app from the settings before is not asked.
    CPlayerPrefs::DeleteKey(TeachOfferDialog::OFFERED_KEY);
    // With the offered key deleted, only the taught digit is left to keep the offer from being
    // due.
    OwnPatterns::SetDigit(2, {Pattern(8.0f)});
    EXPECT_FALSE(TeachOfferDialog::IsDue());
}

constexpr const char* FIRST_START_MESSAGE =
    "Write each number once first. Then I will read your numbers well.";
constexpr const char* AFTER_LESSON_MESSAGE = "Write each number once, and I will read your numbers better.";

// A first start, as a fresh install or a new learner makes it: nothing answered yet.
class FirstStartTest : public TeachScreenTest {
protected:
    FirstStartTest() { pastFirstStartOffer = false; }

    std::string Message() {
        const Node* dialog = Stage().Find("TeachOfferDialog");
        const Node* message = dialog ? dialog->FindDescendant("Message") : nullptr;
        return message ? message->GetComponent<Text>()->text : "(no offer)";
    }
    void Answer(std::string_view button) {
        Tap(button);
        runtime.RunSeconds(0.6f);
    }
};

TEST_F(FirstStartTest, LaterClosesTheOfferWhichComesOnceMoreAfterTheFirstLessonOnly) {
    Start();
    EXPECT_EQ(Current(), "TeachOfferDialog");
    EXPECT_EQ(Message(), FIRST_START_MESSAGE);
    Answer("NoButton");
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(Stage().Find("Topic_1")) << "the home screen under it";
    Start();
    EXPECT_EQ(Current(), "") << "a new start after Later does not ask again";

    Utils::AddScore(53);  // the first lesson finished with a right answer
    Start();
    EXPECT_EQ(Current(), "TeachOfferDialog");
    EXPECT_EQ(Message(), AFTER_LESSON_MESSAGE);
    Answer("NoButton");
    Utils::AddScore(60);
    Start();
    EXPECT_EQ(Current(), "") << "two offers at most";
}

TEST_F(FirstStartTest, YesOpensTheTeachingScreenAndWhatIsTaughtEndsTheOffers) {
    Start();
    Answer("YesButton");
    EXPECT_EQ(Current(), "TeachDialog");
    OwnPatterns::SetDigit(7, {Pattern(8.0f)});  // taught there
    Tap("TeachDone");
    runtime.RunSeconds(0.6f);
    Utils::AddScore(53);
    Start();
    EXPECT_EQ(Current(), "") << "nothing to offer a learner who taught the app";
}

// A start a launch option or a script shaped (a dialog asked for, automation,
// a lesson first) makes no first start's offer, and leaves it for a plain start.
TEST_F(FirstStartTest, AShapedStartOrALessonFirstLeavesTheOfferForAPlainStart) {
    Start(AppStartup::Launch::Shaped);
    EXPECT_EQ(Current(), "");
    app.reset();
    app = std::make_unique<AppStartup>(runtime.Audio(), runtime.Urls(), SceneIndex::Lesson);
    runtime.Attach(Stage());
    runtime.RunSeconds(0.5f);
    Stage().LoadScene(SceneNumber(SceneIndex::Home));  // home after a lesson with no right answer
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(Current(), "");
    app.reset();
    Start();
    EXPECT_EQ(Current(), "TeachOfferDialog");
    EXPECT_EQ(Message(), FIRST_START_MESSAGE);
}

TEST_F(TeachScreenTest, DoneKeepsTheLastDrawingOfEachWrittenDigitAndLeavesTheOthers) {
    OwnPatterns::SetDigit(5, {Pattern(1.0f)});  // taught before
    Start();
    DialogController::instance->ShowDialog(DialogType::Teach, DialogShow::REPLACE_CURRENT);
    runtime.RunSeconds(0.5f);
    TeachDialog& teach = *Stage().Find("TeachDialog")->GetComponent<TeachDialog>();

    teach.OnDrawing(3, Drawing(2.0f), 3);
    teach.OnDrawing(3, Drawing(3.0f), 3);        // written again: replaces
    teach.OnDrawing(4, Drawing(4.0f), 9);        // read as another digit: kept, and asked again
    teach.OnDrawing(8, Drawing(8.0f), 3, true);  // both readers sure of a 3: put aside, asked again
    EXPECT_TRUE(teach.Drawings(8).empty());
    teach.OnDrawing(8, Drawing(8.5f), 3, true);  // the same hand again: kept
    EXPECT_EQ(teach.Drawings(8), std::vector<CanonicalDigit::Strokes>{Drawing(8.5f)});
    teach.OnDrawing(7, Drawing(7.0f), -1);
    teach.WriteAgain(7);  // the child empties the card
    runtime.RunFrame();
    EXPECT_TRUE(Active("TeachTick_3"));
    EXPECT_FALSE(Active("TeachAgain_3"));
    EXPECT_FALSE(Active("TeachTick_4"));
    EXPECT_TRUE(Active("TeachAgain_4"));
    EXPECT_EQ(Stage().Find("TeachReading_4")->GetComponent<Text>()->text, "9");
    EXPECT_FALSE(Active("TeachReading_7"));
    EXPECT_EQ(teach.Reading(7), TeachDialog::NOT_WRITTEN);

    Tap("TeachDone");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "");
    // Each kept drawing as written and slanted.
    EXPECT_EQ(TaughtDigits(), (std::vector<int>{3, 3, 3, 4, 4, 4, 5, 8, 8, 8}));
    const std::vector<NumberData> three = OwnPatterns::FromDrawing(Drawing(3.0f));
    ASSERT_EQ(three.size(), 3u);
    for (size_t k = 0; k < three.size(); ++k) EXPECT_EQ(OwnPatterns::Patterns()[k].finalX, three[k].finalX);
    EXPECT_EQ(OwnPatterns::Patterns()[6].finalX, Pattern(1.0f).finalX);
}

TEST_F(TeachScreenTest, ForgettingAsksFirstAndNoKeepsTheWriting) {
    OwnPatterns::SetDigit(6, {Pattern(1.0f)});
    Start();
    Tap("SettingsButton");
    runtime.RunSeconds(0.6f);
    Tap("ForgetButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "YesNoDialog");
    Tap("NoButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "SettingDialog") << "the settings come back";
    // Checked before the second attempt, so the refusal is known to have kept the digit.
    EXPECT_EQ(TaughtDigits(), std::vector<int>{6});
    Tap("ForgetButton");
    runtime.RunSeconds(0.6f);
    Tap("YesButton");
    runtime.RunSeconds(0.6f);
    EXPECT_TRUE(OwnPatterns::Patterns().empty());
    EXPECT_FALSE(Stage().Find("ForgetButton")->GetComponentInChildren<Button>()->interactable)
        << "nothing left to forget";

    // Writing learned from right answers alone is something to forget too.
    OwnPatterns::Learn({{6, Drawing(0.0f)}});
    // The settings are closed and opened again, so the button is judged on a screen opened after
    // the learning.
    Tap("CloseButton");
    runtime.RunSeconds(0.6f);
    Tap("SettingsButton");
    runtime.RunSeconds(0.6f);
    EXPECT_TRUE(Stage().Find("ForgetButton")->GetComponentInChildren<Button>()->interactable);
    Tap("ForgetButton");
    runtime.RunSeconds(0.6f);
    Tap("YesButton");
    runtime.RunSeconds(0.6f);
    EXPECT_TRUE(OwnPatterns::Learned().empty());
}

TEST_F(TeachScreenTest, TheMisreadCardKeepsOneDrawingOnYesAndNothingOnNo) {
    Start();
    const auto offer = [&](int digit, float lean) {
        MisreadDialog::Offer(digit, Drawing(lean));
        runtime.RunSeconds(0.6f);
        EXPECT_EQ(Current(), "MisreadDialog");
        EXPECT_EQ(Stage().Find("MisreadDigit")->GetComponent<Text>()->text, std::to_string(digit));
        EXPECT_EQ(Stage().Find("MisreadDrawing")->GetComponent<InkView>()->strokes, Drawing(lean));
    };
    offer(7, 1.0f);
    EXPECT_EQ(Stage().Find("MisreadDialog")->GetComponent<MisreadDialog>()->title->text, "Is this your 7?");
    Tap("NoButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(OwnPatterns::Patterns().empty());
    EXPECT_TRUE(OwnPatterns::Learned().empty());

    // Yes: the drawing becomes the digit's taught one (with its slants), once.
    offer(7, 2.0f);
    Tap("YesButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(TaughtDigits(), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(OwnPatterns::Patterns()[0].finalX, OwnPatterns::FromDrawing(Drawing(2.0f))[0].finalX);
    EXPECT_TRUE(OwnPatterns::Learned().empty());

    // A digit already taught keeps its taught drawing and learns the new one.
    offer(7, 3.0f);
    Tap("YesButton");
    runtime.RunSeconds(0.6f);
    EXPECT_EQ(TaughtDigits(), (std::vector<int>{7, 7, 7}));
    ASSERT_EQ(OwnPatterns::Learned().size(), 1u);
    EXPECT_EQ(OwnPatterns::Learned()[0].number, 7);
}

}  // namespace
}  // namespace Orvane
