// A kill campaign: a process plays user actions one after another (lesson
// results with their row of the practice history, gifts, purchases, taking rewards and claiming
// them, learning and forgetting drawings, and the rescue of a damaged store) through the real
// store, and reports each once it has returned; it is killed with SIGKILL at a random moment,
// many times over the same file. After each kill the file must be sound and hold exactly the
// actions played so far: every reported one, at most the one that was cut short, and none in
// part (a lesson's history row without its stars, or the stars without the row, is such a part).
//
// ORVANE_KILLS sets the number of kills (200 by default).
#include "../platform/DamagedDatabase.h"
#include "../platform/TemporaryFolder.h"
#include "StoreActions.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <random>
#include <regex>

namespace Orvane {
namespace {

using StoreActions::Action;
using Rows = std::map<std::string, std::string>;

constexpr int AHEAD = 150;  // actions planned beyond those the file holds

// The action at a place of the plan; -1 is the rescue of a damaged file.
constexpr int CYCLE = static_cast<int>(std::size(StoreActions::ALL)) + 1;
int ActionAt(int place) { return place % CYCLE == CYCLE - 1 ? -1 : place % CYCLE; }

// Learned drawings carry a running number in their names that depends on
// the process's history; only diagnostics read the names.
Rows WithoutNames(Rows rows) {
    static const std::regex NAME(R"(\"name\":\"[^\"]*\")");
    for (auto& [key, value] : rows) value = std::regex_replace(value, NAME, "");
    return rows;
}

void Play(const std::filesystem::path& file, int place) {
    if (ActionAt(place) < 0) {
        DamagedDatabase::Apply(file, DamagedDatabase::Damage::GarbledHeader);  // every row stays readable
        SqlitePreferencesStore::Open(file);
        return;
    }
    StoreActions::Player player(file);
    player.Reseed(place);
    player.Play(StoreActions::ALL[ActionAt(place)]);
}

// The rows after each number of actions played, from a run without kills
// on a file of its own, played as far as `upTo` actions.
void Extend(std::vector<Rows>& plan, const std::filesystem::path& file, int upTo) {
    if (plan.empty()) plan.push_back(WithoutNames(StoreActions::Snapshot(file)));
    for (int place = static_cast<int>(plan.size()) - 1; place < upTo; ++place) {
        Play(file, place);
        plan.push_back(WithoutNames(StoreActions::Snapshot(file)));
    }
}

// The numbers of actions whose rows the file holds.
std::vector<int> Matches(const std::vector<Rows>& plan, const Rows& found) {
    std::vector<int> matches;
    for (int done = 0; done < static_cast<int>(plan.size()); ++done)
        if (plan[done] == found) matches.push_back(done);
    return matches;
}

[[noreturn]] void PlayOn(const std::filesystem::path& file, int from, int to, int reportFd) {
    for (int place = from; place < to; ++place) {
        Play(file, place);
        if (write(reportFd, &place, sizeof place) != static_cast<ssize_t>(sizeof place)) _exit(3);
    }
    for (;;) pause();  // the plan ends here; the kill comes
}

int Kills() {
    const char* set = std::getenv("ORVANE_KILLS");
    return set ? std::atoi(set) : 200;
}

TEST(ProgressSurvivesSigkill, EveryReportedActionIsKeptWholeAndTheFileStaysSound) {
    const LogSink previous = SetLogSink([](std::string_view) {});
    TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const auto planned = folder.Path() / "plan.db";
    SqlitePreferencesStore::Open(planned);
    std::vector<Rows> plan;
    SqlitePreferencesStore::Open(file);

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delay(0, 150000);
    int done = 0;  // actions the file holds
    int lost = 0, half = 0, extra = 0, unsound = 0, cutShort = 0;
    const int kills = Kills();
    for (int trial = 0; trial < kills; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Extend(plan, planned, done + AHEAD);
        const int to = static_cast<int>(plan.size()) - 1;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayOn(file, done, to, fds[1]);
        }
        close(fds[1]);
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int reported = done - 1;
        int place = 0;
        while (read(fds[0], &place, sizeof place) == static_cast<ssize_t>(sizeof place)) reported = place;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        auto store = SqlitePreferencesStore::Open(file);  // also finishes a rescue cut short
        ASSERT_TRUE(store.Ok() && (*store)->Writable());
        unsound += (*store)->IntegrityCheck() != "ok";
        store = Error{"closed"};
        const std::vector<int> matches = Matches(plan, WithoutNames(StoreActions::Snapshot(file)));
        // Every reported action, and perhaps the one cut short after it.
        const int acknowledged = reported + 1;
        int kept = -1;
        for (int match : matches)
            if (match >= acknowledged && match <= acknowledged + 1) kept = match;
        if (matches.empty()) {
            ++half;
        } else if (kept < 0 && matches.back() < acknowledged) {
            ++lost;
        } else if (kept < 0) {
            ++extra;
        }
        ASSERT_GE(kept, 0) << "the file holds none of the states the actions pass through";
        cutShort += kept > acknowledged;
        done = kept;
    }
    SetLogSink(previous);
    std::printf(
        "kill campaign: %d kills, %d actions played, %d cut short and kept whole; acknowledged "
        "actions lost %d, half actions %d, paid twice %d, integrity failures %d\n",
        kills, done, cutShort, lost, half, extra, unsound);
    EXPECT_EQ(lost + half + extra + unsound, 0);
    EXPECT_GT(done, kills / 2) << "the kills should land after some actions, not all before the first";
}

}  // namespace
}  // namespace Orvane
