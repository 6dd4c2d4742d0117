// A process plays lessons as the result dialog records them (stars, the
// unlocked lesson, the score and the rubies, enciphered) through the real
// store, and reports each lesson once every write of it has returned. It is
// killed with SIGKILL at a random moment, many times over the same file;
// after each kill every reported lesson must be there and the file sound.
#include "../platform/TemporaryFolder.h"

#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

namespace Orvane {
namespace {

constexpr int TRIALS = 200;
constexpr int LESSONS_PER_TOPIC = 10;
constexpr int SCORE = 10;
constexpr int RUBIES = 2;  // per lesson, written last: the balance tells how many lessons were recorded

int Coins();
int LessonsRecorded() { return (Coins() - 100) / RUBIES; }

std::string TopicOf(int lesson) { return std::to_string(lesson / LESSONS_PER_TOPIC + 1); }
int IndexOf(int lesson) { return lesson % LESSONS_PER_TOPIC; }
int StarsOf(int lesson) { return lesson % 3 + 1; }

int Coins() {
    CPlayerPrefs::useRijndael(true);
    const int coins = CPlayerPrefs::GetInt("coins", 100);
    CPlayerPrefs::useRijndael(false);
    return coins;
}

void RecordLesson(int lesson) {
    Utils::SetNumStar(TopicOf(lesson), IndexOf(lesson), StarsOf(lesson));
    Utils::SetUnlockedLessonInTopic(TopicOf(lesson), IndexOf(lesson) + 1);
    Utils::AddScore(SCORE);
    const int coins = Coins() + RUBIES;
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetInt("coins", coins);
    CPlayerPrefs::useRijndael(false);
}

// The services a lesson needs: the store under test, the packaged cipher settings.
class ProgressServices {
public:
    explicit ProgressServices(SqlitePreferencesStore& store)
        : cipher_(CipherSettings::Load(resources_).Value().cipherSalt),
          installed_({.preferences = &store, .resources = &resources_, .cipher = &cipher_}) {}

private:
    FileResourceReader resources_{ORVANE_RESOURCE_DIR};
    OpenSslStringCipher cipher_;
    ScopedServices installed_;
};

[[noreturn]] void PlayLessons(const std::filesystem::path& file, int reportFd) {
    auto store = SqlitePreferencesStore::Open(file);
    if (!store) _exit(2);
    ProgressServices services(**store);
    for (int lesson = LessonsRecorded();; ++lesson) {
        RecordLesson(lesson);
        if (write(reportFd, &lesson, sizeof lesson) != static_cast<ssize_t>(sizeof lesson)) _exit(3);
    }
}

// The last lesson the child reported before the kill, -1 for none.
int KillAfter(pid_t child, int reportFd, std::chrono::microseconds delay) {
    usleep(static_cast<useconds_t>(delay.count()));
    kill(child, SIGKILL);
    int last = -1;
    int lesson = 0;
    while (read(reportFd, &lesson, sizeof lesson) == static_cast<ssize_t>(sizeof lesson)) last = lesson;
    return last;
}

TEST(ProgressSurvivesSigkill, EveryReportedLessonIsKeptAndTheFileStaysSound) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delay(0, 25000);
    int lastReported = -1;
    for (int trial = 0; trial < TRIALS; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayLessons(file, fds[1]);
        }
        close(fds[1]);
        lastReported =
            std::max(lastReported, KillAfter(child, fds[0], std::chrono::microseconds(delay(random))));
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        ASSERT_TRUE((*store)->RestoredFrom().empty()) << "a kill left a damaged file";
        ASSERT_EQ((*store)->IntegrityCheck(), "ok");
        ProgressServices services(**store);
        // A lesson recorded but not yet reported may be there too; one cut short is played again.
        const int recorded = LessonsRecorded();
        ASSERT_GE(recorded, lastReported + 1);
        ASSERT_LE(recorded, lastReported + 2);
        ASSERT_GE(Utils::GetTotalScore(), SCORE * (lastReported + 1));
        for (int lesson = 0; lesson <= lastReported; ++lesson) {
            ASSERT_EQ(Utils::GetNumStar(TopicOf(lesson), IndexOf(lesson)), StarsOf(lesson)) << lesson;
            ASSERT_GE(Utils::GetUnlockedLessonInTopic(TopicOf(lesson)), IndexOf(lesson) + 1) << lesson;
        }
    }
    EXPECT_GT(lastReported, TRIALS) << "the kills should land after some lessons, not all before the first";
}

}  // namespace
}  // namespace Orvane
