#include "TemporaryFolder.h"

#include "platform/core/NumberText.h"
#include "platform/desktop/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace Orvane {
namespace {

// A child process writes keys without ever calling Flush and reports each
// write on a pipe once the setter has returned; it is then killed with
// SIGKILL, either by itself right after its last write or from outside in the
// middle of writing. Every reported write must be in the reopened store.

constexpr int WRITES = 400;

void WriteOne(PreferencesStore& store, int i) {
    const std::string suffix = NumberText::FormatInt(i);
    store.SetInt("int_" + suffix, i * 7);
    store.SetFloat("float_" + suffix, static_cast<float>(i) + 0.25f);
    store.SetString("text_" + suffix, "value " + suffix);
}

[[noreturn]] void RunChild(const std::filesystem::path& file, int ackFd, bool killSelf) {
    auto store = SqlitePreferencesStore::Open(file);
    if (!store) _exit(2);
    for (int i = 0; i < WRITES; ++i) {
        WriteOne(**store, i);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    if (killSelf) kill(getpid(), SIGKILL);
    for (;;) pause();  // waits for the parent's SIGKILL
}

// Reads acknowledgements until `stopAfter` arrived (then kills the child) or
// the pipe closes; answers the highest acknowledged write, -1 for none.
int Supervise(pid_t child, int ackFd, int stopAfter) {
    int last = -1;
    int value = 0;
    bool killed = false;
    while (read(ackFd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        last = value;
        if (!killed && last + 1 >= stopAfter) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    return last;
}

TEST(PreferencesDurability, EveryReturnedWriteSurvivesSigkill) {
    const struct {
        const char* name;
        bool killSelf;
        int stopAfter;
    } cases[] = {
        {"killed right after its last write returned", true, WRITES + 1},
        {"killed from outside while writing", false, WRITES / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const auto file = folder.Path() / "prefs.db";
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(file, pipeFds[1], c.killSelf);
        }
        close(pipeFds[1]);
        const int lastAcknowledged = Supervise(child, pipeFds[0], c.stopAfter);
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_GE(lastAcknowledged, 0);
        if (c.killSelf) {
            EXPECT_EQ(lastAcknowledged, WRITES - 1);
        }

        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        EXPECT_EQ((*store)->IntegrityCheck(), "ok");
        for (int i = 0; i <= lastAcknowledged; ++i) {
            const std::string suffix = NumberText::FormatInt(i);
            ASSERT_EQ((*store)->GetInt("int_" + suffix), i * 7) << i;
            ASSERT_EQ((*store)->GetFloat("float_" + suffix), static_cast<float>(i) + 0.25f) << i;
            ASSERT_EQ((*store)->GetString("text_" + suffix), "value " + suffix) << i;
        }
    }
}

}  // namespace
}  // namespace Orvane
