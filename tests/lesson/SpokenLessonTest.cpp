// What the lesson says aloud, read from the headless runtime's speech log.
#include "lesson/Compliment.h"
#include "lesson/LessonVoice.h"
#include "lesson/PraiseWords.h"
#include "platform/services/RecordingSpeech.h"
#include "platform/services/Translation.h"
#include "shell/ReadAloud.h"
#include "shell/Sound.h"
#include "tests/lesson/LessonStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr const char* THREE_SUMS = R"({"A": 7, "B": 5, "operation": "+"}, {"A": 3, "B": 4, "operation": "+"},
                                      {"A": 6, "B": 2, "operation": "+"})";

class SpokenLessonTest : public LessonStage {
protected:
    void TearDown() override { Translation::SetLanguage(Translation::SOURCE_LANGUAGE); }

    // The texts said since the last call, in order, with their language.
    std::vector<std::string> Said() {
        std::vector<std::string> said;
        const auto& records = runtime.Voice().Records();
        for (; seen_ < records.size(); ++seen_)
            if (records[seen_].action == SpeechRecord::Action::Speak)
                said.push_back(records[seen_].language + ": " + records[seen_].text);
        return said;
    }
    bool StoppedSince(std::size_t from) {
        const auto& records = runtime.Voice().Records();
        for (std::size_t i = from; i < records.size(); ++i)
            if (records[i].action == SpeechRecord::Action::Stop) return true;
        return false;
    }

    // The right praise on screen, in its language's words; empty when none shows.
    std::string PraiseShown() {
        const Node* content = Controller().complimentContent.Get();
        const Compliment* shown = content ? content->GetComponentInChildren<Compliment>() : nullptr;
        if (!shown || !shown->sRenderer) return "";
        const std::string folder = Translation::Language() + "/";
        for (const PraiseWord& word : RIGHT_PRAISE)
            if (shown->sRenderer->picture == folder + word.picture) return Tr(word.text);
        return "";
    }

    ScopedServices voice{
        ScopedServices::CurrentWith([this](Services::Set& set) { set.speech = &runtime.Voice(); })};

private:
    std::size_t seen_ = 0;
};

// Written by hand, with the shared handwriting, as a German child would.
TEST_F(SpokenLessonTest, AGermanLessonSaysHowToAnswerAtFirstAndReadsTheRightSumAfterAWrongAnswer) {
    SKIP_WITHOUT_REAL_DIGITS();
    ASSERT_TRUE(Translation::SetLanguage("de"));
    const std::string instruction =
        "de: Schreib die Lösung in das leuchtende Kästchen. Dann drück auf Prüfen.";
    UseLesson(THREE_SUMS);
    EXPECT_EQ(Said(), std::vector<std::string>{instruction});

    AnswerByHand(13);  // 7 + 5 is not 13
    EXPECT_EQ(Said(), std::vector<std::string>{"de: 7 plus 5 ist 12."});

    Tap("CheckButton");  // Continue: the second question is told again
    EXPECT_EQ(Said(), std::vector<std::string>{instruction});
    AnswerByHand(7);
    const std::string praise = "de: " + PraiseShown();  // said in place of the English recording
    Seconds(GameController::NEXT_DELAY + 0.2f);
    EXPECT_EQ(Said(), std::vector<std::string>{praise}) << "from the third question on the child knows how";

    Tap("SpeakButton");  // the speaker says it again when asked
    EXPECT_EQ(Said(), std::vector<std::string>{instruction});

    const std::size_t before = runtime.Voice().Records().size();
    stage.LoadScene(static_cast<int>(SceneIndex::Home));
    runtime.RunFrame();
    EXPECT_TRUE(StoppedSince(before)) << "leaving the lesson stops the voice";
}

// The praise words are pictures: each language with a catalogue has its own,
// and the lesson shows those of the language it is in.
TEST_F(SpokenLessonTest, EveryLanguageHasItsPraisePicturesAndTheLessonShowsThem) {
    const std::filesystem::path pictures = std::filesystem::path(ORVANE_RESOURCE_DIR) / "pictures";
    for (const std::string& language : Translation::Available()) {
        if (language == Translation::SOURCE_LANGUAGE) continue;
        for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
            if (!entry.path().filename().string().starts_with("praise_")) continue;
            EXPECT_TRUE(std::filesystem::exists(pictures / language / entry.path().filename()))
                << language << " lacks " << entry.path().filename();
        }
    }
    ASSERT_TRUE(Translation::SetLanguage("es"));
    UseLesson(THREE_SUMS);
    ASSERT_TRUE(Controller().complimentTemplate);
    const Compliment* compliment = Controller().complimentTemplate->GetComponent<Compliment>();
    ASSERT_NE(compliment, nullptr);
    EXPECT_EQ(compliment->rightSprites[0], "es/praise_good");
    EXPECT_EQ(compliment->wrongSprites[1], "es/praise_oh_no");

    // The recorded praise is English: in Spanish the voice says the word shown.
    Said();
    Answer(12);
    EXPECT_EQ(Said(), std::vector<std::string>{"es: " + PraiseShown()});
}

// Sound off silences the voice as it silences the effects, and reading aloud
// has its own switch; both leave the lesson as it was.
TEST_F(SpokenLessonTest, NothingIsSaidWithSoundOffOrReadingAloudOff) {
    for (const char* setting : {Sound::ENABLED_KEY.data(), ReadAloud::ENABLED_KEY.data()}) {
        SCOPED_TRACE(setting);
        store.DeleteAll();
        CPlayerPrefs::SetBool(setting, false);
        UseLesson(THREE_SUMS);
        Answer(13);
        Tap("SpeakButton");
        EXPECT_EQ(Said(), std::vector<std::string>{});
        EXPECT_EQ(Controller().buttonState, GameController::Continue);
    }
}

TEST_F(SpokenLessonTest, SwitchingSoundOffStopsWhatIsBeingSaid) {
    UseLesson(THREE_SUMS);
    EXPECT_EQ(Said(), std::vector<std::string>{"en: " + LessonVoice::Instruction()});
    const std::size_t before = runtime.Voice().Records().size();
    ASSERT_TRUE(Sound::instance);
    Sound::instance->SetEnabled(false);
    EXPECT_TRUE(StoppedSince(before));
}

// The spoken sum in every operation, digits left to the voice.
TEST(LessonVoiceTest, TheCorrectionNamesTheWholeSum) {
    struct Case {
        Question question;
        const char* said;
    } cases[] = {
        {{7, 5, Operation::Add, 12, 0}, "7 plus 5 is 12."},
        {{12, 5, Operation::Sub, 7, 0}, "12 minus 5 is 7."},
        {{23, 4, Operation::Mul, 92, 0}, "23 times 4 is 92."},
        {{84, 4, Operation::Div, 21, 0}, "84 divided by 4 is 21."},
        {{17, 5, Operation::Div, 3, 2}, "17 divided by 5 is 3, remainder 2."},
    };
    for (const Case& c : cases) EXPECT_EQ(LessonVoice::Correction(c.question), c.said);
}

}  // namespace
}  // namespace Orvane
