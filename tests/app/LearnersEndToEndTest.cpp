// Two children on one device, by finger on the headless runtime: a grown-up
// passes the gate and adds a second learner from the settings; each child
// plays the first lesson with real handwriting; a new start opens on the
// picker, and each home screen shows that child's own stars and picture.
#include "app/AppStartup.h"
#include "automation/AutomationRunner.h"
#include "course/CPlayerPrefs.h"
#include "layouts/WriteBox.h"
#include "learners/Learners.h"
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Text.h"
#include "recognition/NumberBox.h"
#include "recognition/offline/BoxDrawing.h"
#include "shell/DialogController.h"
#include "shell/GrownUpGate.h"
#include "tests/app/RunStep.h"
#include "tests/recognition/FingerDrags.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;

class LearnersEndToEndTest : public ::testing::Test {
protected:
    LearnersEndToEndTest() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        runtime.FrameClock().Set(1'798'016'400.0);
    }
    void SetUp() override {
        SKIP_WITHOUT_REAL_DIGITS();
        const std::vector<UnipenReader::Digit>& all = AllRealDigits();
        for (std::size_t i = 0; i < all.size(); i += 7) samples[all[i].label].push_back(&all[i]);
    }

    void Start() {
        runner.reset();
        app.reset();
        app.emplace(runtime.Audio(), runtime.Urls(), SceneIndex::Home);
        runtime.Attach(app->GetStage());
        runtime.RunSeconds(0.5f);
        runner.emplace(runtime, app->GetStage(), AutomationRunner::Options{".", {}, &console});
    }
    void Step(const Json& step) { RunStep(*runner, step); }
    void Tap(const std::string& node, float wait = 0.6f) {
        Step({{"do", "tap"}, {"node", node}});
        runtime.RunSeconds(wait);
    }
    Node* Find(const std::string& name) { return app->GetStage().Find(name); }
    std::string TextOf(const std::string& name) {
        Node* node = Find(name);
        return node && node->GetComponent<Text>() ? node->GetComponent<Text>()->text : "(none)";
    }

    // A grown-up holds the button, reads the sum and types its product.
    void PassGate() {
        Step({{"do", "press"}, {"node", "HoldButton"}});
        runtime.RunSeconds(GrownUpGate::HOLD_SECONDS + 0.1f);
        Step({{"do", "release"}, {"node", "HoldButton"}});
        auto* gate = dynamic_cast<GrownUpGate*>(DialogController::instance->current.Get());
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(gate->questionStep->ActiveSelf()) << "the question follows a whole hold";
        for (char digit : std::to_string(gate->first * gate->second)) Tap(std::string("Key_") + digit, 0.1f);
        Tap("GateOkButton");
    }

    // The first lesson of topic 1, every answer written by hand: a digit the
    // box reads otherwise is written again with the next recording, as a child would.
    void PlayFirstLesson() {
        Tap("Topic_1");
        Tap("LessonStart_0", 1.0f);
        for (const auto& question : LessonLoader::Load("1", 0)) {
            runtime.RunSeconds(GameController::START_DELAY + 0.1f);
            auto* box = Find("Answer_0")->GetComponent<WriteBox>();
            for (const UnipenReader::Digit* digit : samples[question.answer]) {
                const Rect rect = runner->CanvasRect(*Find("Answer_0"));
                DragStrokes(runtime, BoxDrawing::Into(digit->strokes, rect, PIXEL_RATIO));
                runtime.RunSeconds(NumberBox::CLEAR_DELAY + 0.05f);
                if (box->recognizeNumber == question.answer) break;
            }
            ASSERT_EQ(box->recognizeNumber, question.answer);
            Tap("CheckButton", GameController::NEXT_DELAY);
        }
        runtime.RunSeconds(GameController::END_DELAY + 2.0f);
        ASSERT_NE(Find("EndGameDialog"), nullptr);
        Tap("HomeButton", 1.0f);
        // A first visit home offers the teaching screen: later.
        if (Find("TeachOfferDialog")) Tap("NoButton");
    }

    static constexpr Vector2 SCREEN{1280.0f, 800.0f};
    static constexpr float PIXEL_RATIO = 1.0f;
    MemoryPreferencesStore store;
    PrefixedLearnerStores learnerStores{store};
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{11};
    OpenSslStringCipher cipher{std::array<std::uint8_t, 13>{}};
    HeadlessRuntime runtime{{.size = SCREEN, .pixelRatio = PIXEL_RATIO, .resourceRoot = ORVANE_RESOURCE_DIR}};
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &runtime.FrameClock(),
                             .random = &random,
                             .cipher = &cipher,
                             .learnerStores = &learnerStores}};
    std::optional<AppStartup> app;
    std::optional<AutomationRunner> runner;
    std::ostringstream console;
    std::array<std::vector<const UnipenReader::Digit*>, 10> samples;
};

TEST_F(LearnersEndToEndTest, TwoChildrenAddedBehindTheGateKeepTheirOwnStarsAndPickTheirTile) {
    Start();
    EXPECT_EQ(Find("LearnerChip"), nullptr) << "one child: the home screen as before";
    ASSERT_NE(Find("Heart"), nullptr);
    PlayFirstLesson();
    const std::string firstStars = TextOf("StarText");
    EXPECT_NE(firstStars, "0");

    // A grown-up adds "Tiger" in a colour.
    Tap("SettingsButton");
    Tap("GrownUpsButton");
    PassGate();
    ASSERT_NE(Find("GrownUpsDialog"), nullptr);
    Tap("LearnersButton");
    Tap("NewButton");
    Tap("Suggestion_1");
    EXPECT_EQ(TextOf("LearnerName"), "Tiger");
    Tap("NextButton");
    Tap("Picture_9");
    Tap("PictureOkButton");
    const std::vector<Learner> learners = Learners::All();
    ASSERT_EQ(learners.size(), 2u);
    EXPECT_EQ(learners[1].name, "Tiger");
    EXPECT_EQ(learners[1].picture, "colour:blue");
    ASSERT_NE(Find("LearnerTile_" + learners[1].id), nullptr) << "the settings list the new learner";

    // A new start opens on the picker; Tiger's home is a first start's.
    Start();
    ASSERT_NE(Find("Learner_" + learners[0].id), nullptr);
    Tap("Learner_" + learners[1].id, 1.0f);
    EXPECT_EQ(Learners::Current().id, learners[1].id);
    ASSERT_NE(Find("LearnerChip"), nullptr);
    EXPECT_NE(Find("Portrait_Tiger"), nullptr);
    EXPECT_EQ(TextOf("StarText"), "0");
    PlayFirstLesson();
    const std::string tigerStars = TextOf("StarText");
    EXPECT_NE(tigerStars, "0");

    // Back to the first child through the chip: their stars, not Tiger's added to them.
    Tap("LearnerChip", 1.0f);
    Tap("Learner_" + learners[0].id, 1.0f);
    EXPECT_EQ(Learners::Current().id, learners[0].id);
    EXPECT_EQ(TextOf("StarText"), firstStars);
    EXPECT_NE(Find("Portrait_Learner 1"), nullptr);
}

}  // namespace
}  // namespace Orvane
