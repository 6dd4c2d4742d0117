// A store whose file cannot be written still opens, answers what it holds,
// refuses each write without showing it as kept, and tells the grown-up once;
// one that another program has locked never holds up the caller.
#include "OtherWriter.h"
#include "TemporaryFolder.h"
#include "WriteFaults.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/StartNotices.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Orvane {
namespace {

enum class Fault { ReadOnly, FolderInItsPlace, FullDiskAtStart, FullDiskLater };

TEST(UnwritableStore, OpensAnswersWhatItHoldsRefusesWritesAndSaysSoOnce) {
    const struct {
        const char* name;
        Fault fault;
        bool holdsProgress;  // the earlier progress can still be read
    } cases[] = {
        {"read only", Fault::ReadOnly, true},
        {"a folder in its place", Fault::FolderInItsPlace, false},
        {"full disk at start of a new install", Fault::FullDiskAtStart, false},
        {"full disk after the start", Fault::FullDiskLater, true},
    };
    const LogSink previous = SetLogSink([](std::string_view) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        const auto file = folder.Path() / "prefs.db";
        WriteFaults::Install();
        if (c.fault == Fault::FolderInItsPlace) {
            std::filesystem::create_directories(file);
        } else if (c.fault != Fault::FullDiskAtStart) {
            (*SqlitePreferencesStore::Open(file))->SetInt("total_score", 5);
        }
        StartNotices::Take();
        WriteFaults::Current().readOnly = c.fault == Fault::ReadOnly;
        if (c.fault == Fault::FullDiskAtStart) WriteFaults::Current().failFrom = 1;
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        if (c.fault == Fault::FullDiskLater)
            WriteFaults::Current().failFrom = WriteFaults::Current().writes + 1;

        (*store)->BeginTransaction();
        (*store)->SetInt("total_score", 9);
        (*store)->SetInt("coins", 120);
        EXPECT_FALSE((*store)->CommitTransaction());
        (*store)->SetInt("got_gift_day", 20000);
        EXPECT_EQ((*store)->GetInt("total_score"), c.holdsProgress ? std::optional(5) : std::nullopt);
        EXPECT_FALSE((*store)->HasKey("coins"));
        EXPECT_FALSE((*store)->HasKey("got_gift_day"));
        EXPECT_EQ(StartNotices::Take(), std::vector<std::string>{StartNotices::PROGRESS_NOT_KEPT});
        store = Error{"closed"};
        WriteFaults::Install();
    }
    SetLogSink(previous);
}

TEST(UnwritableStore, AFileLockedByAnotherProgramHoldsNoWriteUpAndGetsItLater) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    OtherWriter other(file);
    ASSERT_TRUE(other.Locked());
    const LogSink previous = SetLogSink([](std::string_view) {});
    const auto start = std::chrono::steady_clock::now();
    (*store)->SetInt("coins", 120);
    const auto waited = std::chrono::steady_clock::now() - start;
    SetLogSink(previous);
    // The lock used to hold every write for two seconds; a frame cannot wait that long.
    EXPECT_LT(waited, std::chrono::milliseconds(250));
    EXPECT_EQ((*store)->GetInt("coins"), 120);  // pending, and read as such

    ASSERT_TRUE(other.Commit());
    (*store)->SetInt("total_score", 7);  // carries the pending write along
    store = Error{"closed"};
    auto reopened = SqlitePreferencesStore::Open(file);
    EXPECT_EQ((*reopened)->GetInt("coins"), 120);
    EXPECT_EQ((*reopened)->GetInt("total_score"), 7);
    EXPECT_EQ((*reopened)->GetInt("theirs"), 1);
}

// With no further write to carry it, a pending write goes with the runtime's next retry.
TEST(UnwritableStore, APendingWriteGoesAtTheNextRetryOnceTheLockIsGone) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    OtherWriter other(file);
    ASSERT_TRUE(other.Locked());
    const LogSink previous = SetLogSink([](std::string_view) {});
    (*store)->SetInt("coins", 120);
    (*store)->RetryPending();  // still locked: still pending, and quick
    SetLogSink(previous);
    ASSERT_TRUE(other.Commit());
    (*store)->RetryPending();
    // Read by another connection while the store is still open: it is in the file.
    auto reader = SqlitePreferencesStore::Open(file);
    EXPECT_EQ((*reader)->GetInt("coins"), 120);
}

}  // namespace
}  // namespace Orvane
