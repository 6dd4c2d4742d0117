// Whole lessons played by real handwriting through the automation runner on the
// headless runtime, as a script written from docs/automation.md would: every
// answer digit is a recorded digit of the shared training data, replayed as a
// finger at 60 samples per second into its answer box, then Check; the score,
// stars and rubies are read from the dumps of the scene and its result dialog.
#include "app/AppStartup.h"
#include "automation/AutomationRunner.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "layouts/QuestionLayout.h"
#include "layouts/WriteBox.h"
#include "lesson/GameController.h"
#include "lesson/QuestionRecord.h"
#include "platform/core/LocalDate.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/OwnPatterns.h"
#include "report/HistoryCsv.h"
#include "report/ReportFigures.h"
#include "rewards/CurrencyController.h"
#include "rewards/MyAchievements.h"
#include "tests/app/RecordedDigits.h"
#include "tests/app/RunStep.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::json;
using Question = GameController::Question;

// Stroke "files" are names "digit/sample" of the recordings, as a screen delivers them.
Result<AutomationRunner::Strokes> RecordedDigit(const std::filesystem::path& name) {
    const std::string text = name.string();
    AutomationRunner::Strokes strokes;
    for (const TimedStroke& stroke : RecordedDigits::OnScreen(text[0] - '0', std::stoul(text.substr(2)))) {
        auto& out = strokes.emplace_back();
        for (const TimedPoint& point : stroke) out.push_back({point.position, point.t});
    }
    return strokes;
}

std::array<std::uint8_t, 13> CipherSalt() {
    auto settings = CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
    EXPECT_TRUE(settings.Ok());
    return settings.ValueOr({}).cipherSalt;
}

const Json& ComponentOf(const Json& node, std::string_view type) {
    static const Json none = Json::object();
    for (const Json& component : node["components"])
        if (component["type"] == type) return component;
    return none;
}

class LessonHandwritingTest : public ::testing::Test {
protected:
    // A tablet held sideways, whose screen has two pixels to the point.
    static constexpr Vector2 TABLET{1280.0f, 800.0f};

    explicit LessonHandwritingTest(Vector2 size = TABLET, float pixelRatio = 2.0f)
        : runtime({.size = size, .pixelRatio = pixelRatio, .resourceRoot = ORVANE_RESOURCE_DIR}) {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        runtime.FrameClock().Set(1'798'016'400.0);
        MyAchievements::instance().LoadFile("tasks");
        MyAchievements::instance().UpdateData();
    }
    void SetUp() override { SKIP_WITHOUT_REAL_DIGITS(); }

    void StartLesson(const std::string& topic, int lesson) {
        lessonPlayed = lesson;
        for (auto* played : {&secondsUsed, &secondsCounted}) played->clear();
        asked.clear();
        answeredRight.clear();
        rewrites.clear();
        Utils::SetCurrentTopic(topic);
        Utils::SetCurrentLessonInTopic(topic, lesson);
        app.emplace(runtime.Audio(), runtime.Urls(), SceneIndex::Lesson);
        runtime.Attach(app->GetStage());
        runtime.RunFrame();
        runner.emplace(runtime, app->GetStage(), AutomationRunner::Options{".", RecordedDigit, &console});
        drawingStarted = runtime.Seconds() + GameController::START_DELAY;
    }

    void Step(const Json& step) { RunStep(*runner, step); }
    Json Dump(const std::string& node) {
        console.str("");
        Step({{"do", "dump"}, {"node", node}, {"children", false}});
        return Json::parse(console.str());
    }
    Json Lesson() { return ComponentOf(Dump("Lesson"), "GameController"); }
    void Wait(float seconds) { Step({{"do", "wait"}, {"seconds", seconds}}); }

    // Answer boxes are "Answer_<column>" (units column 0); a division's are
    // "Quotient_<column>" and "Remainder_<column>".
    static std::string BoxName(const std::string& row, int column) {
        return row + "_" + std::to_string(column);
    }
    std::string AnswerRow() { return app->GetStage().Find("Quotient_0") ? "Quotient" : "Answer"; }
    WriteBox& Box(const std::string& row, int column) {
        Node* node = app->GetStage().Find(BoxName(row, column));
        EXPECT_NE(node, nullptr) << BoxName(row, column);
        return *node->GetComponent<WriteBox>();
    }

    // Writes the digit with recordings until the box reads it, as a child
    // would write again over a misread digit once its lines have gone.
    void WriteDigit(const std::string& row, int column, int digit) {
        for (size_t sample = 0; sample < RecordedDigits::Samples()[digit].size(); ++sample) {
            Step({{"do", "stroke"},
                  {"file", std::to_string(digit) + "/" + std::to_string(sample)},
                  {"node", BoxName(row, column)}});
            if (!Box(row, column).IsEmpty() && Box(row, column).recognizeNumber == digit) return;
            ++misreads;
            Wait(NumberBox::CLEAR_DELAY + 0.1f);  // the next stroke starts a new digit
        }
        FAIL() << "no recording of " << digit << " was read right";
    }
    // The number's digits, units first, one box each; the boxes past them stay empty.
    void WriteNumber(const std::string& row, int value) {
        int column = 0;
        do {
            WriteDigit(row, column++, value % 10);
            value /= 10;
        } while (value > 0);
    }
    // The answer, and a division's remainder unless it is 0 (empty boxes count 0).
    void WriteAnswer(int answer, int remainder) {
        WriteNumber(AnswerRow(), answer);
        if (remainder != 0) WriteNumber("Remainder", remainder);
    }
    // Check, and the seconds the countdown ran on the question: those the
    // lesson counted, which are those the wall clock ran to within a few frames.
    void Check() {
        Step({{"do", "tap"}, {"node", "CheckButton"}});
        const double counted = Lesson()["pastTime"];
        EXPECT_NEAR(counted, runtime.Seconds() - drawingStarted, 3.0 * HeadlessRuntime::FRAME_SECONDS);
        secondsUsed.push_back(counted);
        secondsCounted.push_back(counted);
        // A right answer's next question comes 1.5 s later; its countdown 0.1 s after that.
        drawingStarted = runtime.Seconds() + GameController::NEXT_DELAY + GameController::START_DELAY;
    }

    MemoryPreferencesStore store;
    MemoryPracticeHistory history;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    SeededRandomSource random{5};
    OpenSslStringCipher cipher{CipherSalt()};
    HeadlessRuntime runtime;
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &runtime.FrameClock(),
                             .random = &random,
                             .cipher = &cipher,
                             .history = &history}};
    std::optional<AppStartup> app;
    std::optional<AutomationRunner> runner;
    std::ostringstream console;
    std::vector<double> secondsUsed;
    std::vector<double> secondsCounted;  // by the countdown, the wrong answers' too
    double drawingStarted = 0.0;
    int misreads = 0;
    int lessonPlayed = 0;

    // Plays the lesson on screen by hand, every answer right except the one at
    // `wrongAt` (-1: none), whose units digit is written one off on purpose.
    void PlayLesson(int wrongAt) {
        Wait(0.2f);
        const int count = Lesson()["questionCount"];
        for (int i = 0; i < count; ++i) {
            const Json question = Lesson()["question"];
            asked.push_back(GameController::MakeQuestion(
                question["A"], question["B"],
                GameController::ParseOperation(question["operation"].get<std::string>())));
            const int answer = question["answer"];
            if (onEachQuestion) onEachQuestion();
            const int misreadBefore = misreads;
            answeredRight.push_back(i != wrongAt);
            if (i != wrongAt) {
                WriteAnswer(answer, question["remainder"]);
                rewrites.push_back(misreads - misreadBefore);  // each misread digit was written again
                Check();
                for (int rest = answer;; rest /= 10) {
                    EXPECT_TRUE(Learned(rest % 10)) << "a right answer teaches its digit " << rest % 10;
                    if (rest < 10) break;
                }
                EXPECT_EQ(Lesson()["buttonState"], GameController::CheckDisabled) << "question " << i;
                Wait(GameController::NEXT_DELAY + 0.05f);
                continue;
            }
            const int units = answer % 10;
            const std::optional<std::string> learnedBefore = store.GetString(OwnPatterns::LEARNED_KEY);
            WriteAnswer(answer - units + (units + 1) % 10, question["remainder"]);
            rewrites.push_back(misreads - misreadBefore);
            Check();
            EXPECT_EQ(store.GetString(OwnPatterns::LEARNED_KEY), learnedBefore)
                << "a wrong answer teaches nothing";
            secondsUsed.back() = -1.0;  // earns nothing
            const Json box = ComponentOf(Dump(BoxName(AnswerRow(), 0)), "WriteBox");
            EXPECT_EQ(box["answerText"], std::to_string(units)) << "the correct digit beside the child's";
            EXPECT_EQ(box["wrong"], true);
            EXPECT_EQ(Lesson()["buttonState"],
                      i + 1 < count ? GameController::Continue : GameController::Finish);
            Step({{"do", "tap"}, {"node", "CheckButton"}});
            drawingStarted = runtime.Seconds() + GameController::START_DELAY;
            Wait(0.2f);
        }
        Wait(GameController::END_DELAY + 2.0f);
    }
    // Whether the store holds a learned pattern of `digit`.
    bool Learned(int digit) const {
        const std::optional<std::string> text = store.GetString(OwnPatterns::LEARNED_KEY);
        if (!text) return false;
        for (const NumberData& pattern : OwnPatterns::Parse(*text))
            if (pattern.number == digit) return true;
        return false;
    }
    // The score the lesson should end with, from the seconds each right answer took.
    int ExpectedScore() const {
        int score = 0;
        for (size_t i = 0; i < asked.size(); ++i)
            if (secondsUsed[i] >= 0.0)
                score += GameController::RightAnswerScore(GameController::CalculateTotalTime(asked[i]),
                                                          secondsUsed[i]);
        return score;
    }
    int ExpectedStars(int score) const {
        const auto thresholds =
            GameController::StarScores(static_cast<int>(asked.size()), GameController::MaxScore(asked));
        int stars = 0;
        while (stars < 3 && score >= thresholds[stars]) ++stars;
        return stars;
    }
    // What the result dialog shows, and what the lesson stored.
    void ExpectResult(const std::string& topic, int balanceBefore) {
        const int score = ExpectedScore();
        const int stars = ExpectedStars(score);
        const Json result = ComponentOf(Dump("EndGameDialog"), "EndGameDialog");
        EXPECT_EQ(result["score"], std::to_string(score));
        EXPECT_EQ(result["numStar"], stars);
        EXPECT_GE(stars, 1) << "a lesson answered by hand passes";
        EXPECT_EQ(result["rubies"], CurrencyController::GetBalance() - balanceBefore);
        EXPECT_EQ(result["next"], "NEXT");
        EXPECT_EQ(Utils::GetNumStar(topic, 0), stars);
        EXPECT_EQ(Utils::GetUnlockedLessonInTopic(topic), 1);
        EXPECT_EQ(Utils::GetTotalScore(), score);
        RecordProperty("score", score);
        RecordProperty("misreads", misreads);
        ExpectRecord(topic, score, stars);
    }
    // The practice history's last row is the lesson as it was played.
    void ExpectRecord(const std::string& topic, int score, int stars) {
        ASSERT_FALSE(history.Read().empty());
        const PracticeRecord record = history.Read().back();
        // At the result, a little before now.
        const double now = runtime.FrameClock().LocalSecondsSince1970();
        EXPECT_LE(record.localTime, LocalDate::DateTimeText(now));
        EXPECT_GE(record.localTime, LocalDate::DateTimeText(now - GameController::END_DELAY - 2.5));
        EXPECT_EQ(record.topic, topic);
        EXPECT_EQ(record.lesson, lessonPlayed);
        EXPECT_FALSE(record.practice);
        EXPECT_EQ(record.score, score);
        EXPECT_EQ(record.stars, stars);
        ASSERT_EQ(record.questions.size(), asked.size());
        double questionSeconds = 0.0;
        for (std::size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE("question " + std::to_string(i));
            const PracticeQuestion& question = record.questions[i];
            EXPECT_EQ(question.operation, QuestionRecord::OperationName(asked[i].operation));
            EXPECT_EQ(question.operands, (std::vector<std::int64_t>{asked[i].A, asked[i].B}));
            EXPECT_EQ(question.right, answeredRight[i]);
            EXPECT_NEAR(question.seconds, secondsCounted[i] + GameController::START_DELAY, 1e-3);
            EXPECT_EQ(question.rewrites, rewrites[i]);
            const int units = asked[i].answer % 10;
            using Misreads = std::vector<std::pair<int, int>>;
            const Misreads expected = answeredRight[i] ? Misreads{} : Misreads{{units, (units + 1) % 10}};
            EXPECT_EQ(question.misreads, expected);
            questionSeconds += question.seconds;
        }
        EXPECT_GT(record.seconds, questionSeconds) << "the lesson's time has its pauses between questions";
    }

    std::vector<Question> asked;
    std::vector<bool> answeredRight;
    std::vector<int> rewrites;             // digits written again, per question
    std::function<void()> onEachQuestion;  // before each question is answered
};

TEST_F(LessonHandwritingTest, TopicOneLessonZeroAnsweredRightByHand) {
    StartLesson("1", 0);
    const int balance = CurrencyController::GetBalance();
    PlayLesson(-1);
    ExpectResult("1", balance);
}

TEST_F(LessonHandwritingTest, AWrongAnswerByHandShowsTheCorrectDigitAndTheLessonGoesOn) {
    StartLesson("1", 0);
    const int balance = CurrencyController::GetBalance();
    PlayLesson(2);
    ExpectResult("1", balance);
}

// Each lesson played is one row of the history, in the order played; the
// rows before stay as they were.
TEST_F(LessonHandwritingTest, EveryLessonPlayedIsOneRowOfTheHistory) {
    const struct {
        const char* topic;
        int lesson;
        int wrongAt;
    } played[] = {{"1", 0, 2}, {"1", 1, -1}, {"9", 0, 0}};
    std::vector<PracticeRecord> rows;
    for (const auto& lesson : played) {
        SCOPED_TRACE(std::string(lesson.topic) + " " + std::to_string(lesson.lesson));
        StartLesson(lesson.topic, lesson.lesson);
        PlayLesson(lesson.wrongAt);
        const int score = ExpectedScore();
        ExpectRecord(lesson.topic, score, ExpectedStars(score));
        rows.push_back(history.Read().back());
        EXPECT_EQ(history.Read(), rows);
    }

    // The report counts what was played: all on today, additions and subtractions this week.
    const ReportFigures figures = ReportFigures::ForCurrentLearner();
    EXPECT_EQ(figures.lessons, 3);
    float seconds = 0.0f;
    int rewritten = 0;
    std::array<ReportFigures::Week, 2> weeks{};  // add, sub
    for (const PracticeRecord& row : rows) {
        seconds += row.seconds;
        for (const PracticeQuestion& question : row.questions) {
            rewritten += question.rewrites > 0;
            ReportFigures::Week& week = weeks[question.operation == "add" ? 0 : 1];
            ++week.asked;
            week.right += question.right;
        }
    }
    EXPECT_FLOAT_EQ(figures.minutesPerDay.back().minutes, seconds / 60.0f);
    EXPECT_EQ(figures.minutesPerDay.back().date, rows.back().localTime.substr(0, 10));
    EXPECT_EQ(figures.rightShare[0].weeks.back(), weeks[0]);
    EXPECT_EQ(figures.rightShare[1].weeks.back(), weeks[1]);
    EXPECT_EQ(figures.handwriting.checks, weeks[0].asked + weeks[1].asked);
    EXPECT_EQ(figures.handwriting.checksWithRewrite, rewritten);
    EXPECT_EQ(figures.mostMissed.size(), 2u) << "the two lessons' wrong answers are of two kinds";
    EXPECT_EQ(figures.classes[0].stars, Utils::GetNumStar("1", 0) + Utils::GetNumStar("1", 1));
    // The CSV: a header and one row per question, each with its lesson's time in front.
    std::istringstream csv(HistoryCsv::Write(history.Read()).substr(3));  // after the byte order mark
    std::vector<std::string> lines;
    for (std::string csvLine; std::getline(csv, csvLine);) lines.push_back(csvLine);
    ASSERT_EQ(lines.size(), 1u + weeks[0].asked + weeks[1].asked);
    EXPECT_EQ(lines[1].rfind(rows[0].localTime + ",1,0,0,", 0), 0u) << lines[1];
    EXPECT_EQ(lines.back().rfind(rows[2].localTime + ",9,0,0,", 0), 0u) << lines.back();
}

// A stray digit in the leading box is taken back with the eraser, by a tap
// as a script or a finger gives it; the lesson then goes on as ever.
TEST_F(LessonHandwritingTest, TheEraserTakesAStrayDigitBackByTap) {
    StartLesson("1", 0);
    const int balance = CurrencyController::GetBalance();
    Wait(0.2f);
    WriteDigit("Answer", 1, 7);
    EXPECT_EQ(ComponentOf(Dump("QuestionLayout"), "QuestionLayout")["answer"], 70);
    Wait(NumberBox::CLEAR_DELAY + 0.1f);
    Step({{"do", "tap"}, {"node", "EraseButton"}});
    EXPECT_TRUE(Box("Answer", 1).IsEmpty());
    // Only the units box is asked for, so the mark stays on it.
    EXPECT_EQ(ComponentOf(Dump("QuestionLayout"), "QuestionLayout")["marked"], "Answer_0");
    PlayLesson(-1);
    if (asked[0].answer >= 10) ++rewrites[0];  // its tens box held the stray digit
    ExpectResult("1", balance);
}

// A lesson of each operation in its written form, played by hand on a phone
// (upright and sideways), a tablet, a desktop window and a 320-px window; each
// question starts with its first box to write in view, and on the tablet and in
// the desktop window every question fits its card, so no box needs scrolling to.
struct WholeLesson {
    const char* name;
    const char* topic;
    int layout;  // the written form its first question takes
};
struct LessonScreen {
    const char* name;
    Vector2 size;
    float pixelRatio;
    bool fits;
};
class WholeLessonByHandTest : public LessonHandwritingTest,
                              public ::testing::WithParamInterface<std::tuple<LessonScreen, WholeLesson>> {
protected:
    WholeLessonByHandTest()
        : LessonHandwritingTest(std::get<0>(GetParam()).size, std::get<0>(GetParam()).pixelRatio) {}
};

TEST_P(WholeLessonByHandTest, PlayedByHandToTheResult) {
    const auto& [screen, lesson] = GetParam();
    StartLesson(lesson.topic, 0);
    EXPECT_EQ(ComponentOf(Dump("QuestionLayout"), "QuestionLayout")["currType"], lesson.layout);
    onEachQuestion = [this, fits = screen.fits] {
        const Node& content = *app->GetStage().Find("QuestionLayout");
        const Node& area = *content.Parent();
        // Every question starts with its first box to write wholly in the card, scrolled or not.
        const Node* first = content.GetComponent<QuestionLayout>()->MarkedBox();
        ASSERT_NE(first, nullptr);
        const Rect card = area.LocalRect();
        const Rect box = first->LocalRect();
        for (Vector2 corner : {box.Min(), box.Max()}) {
            const Vector2 at = area.WorldToLocal(first->LocalToWorld(corner));
            EXPECT_TRUE(at.x >= card.x - 0.01f && at.x <= card.x + card.width + 0.01f &&
                        at.y >= card.y - 0.01f && at.y <= card.y + card.height + 0.01f)
                << first->name << " in the card";
        }
        if (fits) {
            EXPECT_LE(content.Size().x, area.Size().x + 0.5f) << "the question fits across";
            EXPECT_LE(content.Size().y, area.Size().y + 0.5f) << "the question fits down";
        }
    };
    const int balance = CurrencyController::GetBalance();
    PlayLesson(-1);
    ExpectResult(lesson.topic, balance);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, WholeLessonByHandTest,
    ::testing::Combine(::testing::Values(LessonScreen{"Phone", {390.0f, 844.0f}, 3.0f, false},
                                         LessonScreen{"Tablet", {1280.0f, 800.0f}, 2.0f, true},
                                         LessonScreen{"Window", {1280.0f, 800.0f}, 1.0f, true},
                                         LessonScreen{"PhoneSideways", {844.0f, 390.0f}, 3.0f, false},
                                         LessonScreen{"NarrowWindow", {320.0f, 568.0f}, 2.0f, false}),
                       ::testing::Values(WholeLesson{"Addition", "1", 0}, WholeLesson{"Subtraction", "9", 0},
                                         WholeLesson{"LongMultiplication", "23", 1},
                                         WholeLesson{"LongDivision", "31", 2})),
    [](const auto& combination) {
        return std::string(std::get<0>(combination.param).name) + "_" + std::get<1>(combination.param).name;
    });

// Topic 27 lesson 0: ten divisions with remainders, in the stored written form.
class LongDivisionByHandTest : public LessonHandwritingTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongDivisionByHandTest, ALessonOfDivisionsWithRemaindersByHand) {
    const int style = GetParam();
    Utils::SetDivisonType(style);
    StartLesson("27", 0);
    const Json layout = ComponentOf(Dump("QuestionLayout"), "QuestionLayout");
    EXPECT_EQ(layout["currType"], style == 0 ? 2 : 3);
    const int balance = CurrencyController::GetBalance();
    PlayLesson(-1);
    ExpectResult("27", balance);
}

INSTANTIATE_TEST_SUITE_P(Styles, LongDivisionByHandTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& style) {
                             return style.param == 0 ? "LongDivision" : "BracketDivision";
                         });

}  // namespace
}  // namespace Orvane
