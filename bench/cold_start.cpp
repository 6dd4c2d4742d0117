// Cold start of the desktop app to its first drawn home frame: each run starts
// the real `orvane` process (SDL's offscreen video driver, dummy audio, a
// 1280x800 window) with --quit-after-first-frame, and the time counts from just
// before the process is spawned to the moment its "first frame" line arrives on
// the pipe: loading, dynamic linking, services, the store, the first scene, its
// pictures and the presented frame, but not the teardown after it. The runs
// share one data folder, created empty for the benchmark, so the first run also
// creates the store.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* FIRST_FRAME_LINE = "first frame\n";

// One run: seconds to the first-frame line, or a negative number when the app failed.
double TimeToFirstFrame(const std::string& dataDir) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> args = {
        ORVANE_APP, "--quit-after-first-frame", "--window", "1280x800", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ORVANE_APP, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    std::array<char, 256> buffer;
    ssize_t got = 0;
    while (spawned == 0 && out.find('\n') == std::string::npos &&
           (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
        out.append(buffer.data(), static_cast<std::size_t>(got));
    const auto arrived = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    if (spawned != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    if (out != FIRST_FRAME_LINE || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double>(arrived - started).count();
}

// A new empty folder, removed at exit.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "orvane-cold-start-XXXXXX").string();
        if (mkdtemp(folder.data())) path = folder;
    }
    ~DataFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

void BM_ColdStartToFirstHomeFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const DataFolder data;
    if (data.path.empty()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeToFirstFrame(data.path.string());
        if (seconds < 0.0) {
            state.SkipWithError("orvane did not print its first-frame line and exit normally");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStartToFirstHomeFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
