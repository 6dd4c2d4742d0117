// The practice history's costs: the report's figures built from 5,000
// lessons kept in a learner's SQLite file (reading the rows included, and the
// counting alone), and appending one lesson with the result's transaction,
// in the SQLite table and as keys of a store at the 5,000-lesson cap.
#include "platform/core/LocalDate.h"
#include "platform/core/ManualWallClock.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/StoredPracticeHistory.h"
#include "report/ReportFigures.h"
#include "report/sample/SampleHistory.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace Orvane;

// Times the report's figures with a learner's rows read back from SQLite, the figures built from
// records already in memory, and one lesson's append into each of two kinds of history. Learner
// fills a database file and installs it as the current services for the SQLite cases, while the
// stored case fills its history by hand. Both append benchmarks go through AppendInTransaction, so
// the same writes are compared. Data is generated and stored before the timed loops begin.
constexpr int LESSONS = 5000;
// Sets the span of the history: 5000 / 5 gives 1000 days, the last of them LAST_DAY.
constexpr int PER_DAY = 5;
const std::int64_t LAST_DAY = *LocalDate::DayOf(std::string_view("2027-01-28"));

// Over the packaged course.
std::vector<PracticeRecord> FiveThousandLessons() {
    FileResourceReader resources(ORVANE_RESOURCE_DIR);
    // The course has to be installed while Make runs. This scope ends on return, before Learner
    // installs its own services.
    const ScopedServices course({.resources = &resources});
    return SampleHistory::Make(
        {.days = LESSONS / PER_DAY, .lastDay = LAST_DAY, .seed = 7, .lessonsPerDay = PER_DAY});
}

// A learner's SQLite file holding `lessons` and the stars they earned, installed with the course.
class Learner {
public:
    // The path holds only the process id, so two Learners alive at once in one process would share
    // a file. One after another works, as the destructor removes it.
    explicit Learner(const std::vector<PracticeRecord>& lessons)
        : file_(std::filesystem::temp_directory_path() /
                ("orvane-bench-history-" + std::to_string(getpid()) + ".db")),
          store_(std::move(SqlitePreferencesStore::Open(file_)).Value()) {
        history_.emplace(*store_);
        services_.emplace(Services::Set{
            .preferences = store_.get(), .resources = &resources_, .clock = &clock_, .history = &*history_});
        // Takes no store argument and writes through the current services, so they have to be
        // installed first.
        SampleHistory::Store(lessons);
        // Stops the whole run rather than time a history with fewer or more rows than intended.
        if (history_->Count() != lessons.size()) std::abort();
    }
    // Takes things down in reverse order of use: the services point at the history, and the
    // history was built on the store. The store is closed before the files go, including SQLite's
    // side files, "-wal" and "-shm".
    ~Learner() {
        services_.reset();
        history_.reset();
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix);
    }
    SqlitePreferencesStore& Store() { return *store_; }
    PracticeHistory& History() { return *history_; }

private:
    std::filesystem::path file_;
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
    // 20:00 on the last lesson's day, as seconds: the day number times 86400, plus 72000.
    ManualWallClock clock_{static_cast<double>(LAST_DAY) * 86400.0 + 20 * 3600.0};
    std::unique_ptr<SqlitePreferencesStore> store_;
    std::optional<SqlitePracticeHistory> history_;
    std::optional<ScopedServices> services_;
};

void BM_ReportOfCurrentLearner(benchmark::State& state) {
    Learner learner(FiveThousandLessons());
    for (auto _ : state) benchmark::DoNotOptimize(ReportFigures::ForCurrentLearner());
    state.counters["lessons"] = static_cast<double>(learner.History().Count());
}
BENCHMARK(BM_ReportOfCurrentLearner)->Unit(benchmark::kMillisecond);

void BM_ReportFiguresBuild(benchmark::State& state) {
    const std::vector<PracticeRecord> lessons = FiveThousandLessons();
    for (auto _ : state) benchmark::DoNotOptimize(ReportFigures::Build(lessons, {}, LAST_DAY));
}
BENCHMARK(BM_ReportFiguresBuild)->Unit(benchmark::kMillisecond);

// The result dialog's transaction: a few progress keys and the lesson's row.
void AppendInTransaction(PreferencesStore& store, PracticeHistory& history, const PracticeRecord& lesson,
                         int i) {
    store.BeginTransaction();
    // The keys cycle through six lessons and the values through 1 to 3: i = 7 writes 2 under
    // lesson1.
    store.SetInt("numstar_topic1_lesson" + std::to_string(i % 6), 1 + i % 3);
    store.SetInt("total_score", i);
    history.Append(lesson);
    store.CommitTransaction();
}

void BM_AppendLessonSqlite(benchmark::State& state) {
    const std::vector<PracticeRecord> lessons = FiveThousandLessons();
    Learner learner(lessons);
    int i = 0;
    for (auto _ : state) {
        // The index wraps after LESSONS appends, so the generated vector must hold at least that
        // many records.
        AppendInTransaction(learner.Store(), learner.History(), lessons[i % LESSONS], i);
        ++i;
    }
}
BENCHMARK(BM_AppendLessonSqlite)->Unit(benchmark::kMicrosecond);

void BM_AppendLessonStoredAtCap(benchmark::State& state) {
    const std::vector<PracticeRecord> lessons = FiveThousandLessons();
    MemoryPreferencesStore store;
    StoredPracticeHistory history(store);
    // Filled before timing, so the first timed append already meets a full history.
    for (const PracticeRecord& lesson : lessons) history.Append(lesson);
    int i = 0;
    for (auto _ : state) {
        AppendInTransaction(store, history, lessons[i % LESSONS], i);
        ++i;
    }
    state.counters["kept"] = static_cast<double>(history.Count());
}
BENCHMARK(BM_AppendLessonStoredAtCap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
