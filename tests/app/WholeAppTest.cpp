// The whole app as a learner meets it, through the automation runner of the
// built program (orvane --headless --script): from a fresh install, topic 1 is
// opened on the course map, its lesson 0 played with real handwriting (recorded
// digits of the shared training data, replayed at 60 samples a second into the
// answer box), and back home the lesson shows its stars, the crown and star
// totals and the next lesson are up, the rubies were credited, the daily gift
// pays once and a wearable is bought and worn. A second run on the same data
// folder is the restart: the wearable is still worn and the gift still taken.
//
// The 100 rubies a learner starts with buy any cheap wearable, so the first run
// spends them down below the cheapest price first: the wearable bought at the
// end is paid for by the rubies the lesson and the gift earned.
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/StrokeFile.h"
#include "tests/app/AppRun.h"
#include "tests/app/RecordedDigits.h"
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr int START_RUBIES = 100;
// Bought at once from the starting rubies: a hat and a shawl (60 + 25) leave 15,
// less than the cheapest wearable, the gloves the learner wears at the end.
constexpr std::array<const char*, 2> FIRST_BUYS{"Hat_2", "Shawl_0"};
constexpr int FIRST_BUYS_PRICE = 60 + 25;
constexpr int GLOVES_PRICE = 20;

// The home header's counters, as "<folder>/<node>.json".
const std::vector<std::string> HEADER{"CrownText", "StarText", "RubyBalance", "GiftButton"};

// The local day number, as the gift counts days.
long Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<long>((now + local.tm_gmtoff) / 86400);
}

class WholeAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_REAL_DIGITS();
        ASSERT_TRUE(std::filesystem::exists(APP)) << APP << " is not built";
        questions = LessonLoader::Load("1", 0);
        ASSERT_FALSE(questions.empty());
        for (const auto& question : questions)
            ASSERT_LT(question.answer, 10) << "one answer box per question";
    }

    // The first run: spend the starting rubies, play lesson 0 of topic 1 by
    // hand with the recording `chosen[d]` for each digit d, go home, take the
    // gift, buy and wear the gloves.
    Script FirstRun() const {
        Script script;
        script.Dumps("fresh", HEADER).Dumps("fresh", {"Topic_1", "Topic_2", "Dialogs"});
        script.Tap("ShopButton").Wait(0.5).Tap(std::string(FIRST_BUYS[0]) + "_Buy");
        script.Tap("ShawlsTab").Wait(0.3).Tap(std::string(FIRST_BUYS[1]) + "_Buy");
        script.Tap("GlovesTab").Wait(0.3).Tap("Gloves_0_Buy").Dumps("spent", {"Gloves_0", "RubyBalance"});
        script.Tap("CloseButton").Wait(0.5);

        script.Tap("Topic_1").Wait(0.5).Dumps("list", {"Lesson_0", "Lesson_1"});
        script.Tap("LessonStart_0").Wait(1.0);
        script.Wait(GameController::START_DELAY + 0.1);
        for (size_t i = 0; i < questions.size(); ++i) {
            const std::string folder = "q" + std::to_string(i);
            const int digit = questions[i].answer;
            script.Dump(folder, "Lesson").Stroke(StrokeFile(digit, chosen[digit]), "Answer_0").Wait(0.1);
            script.Dump(folder, "Answer_0").Tap("CheckButton");
            script.Wait(GameController::NEXT_DELAY + GameController::START_DELAY + 0.1);
        }
        // The result, once its stars have popped in; NEXT starts lesson 1, its pause dialog goes home.
        script.Wait(GameController::END_DELAY + 2.0).Dump("result", "EndGameDialog");
        script.Tap("NextButton").Wait(1.0).Dump("next", "Lesson");
        script.Tap("PauseButton").Wait(0.5).Tap("HomeButton").Wait(1.0);
        // Home after the first finished lesson: the teaching screen is offered, once; later, then.
        script.Dump("home", "Dialogs").Tap("NoButton").Wait(0.5);

        script.Dumps("home", HEADER).Dumps("home", {"Topic_1", "Topic_2"});
        script.Tap("Topic_1").Wait(0.5).Dumps("home", {"LessonScrollview", "Lesson_0", "Lesson_1"});
        script.Tap("CloseLessons").Wait(0.5);

        script.Tap("GiftButton").Wait(0.5).Dump("gift", "GiftDialog").Tap("ClaimButton").Wait(0.5);
        script.Dumps("gift", {"RubyBalance", "GiftButton"});
        script.Tap("GiftButton").Wait(0.5).Dump("gift", "Dialogs");  // taken: opens nothing

        script.Tap("ShopButton").Wait(0.5).Tap("GlovesTab").Wait(0.3).Tap("Gloves_0_Buy").Wait(0.1);
        script.Tap("Gloves_0_Equip").Wait(0.3).Dumps("bought", {"Pet", "Gloves_0", "RubyBalance"});
        return script.Tap("CloseButton").Wait(0.5);
    }

    static Script Restart() {
        Script script;
        script.Wait(0.2).Dumps("restart", HEADER).Dump("restarted", "Dialogs");
        script.Tap("GiftButton").Wait(0.5).Dump("restart", "Dialogs");
        script.Tap("ShopButton").Wait(0.5).Dump("restart", "Pet").Tap("GlovesTab").Wait(0.3);
        return script.Dump("restart", "Gloves_0");
    }

    static std::string StrokeFile(int digit, size_t sample) {
        return "digit" + std::to_string(digit) + "_" + std::to_string(sample) + ".json";
    }
    void SaveStrokes(const std::filesystem::path& folder) const {
        for (const auto& question : questions) {
            std::string error;
            const int digit = question.answer;
            ASSERT_TRUE(StrokeFile::Save(folder / StrokeFile(digit, chosen[digit]),
                                         RecordedDigits::OnScreen(digit, chosen[digit]), error))
                << error;
        }
    }

    // The first question whose box read another digit than the one written; -1 when none did.
    int FirstMisread(const AppRun& run) const {
        for (size_t i = 0; i < questions.size(); ++i) {
            const Json box = run.State("q" + std::to_string(i), "Answer_0", "WriteBox");
            if (box.value("recognizeNumber", -1) != questions[i].answer || box.value("text", "").empty())
                return static_cast<int>(i);
        }
        return -1;
    }

    // Plays the first run until every digit was read as written: a misread
    // digit is written with its next recording, as a child writes again.
    AppRun PlayFirstRun(const std::filesystem::path& data, const std::filesystem::path& folder) {
        for (;;) {
            std::filesystem::remove_all(data);
            std::filesystem::create_directories(data);
            SaveStrokes(folder);
            FirstRun().Save(folder / "first.json");
            AppRun run = RunApp(data, folder / "first.json");
            const int misread = FirstMisread(run);
            if (misread < 0) return run;
            const int digit = questions[misread].answer;
            if (++chosen[digit] >= RecordedDigits::Samples()[digit].size()) {
                ADD_FAILURE() << "no recording of " << digit << " was read right";
                return run;
            }
            ++misreads;
        }
    }

    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.resources = &resources}};
    std::vector<GameController::Question> questions;
    std::array<size_t, 10> chosen{};
    int misreads = 0;
};

TEST_F(WholeAppTest, AFreshInstallPlaysALessonByHandAndSpendsWhatItEarnedAndARestartKeepsIt) {
    TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const long dayBefore = Today();
    const AppRun first = PlayFirstRun(data, folder.Path());
    ASSERT_EQ(first.status, 0) << first.err;
    RecordProperty("misreads", misreads);

    // A fresh install: nothing earned, the first topic open and the second locked.
    EXPECT_EQ(first.Text("fresh", "CrownText"), "0");
    EXPECT_EQ(first.Text("fresh", "StarText"), "0");
    EXPECT_EQ(first.Balance("fresh"), START_RUBIES);
    EXPECT_EQ(first.State("fresh", "GiftButton", "DailyGift")["hasGift"], true);
    EXPECT_EQ(first.State("fresh", "Topic_1", "TopicButton")["locked"], false);
    EXPECT_EQ(first.State("fresh", "Topic_2", "TopicButton")["locked"], true);
    EXPECT_TRUE(first.State("fresh", "Dialogs", "DialogController")["current"].is_null())
        << "a script that did not ask for it meets no first start's offer";
    const Json lockedTile = first.Read("fresh/Topic_2.json");
    EXPECT_EQ(TextOf(FindIn(lockedTile, "Name")), "") << "a locked tile shows no name";
    // Spent down: the gloves cost more than what is left, so the buy did nothing.
    EXPECT_EQ(first.Balance("spent"), START_RUBIES - FIRST_BUYS_PRICE);
    EXPECT_EQ(first.State("spent", "Gloves_0", "PetItem")["owned"], false);
    EXPECT_EQ(first.State("list", "Lesson_0", "LessonButton")["open"], true);
    EXPECT_EQ(first.State("list", "Lesson_1", "LessonButton")["open"], false);

    // Every question was answered right by hand, and the result was earned.
    for (size_t i = 0; i < questions.size(); ++i) {
        const Json lesson = first.State("q" + std::to_string(i), "Lesson", "GameController");
        EXPECT_EQ(lesson["quesIndex"], i);
        EXPECT_EQ(lesson["question"]["answer"], questions[i].answer);
    }
    const Json result = first.State("result", "EndGameDialog", "EndGameDialog");
    const int stars = result.value("numStar", 0);
    const int rubies = result.value("rubies", 0);
    ASSERT_GE(stars, 1) << result.dump();
    EXPECT_GE(rubies, 1);
    EXPECT_EQ(result["success"], true);
    EXPECT_EQ(first.State("next", "Lesson", "GameController")["lessonIndex"], 1);
    EXPECT_EQ(first.State("home", "Dialogs", "DialogController")["current"], "TeachOfferDialog");

    // Home again: the lesson's stars and crown are counted, the next lesson and topic opened, the rubies
    // credited.
    EXPECT_EQ(first.Text("home", "CrownText"), "1");
    EXPECT_EQ(first.Text("home", "StarText"), std::to_string(stars));
    EXPECT_EQ(first.Balance("home"), START_RUBIES - FIRST_BUYS_PRICE + rubies);
    EXPECT_EQ(first.State("home", "Topic_2", "TopicButton")["locked"], false);
    const Json openedTile = first.Read("home/Topic_2.json");
    EXPECT_NE(TextOf(FindIn(openedTile, "Name")), "");
    const Json tile = first.Read("home/Topic_1.json");
    EXPECT_EQ(TextOf(FindIn(tile, "Passed")), "1") << "the tile's passed lessons";
    const Json card = first.State("home", "Lesson_0", "LessonButton");
    EXPECT_EQ(card["stars"], stars);
    EXPECT_EQ(first.State("home", "Lesson_1", "LessonButton")["open"], true);
    EXPECT_EQ(first.State("home", "LessonScrollview", "SnapScrollRect")["index"], 1)
        << "opens on the open lesson";

    // The gift pays once.
    const int gift = first.State("gift", "GiftDialog", "GiftDialog").value("rewardRuby", 0);
    EXPECT_GE(gift, 10);
    EXPECT_LE(gift, 29);
    EXPECT_EQ(first.Balance("gift"), START_RUBIES - FIRST_BUYS_PRICE + rubies + gift);
    EXPECT_EQ(first.State("gift", "GiftButton", "DailyGift")["hasGift"], false);
    EXPECT_TRUE(first.State("gift", "Dialogs", "DialogController")["current"].is_null());

    // The gloves, bought with what was earned, and worn.
    EXPECT_EQ(first.Balance("bought"), START_RUBIES - FIRST_BUYS_PRICE + rubies + gift - GLOVES_PRICE);
    EXPECT_EQ(first.State("bought", "Pet", "Pet")["gloves"], 0);
    EXPECT_EQ(first.State("bought", "Gloves_0", "PetItem")["equipped"], true);

    // The restart keeps it all.
    Restart().Save(folder.Path() / "restart.json");
    const AppRun restart = RunApp(data, folder.Path() / "restart.json");
    ASSERT_EQ(restart.status, 0) << restart.err;
    EXPECT_EQ(restart.Text("restart", "CrownText"), "1");
    EXPECT_EQ(restart.Text("restart", "StarText"), std::to_string(stars));
    EXPECT_EQ(restart.Balance("restart"), first.Balance("bought"));
    EXPECT_TRUE(restart.State("restarted", "Dialogs", "DialogController")["current"].is_null())
        << "the teaching screen is offered once";
    EXPECT_EQ(restart.State("restart", "Pet", "Pet")["gloves"], 0);
    EXPECT_EQ(restart.State("restart", "Gloves_0", "PetItem")["equipped"], true);
    if (Today() == dayBefore) {  // past local midnight a new gift is due
        EXPECT_EQ(restart.State("restart", "GiftButton", "DailyGift")["hasGift"], false);
        EXPECT_TRUE(restart.State("restart", "Dialogs", "DialogController")["current"].is_null());
    }
}

// The example that docs/automation.md and the README point at replays on a
// fresh install: home, the lesson list, a digit written and checked, the pause
// dialog and home again.
TEST(DocumentedExampleTest, ReplaysOnAFreshInstall) {
    TemporaryFolder folder;
    for (const char* file : {"automation-example.json", "automation-seven.json"})
        std::filesystem::copy_file(std::filesystem::path(ORVANE_SOURCE_DIR) / "docs" / file,
                                   folder.Path() / file);
    const AppRun run = RunApp(folder.Path() / "data", folder.Path() / "automation-example.json");
    ASSERT_EQ(run.status, 0) << run.err;
    const Json lesson = run.Read("lesson.json");
    ASSERT_TRUE(lesson.is_object());
    EXPECT_EQ(lesson["components"][0]["numWrong"], 1) << "a seven is not 2 + 3";
    for (const char* shot : {"home.png", "lessons.png", "lesson.png", "home-again.png"}) {
        std::error_code error;
        EXPECT_GT(std::filesystem::file_size(run.output / shot, error), 0u) << shot;
    }
}

}  // namespace
}  // namespace Orvane
