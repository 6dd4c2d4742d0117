// Two children on one device, by finger on the headless runtime: a grown-up
// passes the gate and adds a second learner from the settings; each child
// plays the first lesson with real handwriting (the second after teaching the
// app every digit from their first start's offer); a new start opens on the
// picker, and each home screen shows that child's own stars and picture.
#include "app/AppStartup.h"
#include "automation/AutomationRunner.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "layouts/WriteBox.h"
#include "learners/Learners.h"
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileExchange.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PrefixedLearnerStores.h"
#include "platform/services/ScopedServices.h"
#include "platform/widgets/Text.h"
#include "recognition/NumberBox.h"
#include "recognition/OwnPatterns.h"
#include "recognition/offline/BoxDrawing.h"
#include "shell/DialogController.h"
#include "shell/GrownUpGate.h"
#include "tests/app/FirstStartOffer.h"
#include "tests/app/RunStep.h"
#include "tests/recognition/FingerDrags.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;

// Files a grown-up carries, kept in memory: Save keeps the bytes under the
// name, every kept file is offered, Pick answers at once.
class MemoryFiles final : public FileExchange {
public:
    Result<std::string> Save(std::string_view name, std::string_view bytes) override {
        files[std::string(name)] = std::string(bytes);
        return "/files/" + std::string(name);
    }
    std::vector<std::string> Offered(std::string_view) override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        return names;
    }
    void Pick(std::string_view, std::string_view name,
              std::function<void(Result<std::string>)> done) override {
        const auto found = files.find(std::string(name));
        done(found == files.end() ? Result<std::string>(Error{"no such file"})
                                  : Result<std::string>(found->second));
    }
    std::map<std::string, std::string> files;
};

class LearnersEndToEndTest : public ::testing::Test {
protected:
    LearnersEndToEndTest() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        runtime.FrameClock().Set(1'798'016'400.0);
    }
    void SetUp() override {
        if (!HasHandwriting()) return;
        SKIP_WITHOUT_REAL_DIGITS();
        const std::vector<UnipenReader::Digit>& all = AllRealDigits();
        for (std::size_t i = 0; i < all.size(); i += 7) samples[all[i].label].push_back(&all[i]);
    }

    virtual bool HasHandwriting() const { return true; }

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
    }

    // The teaching offer on screen, and its message ("(no offer)" without one).
    std::string Offer() {
        Node* offer = Find("TeachOfferDialog");
        Node* message = offer ? offer->FindDescendant("Message") : nullptr;
        return message ? message->GetComponent<Text>()->text : "(no offer)";
    }

    // Teaches the screen the first recording of each digit, by finger, then Done.
    void TeachEveryDigit() {
        for (int digit = 0; digit < 10; ++digit) {
            const Rect rect = runner->CanvasRect(*Find("TeachBox_" + std::to_string(digit)));
            DragStrokes(runtime, BoxDrawing::Into(samples[digit].front()->strokes, rect, PIXEL_RATIO));
            runtime.RunSeconds(NumberBox::CLEAR_DELAY + 0.05f);
        }
        Tap("TeachDone");
    }

    static constexpr Vector2 SCREEN{1280.0f, 800.0f};
    static constexpr float PIXEL_RATIO = 1.0f;
    MemoryPreferencesStore store;
    PrefixedLearnerStores learnerStores{store};
    MemoryFiles files;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{11};
    OpenSslStringCipher cipher{std::array<std::uint8_t, 13>{}};
    HeadlessRuntime runtime{{.size = SCREEN, .pixelRatio = PIXEL_RATIO, .resourceRoot = ORVANE_RESOURCE_DIR}};
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &runtime.FrameClock(),
                             .random = &random,
                             .cipher = &cipher,
                             .learnerStores = &learnerStores,
                             .files = &files}};
    std::optional<AppStartup> app;
    std::optional<AutomationRunner> runner;
    std::ostringstream console;
    std::array<std::vector<const UnipenReader::Digit*>, 10> samples;
};

TEST_F(LearnersEndToEndTest, TwoChildrenAddedBehindTheGateKeepTheirOwnStarsAndPickTheirTile) {
    Start();
    EXPECT_EQ(Find("LearnerChip"), nullptr) << "one child: the home screen as before";
    ASSERT_NE(Find("Heart"), nullptr);
    // A first start offers teaching first; "Later", and the first lesson brings it once more.
    EXPECT_EQ(Offer(), "Write each number once first. Then I will read your numbers well.");
    Tap("NoButton");
    EXPECT_EQ(Offer(), "(no offer)");
    PlayFirstLesson();
    const std::string firstStars = TextOf("StarText");
    EXPECT_NE(firstStars, "0");
    EXPECT_EQ(Offer(), "Write each number once, and I will read your numbers better.");
    Tap("NoButton");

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

    // A new start opens on the picker; Tiger's home is a first start's, with
    // Tiger's own offer: yes, and Tiger teaches every digit by hand.
    Start();
    ASSERT_NE(Find("Learner_" + learners[0].id), nullptr);
    EXPECT_EQ(Offer(), "(no offer)") << "the picker comes first";
    Tap("Learner_" + learners[1].id, 1.0f);
    EXPECT_EQ(Learners::Current().id, learners[1].id);
    ASSERT_NE(Find("LearnerChip"), nullptr);
    EXPECT_NE(Find("Portrait_Tiger"), nullptr);
    EXPECT_EQ(TextOf("StarText"), "0");
    EXPECT_EQ(Offer(), "Write each number once first. Then I will read your numbers well.");
    Tap("YesButton");
    ASSERT_NE(Find("TeachDialog"), nullptr);
    TeachEveryDigit();
    EXPECT_EQ(Find("TeachDialog"), nullptr);
    std::set<int> taught;
    for (const NumberData& pattern : OwnPatterns::Patterns()) taught.insert(pattern.number);
    EXPECT_EQ(taught.size(), 10u) << "a drawing of every digit kept";
    PlayFirstLesson();
    const std::string tigerStars = TextOf("StarText");
    EXPECT_NE(tigerStars, "0");
    EXPECT_EQ(Offer(), "(no offer)") << "Tiger taught the app already";

    // Back to the first child through the chip: their stars, not Tiger's added
    // to them, their own reading (nothing taught), and no offer again.
    Tap("LearnerChip", 1.0f);
    Tap("Learner_" + learners[0].id, 1.0f);
    EXPECT_EQ(Learners::Current().id, learners[0].id);
    EXPECT_EQ(TextOf("StarText"), firstStars);
    EXPECT_NE(Find("Portrait_Learner 1"), nullptr);
    EXPECT_TRUE(OwnPatterns::Patterns().empty());
    EXPECT_EQ(Offer(), "(no offer)");

    // Behind the gate, the grown-ups' "Report" opens the report screen.
    Tap("SettingsButton");
    Tap("GrownUpsButton");
    PassGate();
    Tap("ReportButton", 1.0f);
    EXPECT_NE(Find("Report"), nullptr);
    EXPECT_EQ(Find("Home"), nullptr);
}

// The settings' file and removal paths, by finger: a learner saved to a file
// comes back as a new learner; a damaged file is refused with its reason and
// changes nothing; removing asks first, and the last learner stays.
class LearnerSettingsTest : public LearnersEndToEndTest {
protected:
    LearnerSettingsTest() { FirstStartOffer::Answered(); }
    bool HasHandwriting() const override { return false; }

    void OpenLearners() {
        Tap("SettingsButton");
        Tap("GrownUpsButton");
        PassGate();
        Tap("LearnersButton");
    }
    // The message stacked over the settings.
    std::string Said(const std::string& label) {
        Node* dialog = Find("OkDialog");
        Node* node = dialog ? dialog->FindDescendant(label) : nullptr;
        return node ? node->GetComponent<Text>()->text : "(no message)";
    }
};

TEST_F(LearnerSettingsTest, SavedLearnersComeBackBadFilesAreRefusedAndRemovingAsksFirst) {
    Start();
    Utils::SetNumStar("1", 0, 3);
    OpenLearners();
    EXPECT_FALSE(Find("RemoveButton")->GetComponentInChildren<Button>()->interactable)
        << "never the last one";
    Tap("SaveFileButton");
    ASSERT_EQ(files.files.size(), 1u);
    EXPECT_NE(Said("Message").find("/files/"), std::string::npos) << Said("Message");
    Tap("OkButton");

    // A damaged copy beside the good one: refused with a message, the roster as it was.
    std::string damaged = files.files.begin()->second;
    damaged[damaged.size() / 2] ^= 0x20;
    files.files["zz-damaged.orvane"] = damaged;
    Tap("FromFileButton");
    ASSERT_NE(Find("LearnerFilesDialog"), nullptr);
    Tap("LearnerFile_1");  // "zz-damaged.orvane", after the saved one
    EXPECT_EQ(Said("Title"), "No learner added");
    EXPECT_NE(Said("Message"), "");
    EXPECT_EQ(Learners::All().size(), 1u);
    Tap("OkButton", 1.0f);
    EXPECT_EQ(Find("LearnerFilesDialog"), nullptr) << "done once the message is read";

    Tap("FromFileButton");
    Tap("LearnerFile_0");
    EXPECT_EQ(Said("Title"), "Learner added");
    Tap("OkButton", 1.0f);
    const std::vector<Learner> learners = Learners::All();
    ASSERT_EQ(learners.size(), 2u);
    ASSERT_NE(Find("LearnerTile_" + learners[1].id), nullptr);

    const auto keysOf = [this](const std::string& id) {
        std::size_t count = 0;
        for (const std::string& key : store.Keys())
            count += key.starts_with(PrefixedLearnerStores::Prefix(id));
        return count;
    };
    EXPECT_GT(keysOf(learners[1].id), 0u) << "the copy holds the saved progress";

    // Removing the copy: a question first; No keeps it, Yes deletes its store only.
    Tap("LearnerTile_" + learners[1].id);
    Tap("RemoveButton");
    Tap("NoButton");
    EXPECT_EQ(Learners::All().size(), 2u);
    Tap("RemoveButton");
    Tap("YesButton");
    EXPECT_EQ(Learners::All(), std::vector<Learner>{learners[0]});
    EXPECT_EQ(keysOf(learners[1].id), 0u);
    EXPECT_GT(keysOf(learners[0].id), 0u) << "the other learner's store stays";
    EXPECT_EQ(Utils::GetNumStar("1", 0), 3);
}

}  // namespace
}  // namespace Orvane
