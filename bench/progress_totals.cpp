// GetTotalStar and GetTotalCrown over the shipped catalogue, as the home
// screen and the lesson result call them: every call parses the catalogue and
// each topic file and reads every lesson's stars from the SQLite store.
#include "course/Utils.h"
#include "platform/core/Log.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace Orvane;

// A store in a temporary file with stars on every lesson of every topic.
class ProgressFixture {
public:
    ProgressFixture() {
        folder_ = std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(std::rand()));
        auto opened = SqlitePreferencesStore::Open(folder_ / "prefs.sqlite");
        if (!opened) std::abort();
        store_ = std::move(opened).Value();
        services_ = std::make_unique<ScopedServices>(
            Services::Set{.preferences = store_.get(), .resources = &resources_});
        for (const Topic& topic : Utils::GetAllTopic())
            for (int lesson = 0; lesson < Utils::GetLessonCount(topic.id); ++lesson)
                Utils::SetNumStar(topic.id, lesson, 1 + lesson % 3);
    }
    ~ProgressFixture() {
        services_.reset();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
    std::unique_ptr<SqlitePreferencesStore> store_;
    std::unique_ptr<ScopedServices> services_;
};

// Practice topics have no file, and each miss is logged; count the lines
// instead of printing them so the figure is the work, not the terminal.
template <int (*Total)()>
void BM_Total(benchmark::State& state) {
    long lines = 0;
    const LogSink previous = SetLogSink([&](std::string_view) { ++lines; });
    {
        ProgressFixture fixture;
        lines = 0;
        for (auto _ : state) benchmark::DoNotOptimize(Total());
    }
    SetLogSink(previous);
    state.counters["log_lines_per_call"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}

void BM_GetTotalStar(benchmark::State& state) { BM_Total<&Utils::GetTotalStar>(state); }
void BM_GetTotalCrown(benchmark::State& state) { BM_Total<&Utils::GetTotalCrown>(state); }

BENCHMARK(BM_GetTotalStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetTotalCrown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
