// Opening the preferences store at start, with its full integrity check, on a
// store of a year's daily use: stars on every lesson of every topic, the
// achievement records, own and learned patterns, and the event log that
// shares the file (30 events a day for 365 days). The quick check alone is
// measured beside it for comparison.
#include "course/Utils.h"
#include "platform/core/Log.h"
#include "platform/desktop/SqliteAnalytics.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace Orvane;

constexpr int DAYS = 365;
constexpr int EVENTS_PER_DAY = 30;

class YearOfUse {
public:
    // Fills the file through the store first, then opens the analytics on the same file before
    // inserting rows into its events table over a plain SQLite connection.
    YearOfUse() {
        folder_ = std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(std::rand()));
        file_ = folder_ / "preferences.db";
        auto store = std::move(SqlitePreferencesStore::Open(file_)).Value();
        // The Utils calls below take no store argument, so this one is installed as the current
        // one. Declared after the store, it is taken down before it.
        const ScopedServices services({.preferences = store.get(), .resources = &resources_});
        // One transaction around the whole fill avoids a separate commit for each value.
        store->BeginTransaction();
        for (const Topic& topic : Utils::GetAllTopic()) {
            for (int lesson = 0; lesson < Utils::GetLessonCount(topic.id); ++lesson)
                Utils::SetNumStar(topic.id, lesson, 1 + lesson % 3);
            // Lessons count from 0, so a topic of 5 lessons is unlocked up to 4.
            Utils::SetUnlockedLessonInTopic(topic.id, Utils::GetLessonCount(topic.id) - 1);
            Utils::SetCurrentLessonInTopic(topic.id, 0);
        }
        for (int i = 0; i < 40; ++i)
            store->SetString("achievement_task_" + std::to_string(i), std::string(220, 'a'));
        store->SetString("own_patterns", std::string(60 * 900, 'p'));
        store->SetString("learned_patterns", std::string(20 * 900, 'l'));
        store->CommitTransaction();
        auto analytics = std::move(SqliteAnalytics::Open(file_)).Value();
        sqlite3* database = nullptr;
        sqlite3_open(file_.c_str(), &database);
        sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
        // 365 * 30 gives 10,950 rows. A step of 2880 seconds is 86,400 / 30, which spreads each
        // day's events evenly.
        for (int event = 0; event < DAYS * EVENTS_PER_DAY; ++event) {
            const std::string sql = "INSERT INTO events(time, name, parameter, value) VALUES(" +
                                    std::to_string(1.7e9 + event * 2880.0) + ", 'End_Game', '" +
                                    std::to_string(event % 40) + "', " + std::to_string(event % 12) + ")";
            sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        }
        // The checkpoint has to follow the COMMIT. It moves the write-ahead log into the main file
        // and empties the log, so Bytes(), which measures the main file alone, counts the events
        // too.
        sqlite3_exec(database, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    ~YearOfUse() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& File() const { return file_; }
    std::uintmax_t Bytes() const { return std::filesystem::file_size(file_); }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
};

// The store is local to the loop body, so closing it is timed along with opening it.
void BM_OpenWithIntegrityCheck(benchmark::State& state) {
    const LogSink previous = SetLogSink([](std::string_view) {});
    YearOfUse year;
    for (auto _ : state) {
        auto store = SqlitePreferencesStore::Open(year.File());
        // A failed open, or one that reports a restore, ends the run instead of entering the
        // figures.
        if (!store || !(*store)->RestoredFrom().empty()) std::abort();
    }
    state.counters["file_kib"] = static_cast<double>(year.Bytes()) / 1024.0;
    SetLogSink(previous);
}

void BM_QuickCheckAlone(benchmark::State& state) {
    const LogSink previous = SetLogSink([](std::string_view) {});
    YearOfUse year;
    SetLogSink(previous);
    sqlite3* database = nullptr;
    sqlite3_open(year.File().c_str(), &database);
    for (auto _ : state) sqlite3_exec(database, "PRAGMA quick_check", nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

BENCHMARK(BM_OpenWithIntegrityCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickCheckAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
