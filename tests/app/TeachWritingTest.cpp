// One writer teaches the app their digits on the teaching screen, by finger on
// the headless runtime, then writes their other digits into a lesson's answer
// box: every reading must be what the evaluation pipeline gives with the
// packaged patterns followed by the ten taught ones, those computed by the same
// pipeline from the same drags. The taught patterns survive a new start on the
// same store, and "forget my writing" in the settings brings back the
// packaged set's readings.
#include "app/AppStartup.h"
#include "automation/AutomationRunner.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "layouts/WriteBox.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/DigitClassifier.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/offline/BoxDrawing.h"
#include "recognition/offline/LiveProtocol.h"
#include "screens/TeachBox.h"
#include "screens/TeachDialog.h"
#include "tests/app/FirstStartOffer.h"
#include "tests/app/RunStep.h"
#include "tests/recognition/FingerDrags.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;

constexpr int WRITER = 20;  // the packaged set reads 96.4 % of their digits at 180 px, the fewest of all
// Every STRIDE-th of the writer's other digits goes into the lesson (about 60 of them).
constexpr size_t STRIDE = 4;
constexpr size_t AFTER_FORGETTING = 20;
// The box changes recognizeNumber only when it reads a digit.
constexpr int UNREAD = -99;

class TeachWritingTest : public ::testing::Test {
protected:
    TeachWritingTest() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        runtime.FrameClock().Set(1'798'016'400.0);
        FirstStartOffer::Answered();  // taught from the settings here
    }
    ~TeachWritingTest() override { OwnPatterns::Forget(); }
    void SetUp() override {
        SKIP_WITHOUT_REAL_DIGITS();
        for (const UnipenReader::Digit& digit : AllRealDigits()) {
            if (digit.writer != WRITER) continue;
            if (!taught[digit.label]) {
                taught[digit.label] = &digit;
            } else {
                others.push_back(&digit);
            }
        }
        for (const auto* digit : taught) ASSERT_NE(digit, nullptr) << "writer " << WRITER << " lacks a digit";
    }

    // A new app instance on the same store, as after a restart.
    void Start(SceneIndex scene) {
        runner.reset();
        app.reset();
        app.emplace(runtime.Audio(), runtime.Urls(), scene);
        runtime.Attach(app->GetStage());
        runtime.RunFrame();
        runner.emplace(runtime, app->GetStage(), AutomationRunner::Options{".", {}, &console});
    }
    void Step(const Json& step) { RunStep(*runner, step); }
    void Tap(const std::string& node) {
        Step({{"do", "tap"}, {"node", node}});
        runtime.RunSeconds(0.6f);
    }
    Node& Find(const std::string& name) {
        Node* node = app->GetStage().Find(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }

    // Writes the recording into the node's box as drags, one sample a frame,
    // and answers the samples the box recorded; then the box clears.
    std::vector<TimedStroke> Write(const UnipenReader::Digit& digit, const std::string& box) {
        const Rect rect = runner->CanvasRect(Find(box));
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= SCREEN.x &&
                    rect.y + rect.height <= SCREEN.y)
            << box << " is off the screen";
        const BoxDrawing::CanvasStrokes strokes = BoxDrawing::Into(digit.strokes, rect, PIXEL_RATIO);
        DragStrokes(runtime, strokes);
        runtime.RunSeconds(NumberBox::CLEAR_DELAY + 0.05f);
        return BoxDrawing::Delivered(strokes, SCREEN.y, PIXEL_RATIO);
    }

    struct Readings {
        int same = 0;
        int right = 0;
    };
    // Writes the digits into the lesson's answer box; each reading must be the classifier's.
    Readings WriteIntoLesson(const std::vector<const UnipenReader::Digit*>& digits,
                             const DigitClassifier& expected) {
        Start(SceneIndex::Lesson);
        runtime.RunSeconds(0.5f);
        Readings readings;
        for (const UnipenReader::Digit* digit : digits) {
            WriteBox& box = *Find("Answer_0").GetComponent<WriteBox>();
            box.recognizeNumber = UNREAD;
            const auto features = LiveProtocol::DrawingFeatures(Write(*digit, "Answer_0"));
            const int read = box.recognizeNumber == UNREAD ? -1 : box.recognizeNumber;
            const int wanted = expected.CheckNumber(features);
            EXPECT_EQ(box.currentData, features) << "sample " << digit->index;
            EXPECT_EQ(read, wanted) << "sample " << digit->index << " (a " << digit->label << ")";
            readings.same += read == wanted;
            readings.right += read == digit->label;
        }
        return readings;
    }

    static constexpr Vector2 SCREEN{390.0f, 844.0f};  // a phone held upright
    static constexpr float PIXEL_RATIO = 3.0f;
    MemoryPreferencesStore store;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{5};
    HeadlessRuntime runtime{{.size = SCREEN, .pixelRatio = PIXEL_RATIO, .resourceRoot = ORVANE_RESOURCE_DIR}};
    ScopedServices services{
        {.preferences = &store, .resources = &resources, .clock = &runtime.FrameClock(), .random = &random}};
    std::optional<AppStartup> app;
    std::optional<AutomationRunner> runner;
    std::ostringstream console;
    std::array<const UnipenReader::Digit*, 10> taught{};
    std::vector<const UnipenReader::Digit*> others;
};

TEST_F(TeachWritingTest, TaughtDigitsReadAsTheEvaluationReadsThemSurviveARestartAndAreForgotten) {
    const auto packaged = PackagedPatterns::Shared();
    const DigitClassifier shipped(packaged);

    // Taught through the settings, one drawing per digit.
    Start(SceneIndex::Home);
    runtime.RunSeconds(0.5f);
    Tap("SettingsButton");
    Tap("TeachButton");
    auto* teach = Find("TeachDialog").GetComponent<TeachDialog>();
    ASSERT_NE(teach, nullptr);
    std::vector<NumberData> own;
    for (int digit = 0; digit < TeachDialog::DIGITS; ++digit) {
        const std::vector<TimedStroke> drawn = Write(*taught[digit], "TeachBox_" + std::to_string(digit));
        EXPECT_EQ(teach->Reading(digit), shipped.CheckNumber(LiveProtocol::DrawingFeatures(drawn)))
            << "digit " << digit;
        EXPECT_EQ(Find("TeachReading_" + std::to_string(digit)).ActiveSelf(), true);
        // Beside the reading, the child's own ink stays in the box once its lines have gone.
        EXPECT_EQ(Find("TeachBox_" + std::to_string(digit)).GetComponent<TeachBox>()->InkStrokes(),
                  drawn.size())
            << "digit " << digit;
        // Kept as written and slanted, each a pattern of its own.
        const std::vector<NumberData> kept = OwnPatterns::FromDrawing(LiveProtocol::Points(drawn));
        ASSERT_EQ(kept.size(), OwnPatterns::SHEARS.size());
        for (size_t k = 0; k < kept.size(); ++k) {
            NumberData& pattern = own.emplace_back(kept[k]);
            pattern.number = digit;
            pattern.name = std::to_string(digit) + "-own-" + std::to_string(k);
        }
        EXPECT_EQ(teach->Drawings(digit).size(), 1u);
    }
    Tap("TeachDone");
    EXPECT_EQ(app->GetStage().Find("TeachDialog"), nullptr) << "done closes the screen";
    EXPECT_EQ(OwnPatterns::Patterns(), own);

    // A new start on the same store reads them back; every box of the lesson reads with them.
    EXPECT_EQ(OwnPatterns::Parse(store.GetString(OwnPatterns::KEY).value_or("")), own);
    std::vector<NumberData> all = packaged->NumberDatas();
    all.insert(all.end(), own.begin(), own.end());
    const DigitClassifier withOwn(std::make_shared<const PatternSet>(std::move(all)));
    std::vector<const UnipenReader::Digit*> lesson;
    for (size_t i = 0; i < others.size(); i += STRIDE) lesson.push_back(others[i]);
    const Readings taughtReadings = WriteIntoLesson(lesson, withOwn);
    EXPECT_EQ(taughtReadings.same, static_cast<int>(lesson.size()));
    int rightWithoutOwn = 0;
    for (const UnipenReader::Digit* digit : lesson) {
        const auto features = LiveProtocol::DrawingFeatures(BoxDrawing::Delivered(
            BoxDrawing::Into(digit->strokes, runner->CanvasRect(Find("Answer_0")), PIXEL_RATIO), SCREEN.y,
            PIXEL_RATIO));
        rightWithoutOwn += shipped.CheckNumber(features) == digit->label;
    }
    std::printf("writer %d: %d of %zu lesson digits read right with the taught patterns, %d without\n",
                WRITER, taughtReadings.right, lesson.size(), rightWithoutOwn);

    // Forgotten from the settings, after the yes/no question.
    Start(SceneIndex::Home);
    runtime.RunSeconds(0.5f);
    Tap("SettingsButton");
    Tap("ForgetButton");
    Tap("YesButton");
    EXPECT_TRUE(OwnPatterns::Patterns().empty());
    EXPECT_FALSE(store.HasKey(OwnPatterns::KEY));
    lesson.resize(std::min(lesson.size(), AFTER_FORGETTING));
    const Readings forgotten = WriteIntoLesson(lesson, shipped);
    EXPECT_EQ(forgotten.same, static_cast<int>(lesson.size()));
}

}  // namespace
}  // namespace Orvane
