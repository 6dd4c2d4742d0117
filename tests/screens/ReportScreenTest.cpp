// The report scene on the headless runtime: what its cards show of a small
// history, the export through the platform's files, and the ways back.
#include "platform/core/LocalDate.h"
#include "platform/services/FileExchange.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/widgets/BarChart.h"
#include "platform/widgets/LineChart.h"
#include "platform/widgets/Text.h"
#include "report/HistoryCsv.h"
#include "report/ReportFigures.h"
#include "screens/ReportController.h"

#include "HomeStage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvane {
namespace {

// Keeps what was saved and answers where it went, or fails when told to.
class RecordingFiles final : public FileExchange {
public:
    std::string savedName, savedBytes;
    bool fail = false;

    // A failing save returns before recording, so savedName and savedBytes keep what the last
    // successful save left there.
    Result<std::string> Save(std::string_view fileName, std::string_view bytes) override {
        if (fail) return Error{"the disk is full"};
        savedName = fileName;
        savedBytes = bytes;
        return "/data/" + savedName;
    }
    std::vector<std::string> Offered(std::string_view) override { return {}; }
    // Answers through the callback before returning, and with an error, so no test has to wait for
    // a pick.
    void Pick(std::string_view, std::string_view, std::function<void(Result<std::string>)> done) override {
        done(Error{"nothing offered"});
    }
};

// Builds one answered question. Each misread pair holds the digit needed and then the digit it was
// read as, so {5, 6} shows on the card as "5 read as 6". The defaults keep questions without
// handwriting trouble short.
PracticeQuestion Asked(const char* operation, std::int64_t a, std::int64_t b, bool right, int rewrites = 0,
                       std::vector<std::pair<int, int>> misreads = {}) {
    return {operation, {a, b}, right, 6.0f, rewrites, std::move(misreads)};
}

// Fixes the record's fields that these tests do not vary, leaving the start time, topic, length
// and questions to the caller.
PracticeRecord Played(const char* localTime, const char* topic, float seconds,
                      std::vector<PracticeQuestion> questions) {
    return {localTime, topic, 0, false, 100, 1, seconds, std::move(questions)};
}

// Holds three lessons on two days, filled in before a scene exists. A test that needs another
// history or no files changes practised or withFiles first and then calls Open.
class ReportScreenTest : public HomeStage {
protected:
    // The expected figures follow from these six questions: both subtractions need borrowing and
    // are wrong, and one question of the six has a rewrite.
    ReportScreenTest() {
        // The home stage's clock is 2026-12-23 09:00 local.
        practised.Append(Played("2026-12-14 17:00:00", "1", 300.0f,
                                {Asked("add", 47, 38, true), Asked("sub", 52, 17, false, 1, {{5, 6}})}));
        practised.Append(
            Played("2026-12-23 08:00:00", "1", 150.0f,
                   {Asked("sub", 63, 28, false), Asked("add", 12, 3, true), Asked("add", 56, 27, true)}));
        practised.Append(Played("2026-12-23 08:30:00", "2", 90.0f, {Asked("mul", 7, 8, false, 0, {{6, 0}})}));
    }

    // Points the stage at this fixture's history and files before Install, then starts the app on
    // the report scene instead of home. The half second of frames lets the scene come up before a
    // test looks at it.
    void Open() {
        history = &practised;
        files = withFiles ? &saved : nullptr;
        Install();
        app = std::make_unique<AppStartup>(runtime.Audio(), runtime.Urls(), SceneIndex::Report);
        runtime.Attach(Stage());
        runtime.RunSeconds(0.5f);
    }
    // The node must exist and carry a T, because the reference is taken from it directly.
    template <class T>
    T& Shown(const char* node) {
        Node* found = Stage().Find(node);
        EXPECT_NE(found, nullptr) << node;
        return *found->GetComponent<T>();
    }
    // With a child given, the search goes on inside the node, which tells apart rows that share
    // child names such as "Title". A missing node fails the test and yields an empty text.
    std::string TextOf(const char* node, const char* child = nullptr) {
        Node* found = Stage().Find(node);
        if (found && child) found = found->Find(child);
        EXPECT_NE(found, nullptr) << node;
        return found ? found->GetComponent<Text>()->text : "";
    }
    int Rows(const char* node) { return static_cast<int>(Stage().Find(node)->ChildCount()); }

    MemoryPracticeHistory practised;
    RecordingFiles saved;
    bool withFiles = true;
};

TEST_F(ReportScreenTest, ShowsTheFiguresOfTheHistory) {
    Open();
    // Comes after Open because it takes no history argument and works on the one installed there.
    // Comparing with it ties the cards to the computed figures.
    const ReportFigures figures = ReportFigures::ForCurrentLearner();
    EXPECT_EQ(Shown<ReportController>("Report").GetNode().name, "Report");
    EXPECT_FALSE(Stage().Find("NoLessons")->ActiveSelf());

    // Today's bar is the two lessons of this morning: 240 s.
    const BarChart& minutes = Shown<BarChart>("MinutesChart");
    ASSERT_EQ(minutes.values.size(), 28u);
    EXPECT_FLOAT_EQ(minutes.values.back(), 4.0f);
    // One value per day with today last at index 27. The 14th is nine days before the 23rd, and
    // its 300 s make 5 minutes.
    EXPECT_FLOAT_EQ(minutes.values[27 - 9], 5.0f);
    EXPECT_EQ(minutes.axes.categories.back(), "23");
    // 300 + 150 + 90 = 540 s over the three lessons.
    EXPECT_EQ(TextOf("MinutesTotal"), "9 minutes in four weeks");

    // The lines are the figures' shares in percent, a gap for a week without the operation.
    const LineChart& right = Shown<LineChart>("RightChart");
    ASSERT_EQ(right.series.size(), 4u);
    for (size_t op = 0; op < 4; ++op)
        for (size_t week = 0; week < 4; ++week) {
            const std::optional<float> share = figures.rightShare[op].weeks[week].Share();
            const float shown = right.series[op].values[week];
            // A week without the operation has no share and the chart holds NaN for it. NaN equals
            // nothing, not even itself, so that case needs isnan rather than a comparison.
            if (share)
                EXPECT_FLOAT_EQ(shown, *share * 100.0f) << op << " " << week;
            else
                EXPECT_TRUE(std::isnan(shown)) << op << " " << week;
        }
    EXPECT_FLOAT_EQ(right.series[0].values[3], 100.0f);  // both additions of this week right
    // This week's only subtraction, 63 - 28, was wrong. The one on the 14th belongs to the week
    // before, which ended on the 16th.
    EXPECT_FLOAT_EQ(right.series[1].values[3], 0.0f);
    EXPECT_EQ(right.series[0].name, "Plus");
    EXPECT_EQ(right.axes.categories.back(), "12/17");  // the last week began six days ago

    EXPECT_EQ(Rows("ClassRows"), static_cast<int>(figures.classes.size()));
    EXPECT_EQ(TextOf("Class_0", "Title"), figures.classes[0].name);
    ASSERT_EQ(Rows("MissedRows"), static_cast<int>(figures.mostMissed.size()));
    // 52 - 17 and 63 - 28 fall into one group, and the card's example is the later of them. The
    // missed multiplication counts only once and so comes after it.
    EXPECT_EQ(TextOf("Missed_0", "Title"), "Minus: 2 and 2 digits");
    EXPECT_EQ(TextOf("Missed_0", "Value"), "2 of 2 wrong");
    EXPECT_EQ(TextOf("Missed_0", "Detail"), "With borrowing. For example 63 - 28");
    // One question of six was rewritten: 1 / 6 = 16.7%, rounded to 17.
    EXPECT_EQ(TextOf("RewriteShare"), "A digit was written again before 17% of the checks.");
    ASSERT_EQ(Rows("MisreadRows"), 2);
    // Both misreads happened once, so their counts do not settle which comes first. The expected
    // title follows the order the figures chose.
    EXPECT_EQ(TextOf("Misread_0", "Title"),
              figures.handwriting.misreads[0].needed == 5 ? "5 read as 6" : "6 read as 0");
    EXPECT_EQ(TextOf("Misread_0", "Value"), "1 time");
}

TEST_F(ReportScreenTest, AnEmptyHistorySaysSoOnEveryCard) {
    // Cleared before Open, so the cards are built from an empty history. The lists then show a row
    // named "none" in place of numbered ones.
    practised.Clear();
    Open();
    EXPECT_TRUE(Stage().Find("NoLessons")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("MinutesTotal"), "0 minutes in four weeks");
    EXPECT_EQ(TextOf("Missed_none", "Title"), "Nothing answered wrong yet.");
    EXPECT_EQ(TextOf("RewriteShare"), "No answer checked yet.");
    EXPECT_EQ(TextOf("Misread_none", "Title"), "Every digit read as written.");
}

TEST_F(ReportScreenTest, ExportSavesTheHistoryAsCsvAndSaysWhere) {
    Open();
    EXPECT_FALSE(Stage().Find("ExportNote")->ActiveSelf());
    Tap("ExportButton");
    EXPECT_EQ(saved.savedName, HistoryCsv::FILE_NAME);
    // Compares with the writer's own output, so this covers what is handed to the files and not
    // the CSV format.
    EXPECT_EQ(saved.savedBytes, HistoryCsv::Write(practised.Read()));
    EXPECT_TRUE(Stage().Find("ExportNote")->ActiveInHierarchy());
    EXPECT_EQ(TextOf("ExportPlace"), std::string("Saved: /data/") + HistoryCsv::FILE_NAME);

    // The second export runs on the same open screen, so the error has to replace the path shown
    // before.
    saved.fail = true;
    Tap("ExportButton");
    EXPECT_EQ(TextOf("ExportPlace"), "Could not save: the disk is full");
}

TEST_F(ReportScreenTest, WithoutFilesExportSaysItCannot) {
    // Open reads this flag, so it must be set first.
    withFiles = false;
    Open();
    Tap("ExportButton");
    EXPECT_EQ(TextOf("ExportPlace"), "This device cannot save files.");
}

TEST_F(ReportScreenTest, TheBackButtonAndTheBackKeyGoHome) {
    Open();
    Tap("BackButton");
    runtime.RunSeconds(1.0f);
    EXPECT_NE(Stage().Find("Home"), nullptr);

    // Brings the report up again in the running app, as the button has already left it.
    Stage().LoadScene(SceneNumber(SceneIndex::Report));
    runtime.RunSeconds(0.5f);
    ASSERT_NE(Stage().Find("Report"), nullptr);
    runtime.Key({KeyEvent::Key::Back, true});
    // The frame between press and release lets the app see the key held down before it comes up.
    runtime.RunFrame();
    runtime.Key({KeyEvent::Key::Back, false});
    runtime.RunSeconds(1.0f);
    EXPECT_NE(Stage().Find("Home"), nullptr);
    EXPECT_EQ(Stage().Find("Report"), nullptr);
}

}  // namespace
}  // namespace Orvane
