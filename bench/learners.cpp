// Opening the roster at start and switching learners, natively: a data folder
// with the device's store and two learners, each a database file with a year
// of daily use (stars on every lesson, the achievement records, own and
// learned patterns) and 5,000 lessons of history.
#include "learners/Learners.h"
#include "app/AppStartup.h"
#include "course/Utils.h"
#include "platform/core/Log.h"
#include "platform/desktop/SqliteLearnerStores.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace Orvane;

// Builds a device folder with two filled learners, then times starting the roster on it and
// switching between the two. TwoLearners does the filling through the same static Learners and
// Services calls that the benchmarks use, and stops the roster when done. Each benchmark therefore
// calls Learners::Start itself before it touches a learner, and Stop afterwards.
constexpr int LESSONS = 5000;

// Makes a record that depends only on n, so both learners get identical histories. Of the ten
// questions, q = 0, 4 and 8 carry false and the others true; with n = 5, question 4 has the
// operands 124 and 43.
PracticeRecord Lesson(int n) {
    PracticeRecord lesson{"2026-06-01 17:30:00", "1", n % 7, n % 5 == 0, 300 + n % 400, n % 4, 180.0f, {}};
    for (int q = 0; q < 10; ++q)
        lesson.questions.push_back({"add", {120 + q, 38 + n % 50}, q % 4 != 0, 9.5f, q % 3, {{7, 1}}});
    return lesson;
}

class TwoLearners {
public:
    TwoLearners() {
        // Log output is silenced only while the data is filled in; the previous sink returns at
        // the end of the constructor.
        const LogSink previous = SetLogSink([](std::string_view) {});
        Learners::Start(AppStartup::DeviceKeys());
        ids_[0] = Learners::Current().id;
        ids_[1] = *Learners::Add("Ben", "pet:1");
        for (const std::string& id : ids_) {
            Learners::Switch(id);
            // Fetched again after each Switch, so that the writes go to the learner just selected.
            PreferencesStore& store = Services::Preferences();
            // One transaction spans all of a learner's writes, as SQLite would otherwise commit
            // each one separately, which is far slower for thousands of them.
            store.BeginTransaction();
            for (const Topic& topic : Utils::GetAllTopic()) {
                for (int lesson = 0; lesson < Utils::GetLessonCount(topic.id); ++lesson)
                    Utils::SetNumStar(topic.id, lesson, 1 + lesson % 3);
                // Lessons count from 0, so the last index is the count less one.
                Utils::SetUnlockedLessonInTopic(topic.id, Utils::GetLessonCount(topic.id) - 1);
            }
            for (int i = 0; i < 40; ++i)
                store.SetString("achievement_task_" + std::to_string(i), std::string(220, 'a'));
            // 54,000 characters here and 18,000 for the learned patterns below.
            store.SetString("own_patterns", std::string(60 * 900, 'p'));
            store.SetString("learned_patterns", std::string(20 * 900, 'l'));
            for (int n = 0; n < LESSONS; ++n) Services::History().Append(Lesson(n));
            store.CommitTransaction();
        }
        Learners::Stop();
        SetLogSink(previous);
    }
    ~TwoLearners() {
        Learners::Stop();
        std::filesystem::remove_all(folder_);
    }
    const std::string& Id(int i) const { return ids_[i]; }

private:
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
    // Declared ahead of the device store and the learner stores, whose initialisers read it. The
    // services come after both because they hold pointers to them, and so are destroyed first.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(std::rand()));
    std::unique_ptr<SqlitePreferencesStore> device_ =
        std::move(SqlitePreferencesStore::Open(folder_ / "preferences.db")).Value();
    SqliteLearnerStores stores_{folder_};
    ScopedServices services_{
        {.preferences = device_.get(), .resources = &resources_, .learnerStores = &stores_}};
    std::string ids_[2];
};

void BM_OpenTheRoster(benchmark::State& state) {
    TwoLearners device;
    for (auto _ : state) {
        Learners::Start(AppStartup::DeviceKeys());
        benchmark::DoNotOptimize(Learners::All());
        state.PauseTiming();
        // Each timed Start needs a stopped roster, so the stop happens here with the clock paused.
        Learners::Stop();
        state.ResumeTiming();
    }
}

void BM_SwitchLearner(benchmark::State& state) {
    TwoLearners device;
    Learners::Start(AppStartup::DeviceKeys());
    int next = 0;
    for (auto _ : state) {
        Learners::Switch(device.Id(next));
        // Alternates 0, 1, 0, so consecutive iterations name different learners.
        next = 1 - next;
    }
    state.counters["lessons"] = static_cast<double>(Services::History().Count());
    Learners::Stop();
}

BENCHMARK(BM_OpenTheRoster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchLearner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
