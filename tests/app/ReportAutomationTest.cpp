// The report against the lessons played, through the automation runner of the
// built program: a first run plays lesson 0 of topic 1 with real handwriting
// (two answers written wrong on purpose, one digit written again before its
// check), a second run on the same data folder opens the report (--report)
// and dumps its cards, which must show what the first run's boxes read, and
// exports the CSV, which must hold a row of the same for every question.
#include "lesson/GameController.h"
#include "lesson/LessonLoader.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/StrokeFile.h"
#include "tests/app/AppRun.h"
#include "tests/app/RecordedDigits.h"
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Questions answered wrong on purpose, and the one whose digit is written twice.
const std::set<size_t> WRONG{1, 4};
constexpr size_t REWRITTEN = 2;

class ReportAutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_REAL_DIGITS();
        ASSERT_TRUE(std::filesystem::exists(APP)) << APP << " is not built";
        questions = LessonLoader::Load("1", 0);
        ASSERT_FALSE(questions.empty());
    }

    static std::string StrokeFileName(int digit) { return "digit" + std::to_string(digit) + ".json"; }
    void SaveStrokes() const {
        for (int digit = 0; digit < 10; ++digit) {
            std::string error;
            ASSERT_TRUE(StrokeFile::Save(folder.Path() / StrokeFileName(digit),
                                         RecordedDigits::OnScreen(digit, 0), error))
                << error;
        }
    }

    // The lesson as it starts (--lesson 1:0), each question dumped, answered and checked.
    Script Play() const {
        Script script;
        script.Wait(0.5 + GameController::START_DELAY + 0.1);
        for (size_t i = 0; i < questions.size(); ++i) {
            const std::string dumps = "q" + std::to_string(i);
            const int answer = questions[i].answer;
            script.Dump(dumps, "Lesson");
            if (i == REWRITTEN)
                script.Stroke(StrokeFileName((answer + 2) % 10), "Answer_0")
                    .Wait(0.8)
                    .Dump(dumps + "first", "Answer_0");
            const int written = WRONG.count(i) ? (answer + 1) % 10 : answer;
            script.Stroke(StrokeFileName(written), "Answer_0").Wait(0.1).Dump(dumps, "Answer_0");
            script.Tap("CheckButton");
            // A right answer moves on by itself; "Continue" after a wrong one, whatever the box read.
            script.Wait(0.3)
                .Tap("CheckButton")
                .Wait(GameController::NEXT_DELAY + GameController::START_DELAY + 0.1);
        }
        return script.Wait(GameController::END_DELAY + 2.0).Dump("result", "EndGameDialog");
    }

    static Script Report() {
        Script script;
        script.Wait(0.5).Dumps("report", {"Report", "NoLessons", "MinutesChart", "MinutesTotal", "RightChart",
                                          "ClassRows", "MissedRows", "RewriteShare", "MisreadRows"});
        return script.Tap("ExportButton").Wait(0.2).Dump("report", "ExportPlace");
    }

    // What the first run's box read at the check of question i.
    static int Read(const AppRun& run, size_t i) {
        return run.State("q" + std::to_string(i), "Answer_0", "WriteBox").value("recognizeNumber", -1);
    }

    TemporaryFolder folder;
    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.resources = &resources}};
    std::vector<GameController::Question> questions;
};

TEST_F(ReportAutomationTest, TheReportShowsTheLessonPlayedByHand) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    SaveStrokes();
    Play().Save(folder.Path() / "play.json");
    const AppRun played = RunApp(data, folder.Path() / "play.json", {"--lesson", "1:0"});
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_TRUE(played.State("result", "EndGameDialog", "EndGameDialog").is_object());

    // What was checked: right where the box read the answer, else a digit read otherwise.
    int right = 0;
    std::map<std::string, int> misreads;  // "5 read as 6" -> times
    for (size_t i = 0; i < questions.size(); ++i) {
        const int answer = questions[i].answer;
        EXPECT_EQ(played.State("q" + std::to_string(i), "Lesson", "GameController")["question"]["answer"],
                  answer);
        const int read = Read(played, i);
        if (read == answer) ++right;
        if (read >= 0 && read != answer)
            ++misreads[std::to_string(answer) + " read as " + std::to_string(read)];
    }
    const int wrong = static_cast<int>(questions.size()) - right;
    ASSERT_GE(wrong, 1) << "the answers written wrong were read as written";
    const bool rewritten =
        played.State("q" + std::to_string(REWRITTEN) + "first", "Answer_0", "WriteBox").value("text", "") !=
        "";

    RecordProperty("wrong", wrong);
    RecordProperty("rewritten", rewritten ? 1 : 0);
    RecordProperty("misreads", static_cast<int>(misreads.size()));
    Report().Save(folder.Path() / "report.json");
    const AppRun report = RunApp(data, folder.Path() / "report.json", {"--report"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.State("report", "Report", "ReportController")["lessons"], 1);
    EXPECT_FALSE(report.Read("report/NoLessons.json")["active"].get<bool>());

    // Today's bar holds the whole lesson, a few seconds a question; no other day has any.
    const Json bars = report.State("report", "MinutesChart", "BarChart");
    ASSERT_EQ(bars["values"].size(), 28u);
    const float today = bars["values"].back().get<float>();
    EXPECT_GT(today, 0.0f);
    EXPECT_LT(today, 3.0f);
    for (size_t day = 0; day + 1 < 28; ++day) EXPECT_EQ(bars["values"][day].get<float>(), 0.0f) << day;
    const long minutes = std::lround(today);
    EXPECT_EQ(report.Text("report", "MinutesTotal"),
              minutes == 0
                  ? "Less than a minute in four weeks"
                  : std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes") + " in four weeks");

    // This week's share of right additions; no other operation, no other week.
    const Json lines = report.State("report", "RightChart", "LineChart");
    ASSERT_EQ(lines["series"].size(), 4u);
    EXPECT_EQ(lines["series"][0]["name"], "Plus");
    EXPECT_NEAR(lines["series"][0]["values"][3].get<float>(), 100.0f * right / questions.size(), 0.01f);
    for (size_t op = 0; op < 4; ++op) {
        for (size_t week = 0; week < 4; ++week) {
            if (op == 0 && week == 3) continue;
            EXPECT_TRUE(lines["series"][op]["values"][week].is_null()) << op << week;
        }
    }

    // One kind of question, every one an addition of two one-digit numbers without carrying.
    const Json missed = report.Read("report/MissedRows.json");
    ASSERT_EQ(missed["children"].size(), 1u);
    EXPECT_EQ(TextOf(FindIn(missed, "Title")), "Plus: 1 and 1 digits");
    EXPECT_EQ(TextOf(FindIn(missed, "Value")),
              std::to_string(wrong) + " of " + std::to_string(questions.size()) + " wrong");
    size_t latestWrong = 0;
    for (size_t i = 0; i < questions.size(); ++i)
        if (Read(played, i) != questions[i].answer) latestWrong = i;
    EXPECT_EQ(TextOf(FindIn(missed, "Detail")), "Without carrying. For example " +
                                                    std::to_string(questions[latestWrong].A) + " + " +
                                                    std::to_string(questions[latestWrong].B));

    const int rewrites = rewritten ? 1 : 0;
    EXPECT_EQ(report.Text("report", "RewriteShare"),
              "A digit was written again before " +
                  std::to_string(static_cast<int>(std::lround(100.0 * rewrites / questions.size()))) +
                  "% of the checks.");
    const Json misread = report.Read("report/MisreadRows.json");
    std::map<std::string, int> shown;
    for (const Json& row : misread["children"]) {
        const std::string value = TextOf(FindIn(row, "Value"));
        shown[TextOf(FindIn(row, "Title"))] = std::stoi(value);
    }
    EXPECT_EQ(shown, misreads);

    // "Export" saved the history beside the store: a row a question, as the boxes read them.
    const std::string saved = report.Text("report", "ExportPlace");
    const std::string SAVED = "Saved: ";
    ASSERT_EQ(saved.rfind(SAVED, 0), 0u) << saved;
    const std::filesystem::path csv = saved.substr(SAVED.size());
    EXPECT_EQ(csv.parent_path(), data);
    std::ifstream in(csv, std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // No field of this lesson is quoted: the commas split them all, an empty last one too.
        std::vector<std::string>& fields = rows.emplace_back(1);
        for (const char c : line) {
            if (c == ',')
                fields.emplace_back();
            else
                fields.back().push_back(c);
        }
    }
    ASSERT_EQ(rows.size(), 1 + questions.size());
    const std::vector<std::string>& header = rows[0];
    auto column = [&](const char* name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    for (size_t i = 0; i < questions.size(); ++i) {
        const std::vector<std::string>& row = rows[1 + i];
        ASSERT_EQ(row.size(), header.size()) << i;
        EXPECT_EQ(row[column("a")], std::to_string(questions[i].A)) << i;
        EXPECT_EQ(row[column("b")], std::to_string(questions[i].B)) << i;
        const int read = Read(played, i);
        EXPECT_EQ(row[column("right")], read == questions[i].answer ? "1" : "0") << i;
        EXPECT_EQ(row[column("misread_digits")],
                  read == questions[i].answer
                      ? ""
                      : std::to_string(questions[i].answer) + ">" + std::to_string(read))
            << i;
        EXPECT_NEAR(std::stof(row[column("lesson_seconds")]) / 60.0f, today, 0.01f) << i;
    }

    // The class of topic 1 has the lesson's stars.
    const int stars = played.State("result", "EndGameDialog", "EndGameDialog").value("numStar", -1);
    const Json classes = report.Read("report/ClassRows.json");
    EXPECT_EQ(TextOf(FindIn(classes, "Value")), std::to_string(stars) + (stars == 1 ? " star" : " stars"));
}

}  // namespace
}  // namespace Orvane
