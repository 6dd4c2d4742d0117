/*
 * Checks the number speller against fixed spellings, then drives the grown-up gate on a running
 * stage. OpenGate asks for the gate and lets it finish showing, AnswerGate holds its button and
 * types an answer, and the passed counter tells whether the action behind the gate ran. The two
 * factors are read from the gate, so the tests work out right and wrong answers from them.
 */
#include "DialogStage.h"
#include "GatePass.h"

#include "shell/NumberWords.h"

#include <string>

namespace Orvane {
namespace {

TEST(NumberWordsTest, WritesEachLanguagesOwnFormsUpToNinetyNine) {
    struct Case {
        const char* language;
        int number;
        const char* words;
    };
    // The rows pick the irregular forms: German says the unit before the ten, French 80 ends in an
    // s that 81 loses, and French 71 is sixty and eleven. The last two rows expect plain digits,
    // for a language without words ("it") and for a number above 99.
    const Case cases[] = {
        {"en", 0, "zero"},
        {"en", 13, "thirteen"},
        {"en", 40, "forty"},
        {"en", 47, "forty-seven"},
        {"en", 99, "ninety-nine"},
        {"de", 1, "eins"},
        {"de", 16, "sechzehn"},
        {"de", 17, "siebzehn"},
        {"de", 21, "einundzwanzig"},
        {"de", 30, "dreißig"},
        {"de", 47, "siebenundvierzig"},
        {"fr", 21, "vingt et un"},
        {"fr", 22, "vingt-deux"},
        {"fr", 71, "soixante et onze"},
        {"fr", 77, "soixante-dix-sept"},
        {"fr", 80, "quatre-vingts"},
        {"fr", 81, "quatre-vingt-un"},
        {"fr", 91, "quatre-vingt-onze"},
        {"es", 16, "dieciséis"},
        {"es", 22, "veintidós"},
        {"es", 30, "treinta"},
        {"es", 47, "cuarenta y siete"},
        {"it", 47, "47"},
        {"en", 100, "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberWords::Say(c.number, c.language), c.words) << c.language << " " << c.number;
}

class GrownUpGateTest : public DialogStage {
protected:
    GrownUpGate& OpenGate() {
        // The action only counts, so a test can tell a single run from none or from a repeated
        // one.
        GrownUpGate::Ask([this] { ++passed; });
        RunSeconds(SHOWN);
        auto* gate = dynamic_cast<GrownUpGate*>(controller->current.Get());
        EXPECT_NE(gate, nullptr);
        return *gate;
    }
    // RunSeconds is a protected member, so the free function AnswerGate gets it wrapped in a
    // lambda.
    auto Runner() {
        return [this](float seconds) { RunSeconds(seconds); };
    }

    int passed = 0;
};

TEST_F(GrownUpGateTest, AsksInWordsATwoDigitNumberTimesADigit) {
    GrownUpGate& gate = OpenGate();
    // With these bounds the product lies between 10 * 2 = 20 and 99 * 9 = 891, so it fits the
    // keypad's three digits.
    EXPECT_GE(gate.first, 10);
    EXPECT_LE(gate.first, 99);
    EXPECT_GE(gate.second, 2);
    EXPECT_LE(gate.second, 9);
    EXPECT_EQ(gate.questionText->text, "What is " + NumberWords::Say(gate.first, "en") + " times " +
                                           NumberWords::Say(gate.second, "en") + "?");
    // The comparison above would also hold if Say fell back to digits, so their absence is checked
    // separately.
    EXPECT_EQ(gate.questionText->text.find_first_of("0123456789"), std::string::npos);
}

TEST_F(GrownUpGateTest, AShortHoldShowsNoQuestionAndTheRingEmptiesAgain) {
    GrownUpGate& gate = OpenGate();
    gate.hold->OnPointerDown({});
    RunSeconds(GrownUpGate::HOLD_SECONDS - 0.2f);
    EXPECT_GT(gate.hold->ring->fillAmount, 0.9f);
    gate.hold->OnPointerUp({});
    RunFrames(2);
    EXPECT_FALSE(gate.questionStep->ActiveSelf());
    EXPECT_EQ(gate.hold->ring->fillAmount, 0.0f);

    // The same gate is used again: a hold that was broken off must not spoil the next one. The
    // extra 0.1 s carries the hold past its limit.
    AnswerGate(gate, Runner(), GrownUpGate::HOLD_SECONDS + 0.1f);
    RunSeconds(CLOSED);
    EXPECT_EQ(passed, 1) << "a whole hold, then the right answer";
}

TEST_F(GrownUpGateTest, AWrongAnswerClosesTheGateWithNothingDone) {
    GrownUpGate& gate = OpenGate();
    // One too many is at most 892, still three digits, so the answer fails by its value and not by
    // being cut short.
    const std::string wrong = std::to_string(gate.first * gate.second + 1);
    AnswerGate(gate, Runner(), GrownUpGate::HOLD_SECONDS + 0.1f, wrong);
    RunSeconds(CLOSED);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(controller->IsDialogShowing());
}

TEST_F(GrownUpGateTest, TheKeypadTakesThreeDigitsAndErases) {
    GrownUpGate& gate = OpenGate();
    // The product is at least 20, so "0" is a wrong answer.
    AnswerGate(gate, Runner(), GrownUpGate::HOLD_SECONDS + 0.1f, "0");
    EXPECT_EQ(passed, 0);
    GrownUpGate& again = OpenGate();
    again.hold->OnPointerDown({});
    RunSeconds(GrownUpGate::HOLD_SECONDS + 0.1f);
    EXPECT_FALSE(again.okButton->interactable) << "nothing typed yet";
    // The fourth key is ignored, leaving "123". Erasing one digit leaves "12", which is still
    // enough to keep OK pressable.
    for (const char* key : {"1", "2", "3", "4"}) again.keypad->Press(key);
    EXPECT_EQ(again.keypad->shown->text, "123");
    again.keypad->Erase();
    EXPECT_EQ(again.keypad->entry, "12");
    EXPECT_TRUE(again.okButton->interactable);
}

}  // namespace
}  // namespace Orvane
