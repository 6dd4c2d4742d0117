// The store's transactions and its rescue under a kill right before each of
// their writes to the file (WriteFaults): afterwards the store holds every
// write of a transaction or none, and a rescue cut short loses nothing.
#include "DamagedDatabase.h"
#include "TemporaryFolder.h"
#include "WriteFaults.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/desktop/SqlitePreferencesStore.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using WriteFaults::Ending;

// Forty values of 300 bytes make 12,000 bytes, enough to spread the transaction over several
// pages. The kill test below needs that: its final check asks for at least three points at which
// the transaction can be cut.
constexpr int KEYS = 40;

std::string Key(int i) { return "key_" + NumberText::FormatInt(i); }

// How many of the transaction's keys the file holds.
int KeysStored(const std::filesystem::path& file) {
    // A fresh store is opened on the file, so the count shows what the next start would find,
    // after whatever repair opening does, and not what the killed store had in memory.
    auto store = SqlitePreferencesStore::Open(file);
    EXPECT_TRUE(store.Ok());
    EXPECT_EQ((*store)->IntegrityCheck(), "ok");
    int stored = 0;
    // Key 27 must hold 300 times 'b', since 27 % 26 is 1. The whole value is compared, so a
    // shortened or mixed-up value counts as missing.
    for (int i = 0; i < KEYS; ++i) stored += (*store)->GetString(Key(i)) == std::string(300, 'a' + i % 26);
    return stored;
}

TEST(StoreTransaction, ReadsSeeItsWritesAndOnlyTheOutermostCommitStoresThem) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    auto store = SqlitePreferencesStore::Open(file);
    auto other = SqlitePreferencesStore::Open(file);  // what another start would read
    (*store)->SetInt("gone", 1);
    (*store)->BeginTransaction();
    (*store)->SetInt("coins", 120);
    (*store)->DeleteKey("gone");
    (*store)->BeginTransaction();
    (*store)->SetString("got_gift_day", "20000");
    // The inner commit reports success although nothing has reached the file yet: the second
    // connection still sees the old state below, until the outer commit.
    EXPECT_TRUE((*store)->CommitTransaction());
    EXPECT_EQ((*store)->GetInt("coins"), 120);
    EXPECT_FALSE((*store)->HasKey("gone"));
    EXPECT_FALSE((*other)->HasKey("coins"));
    EXPECT_FALSE((*other)->HasKey("got_gift_day"));
    EXPECT_TRUE((*other)->HasKey("gone"));
    (*store)->Flush();  // waits for the commit inside a transaction
    EXPECT_FALSE((*other)->HasKey("coins"));
    EXPECT_TRUE((*store)->CommitTransaction());
    EXPECT_EQ((*other)->GetInt("coins"), 120);
    EXPECT_EQ((*other)->GetString("got_gift_day"), "20000");
    EXPECT_FALSE((*other)->HasKey("gone"));
}

TEST(StoreTransaction, AKillBeforeAnyOfItsWritesLeavesAllOrNone) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    SqlitePreferencesStore::Open(file);
    int kills = 0;
    for (long write = 1;; ++write) {
        SCOPED_TRACE("killed before write " + std::to_string(write));
        std::filesystem::remove(file);
        // The file is set up outside the injected faults, so creating it is not among the writes
        // counted in the run below.
        SqlitePreferencesStore::Open(file);
        const Ending ending = WriteFaults::KilledBeforeWrite(write, [&] {
            auto store = SqlitePreferencesStore::Open(file);
            (*store)->BeginTransaction();
            // These values must follow the same formula as the one in KeysStored, or finished
            // transactions would be counted as lost.
            for (int i = 0; i < KEYS; ++i) (*store)->SetString(Key(i), std::string(300, 'a' + i % 26));
            return (*store)->CommitTransaction();
        });
        // This has to be an ASSERT: the loop has no upper bound and ends at Finished, so a run
        // that failed each time would repeat for ever if the test went on.
        ASSERT_NE(ending, Ending::Failed);
        const int stored = KeysStored(file);
        // A kill before the commit takes effect leaves 0 keys, one after it leaves all 40. A count
        // such as 17 would be a torn transaction.
        EXPECT_TRUE(stored == 0 || stored == KEYS) << stored;
        // The kill point now lies beyond the last write, so every earlier one has been tried. Here
        // 0 is no longer acceptable: a reported commit must be in the file.
        if (ending == Ending::Finished) {
            EXPECT_EQ(stored, KEYS);
            break;
        }
        ++kills;
    }
    EXPECT_GE(kills, 3) << "the transaction spans several pages";
}

// A rescue killed at any of its writes: the next start finds every readable row.
TEST(StoreTransaction, ARescueCutShortAtAnyWriteLosesNothing) {
    const LogSink previous = SetLogSink([](std::string_view) {});
    TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.db";
    const auto damaged = folder.Path() / "damaged.db";
    DamagedDatabase::Fill(damaged);
    DamagedDatabase::Apply(damaged, DamagedDatabase::Damage::GarbledHeader);  // every row readable
    int kills = 0;
    for (long write = 1;; ++write) {
        SCOPED_TRACE("killed before write " + std::to_string(write));
        // Each round starts from the same damaged bytes. Files left by the killed rescue must go,
        // the store's own file above all, because copy_file fails when its target exists.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path() != damaged) std::filesystem::remove(entry.path());
        std::filesystem::copy_file(damaged, file);
        const Ending ending =
            WriteFaults::KilledBeforeWrite(write, [&] { return SqlitePreferencesStore::Open(file).Ok(); });
        ASSERT_NE(ending, Ending::Failed);
        // This second opening plays the next start. It runs without faults and has to recover from
        // whatever state the killed rescue left behind.
        auto store = SqlitePreferencesStore::Open(file);
        ASSERT_TRUE(store.Ok());
        ASSERT_TRUE((*store)->Writable());
        int kept = 0;
        for (int i = 0; i < DamagedDatabase::KEYS; ++i)
            kept += (*store)->GetInt(DamagedDatabase::Row(i).star) == DamagedDatabase::Row(i).stars;
        EXPECT_EQ(kept, DamagedDatabase::KEYS);
        if (ending == Ending::Finished) break;
        ++kills;
    }
    EXPECT_GE(kills, 3);
    SetLogSink(previous);
}

}  // namespace
}  // namespace Orvane
