// The practice histories: a record's line of text reads back to the same
// record, and each storage keeps the lessons in order; the SQLite one writes
// them with the store's transaction, the stored one drops the oldest past its cap.
#include "../ParamName.h"
#include "DamagedDatabase.h"
#include "OtherWriter.h"
#include "TemporaryFolder.h"
#include "WriteFaults.h"

#include "platform/core/Log.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/PracticeRecordText.h"
#include "platform/services/StoredPracticeHistory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

namespace Orvane {
namespace {

// The result is filled by position, so the order here must follow the fields of PracticeQuestion.
PracticeQuestion Question(const char* operation, std::vector<std::int64_t> operands, bool right,
                          float seconds, int rewrites = 0, std::vector<std::pair<int, int>> misreads = {}) {
    return {operation, std::move(operands), right, seconds, rewrites, std::move(misreads)};
}

// Builds a record from its number alone, so a test can compare what it read with a fresh
// Lesson(i). Lesson(3), for example, is dated 2027-01-04 and holds 3, true, 123, 3 and 64.25. The
// remainder by 9 keeps the day to one digit after the "0", so dates repeat: Lesson(0) and
// Lesson(9) share one. The two questions are the same for every number.
PracticeRecord Lesson(int number) {
    return {
        "2027-01-0" + std::to_string(1 + number % 9) + " 17:30:05",
        "add_2d",
        number,
        number % 2 == 1,
        120 + number,
        number % 4,
        61.25f + static_cast<float>(number),
        {Question("add", {47, 38}, false, 7.1f, 2, {{5, 6}, {8, 3}}), Question("div", {-84, 4}, true, 0.1f)}};
}

TEST(PracticeRecordText, ReadsBackEveryRecordExactly) {
    PracticeRecord odd = Lesson(3);
    odd.topic = "÷x\t%|:,>\n";  // every separator inside a text field
    // An empty operation without operands checks that empty parts inside a question survive, and
    // 1e-7f that a very small time is not rounded away.
    odd.questions.push_back(Question("", {}, false, 1e-7f));
    // Here the separators sit in a question's operation, where an unescaped one would split the
    // question in the wrong place. The "%" must be escaped too, since it begins an escape itself.
    odd.questions.push_back(Question("a:b|c,d>e%\t", {1}, true, 2.0f));
    // The default record adds the case of empty text fields and no questions at all.
    const PracticeRecord records[] = {Lesson(0), odd, PracticeRecord{}};
    for (const PracticeRecord& record : records) {
        const std::string line = PracticeRecordText::Write(record);
        // The topic of odd ends in a newline, so this holds only if Write escapes it; a record has
        // to stay on one line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        Result<PracticeRecord> read = PracticeRecordText::Read(line);
        ASSERT_TRUE(read.Ok()) << read.ErrorMessage() << " in " << line;
        EXPECT_EQ(*read, record) << line;
    }
}

TEST(PracticeRecordText, RefusesABrokenOrForeignLine) {
    const std::string good = PracticeRecordText::Write(Lesson(1));
    // Several entries are made from a line that reads, changed in one place, so a refusal can be
    // put down to that change. The literal ones spell the fields out: version, date, topic, lesson
    // and practice come first, and the questions stand last.
    const std::string broken[] = {
        "",
        "2" + good.substr(1),                                         // a newer version
        good.substr(0, good.rfind('\t')),                             // a field missing
        good + "\textra",                                             // a field too many
        good.substr(0, good.size() - 2),                              // a misread cut in half
        "1\t2027-01-01 10:00:00\ttopic%4\t0\t0\t0\t0\t1\t",           // an escape cut short
        "1\t2027-01-01 10:00:00\ttopic\tone\t0\t0\t0\t1\t",           // a number that is not one
        "1\t2027-01-01 10:00:00\ttopic\t0\t2\t0\t0\t1\t",             // practice neither 0 nor 1
        "1\t2027-01-01 10:00:00\ttopic\t0\t0\t0\t0\t1\tadd:1,2:1:3",  // a question cut short
    };
    for (const std::string& line : broken) EXPECT_FALSE(PracticeRecordText::Read(line).Ok()) << line;
}

// Each storage behind the interface, over what it keeps its rows in.
struct Storage {
    const char* name;
    // Gets the test's folder so that a storage with a file has somewhere to put it; the ones in
    // memory ignore it. The folder has to outlive the history returned.
    std::function<std::unique_ptr<PracticeHistory>(TemporaryFolder&)> make;
};

// Holds nothing itself: each test asks GetParam() for its storage, so a new storage is covered by
// adding it to the list of values below.
class PracticeHistories : public testing::TestWithParam<Storage> {};

TEST_P(PracticeHistories, KeepTheLessonsInOrderUntilCleared) {
    TemporaryFolder folder;
    // Declared after the folder, so the history, with any file it has open, is destroyed before
    // the folder is.
    std::unique_ptr<PracticeHistory> history = GetParam().make(folder);
    EXPECT_EQ(history->Count(), 0u);
    std::vector<PracticeRecord> appended;
    for (int i = 0; i < 5; ++i) {
        appended.push_back(Lesson(i));
        history->Append(appended.back());
    }
    EXPECT_EQ(history->Count(), 5u);
    EXPECT_EQ(history->Read(), appended);
    history->Clear();
    EXPECT_EQ(history->Count(), 0u);
    EXPECT_TRUE(history->Read().empty());
    // A history must stay usable after Clear, and the lessons from before must not come back with
    // the next append.
    history->Append(Lesson(9));
    EXPECT_EQ(history->Read(), std::vector<PracticeRecord>{Lesson(9)});
}

// The SQLite history with the store it lives in.
class SqliteHistory final : public PracticeHistory {
public:
    // The initialisers run in the order the members are declared, so store_ is already filled when
    // history_ takes a reference to it. The move lets the unique_ptr be taken out of the temporary
    // result.
    explicit SqliteHistory(const std::filesystem::path& file)
        : store_(std::move(SqlitePreferencesStore::Open(file)).Value()), history_(*store_) {}
    void Append(const PracticeRecord& record) override { history_.Append(record); }
    std::vector<PracticeRecord> Read() const override { return history_.Read(); }
    std::size_t Count() const override { return history_.Count(); }
    void Clear() override { history_.Clear(); }

private:
    // Must stay above history_, which refers to the store: it is then built first and destroyed
    // last.
    std::unique_ptr<SqlitePreferencesStore> store_;
    SqlitePracticeHistory history_;
};

// Joins the key-value history with a store in memory, so that the factory can hand out one object
// that owns both.
class StoredHistory final : public PracticeHistory {
public:
    void Append(const PracticeRecord& record) override { history_.Append(record); }
    std::vector<PracticeRecord> Read() const override { return history_.Read(); }
    std::size_t Count() const override { return history_.Count(); }
    void Clear() override { history_.Clear(); }

private:
    // Declared before history_, whose initialiser binds to it.
    MemoryPreferencesStore store_;
    StoredPracticeHistory history_{store_};
};

INSTANTIATE_TEST_SUITE_P(
    , PracticeHistories,
    testing::Values(Storage{"Memory",
                            [](TemporaryFolder&) { return std::make_unique<MemoryPracticeHistory>(); }},
                    Storage{"Stored", [](TemporaryFolder&) { return std::make_unique<StoredHistory>(); }},
                    Storage{"Sqlite",
                            [](TemporaryFolder& folder) {
                                // The wrapper opens this file itself and keeps it open as long as
                                // the history lives.
                                return std::make_unique<SqliteHistory>(folder.Path() / "learner.db");
                            }}),
    ParamName());

TEST(StoredPracticeHistory, DropsTheOldestPastItsCapAndLeavesOtherKeysAlone) {
    MemoryPreferencesStore store;
    store.SetInt("coins", 7);
    StoredPracticeHistory history(store);
    PracticeRecord record = Lesson(0);
    // Three more than the cap, so lessons 0, 1 and 2 are the ones that must go.
    const int total = StoredPracticeHistory::MAX_LESSONS + 3;
    for (int i = 0; i < total; ++i) {
        // Only the lesson number changes, which is enough to tell afterwards which records were
        // kept.
        record.lesson = i;
        history.Append(record);
    }
    EXPECT_EQ(history.Count(), static_cast<std::size_t>(StoredPracticeHistory::MAX_LESSONS));
    const std::vector<PracticeRecord> kept = history.Read();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(StoredPracticeHistory::MAX_LESSONS));
    // The oldest lesson left is number 3 and the newest is total - 1, so the cap drops from the
    // front and keeps the order.
    EXPECT_EQ(kept.front().lesson, 3);
    EXPECT_EQ(kept.back().lesson, total - 1);
    // The store holds the kept lessons, the two numbers and the learner's own key.
    EXPECT_EQ(store.Count(), static_cast<std::size_t>(StoredPracticeHistory::MAX_LESSONS) + 3);
    history.Clear();
    // Only "coins" is left, so Clear removes the history's two numbers along with its lessons.
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetInt("coins"), 7);
}

TEST(StoredPracticeHistory, LeavesOutALessonThatDoesNotRead) {
    MemoryPreferencesStore store;
    StoredPracticeHistory history(store);
    history.Append(Lesson(0));
    history.Append(Lesson(1));
    // A lesson's key is the prefix and a number counted from 0, so this overwrites the first
    // lesson. The second must still be read: one bad row costs only itself.
    store.SetString(std::string(StoredPracticeHistory::PREFIX) + "0", "garbled");
    const LogSink previous = SetLogSink([](std::string_view) {});
    EXPECT_EQ(history.Read(), std::vector<PracticeRecord>{Lesson(1)});
    SetLogSink(previous);
}

// The rows of the history table, as another connection reads them.
int StoredRows(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    // Stays -1 when the file does not open or the query fails, so a failure cannot pass for an
    // empty table, which gives 0.
    int rows = -1;
    // Opened for reading only, so that the check neither creates a missing file nor changes the
    // one under test.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            database, "SELECT count(*) FROM history",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                // Any other value would make sqlite3_exec stop with an abort error.
                return 0;
            },
            &rows, nullptr);
    // Also needed after a failed open, because SQLite usually hands out a handle even then;
    // closing a null one does nothing.
    sqlite3_close(database);
    return rows;
}

TEST(SqlitePracticeHistory, AnAppendInATransactionReachesTheFileWithItsKeys) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "learner.db";
    auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
    auto other = std::move(SqlitePreferencesStore::Open(file)).Value();  // another start's view
    {
        // The inner block ends the history's life before the store it refers to is reset below.
        SqlitePracticeHistory history(*store);
        store->BeginTransaction();
        store->SetInt("coins", 12);
        history.Append(Lesson(0));
        EXPECT_EQ(history.Count(), 1u);  // reads see it
        // The transaction is still open, so other connections see neither the lesson nor the key.
        // Both must appear together with the commit.
        EXPECT_EQ(StoredRows(file), 0);
        EXPECT_FALSE(other->HasKey("coins"));
        EXPECT_TRUE(store->CommitTransaction());
        EXPECT_EQ(StoredRows(file), 1);
        EXPECT_EQ(other->GetInt("coins"), 12);
        history.Append(Lesson(1));  // on its own: at once
        EXPECT_EQ(StoredRows(file), 2);
    }
    // Both connections are closed first, so the lessons read below can come only from the file.
    store.reset();
    other.reset();
    auto reopened = std::move(SqlitePreferencesStore::Open(file)).Value();
    SqlitePracticeHistory history(*reopened);
    EXPECT_EQ(history.Read(), (std::vector<PracticeRecord>{Lesson(0), Lesson(1)}));
}

TEST(SqlitePracticeHistory, ALockedFileKeepsTheLessonPendingUntilTheNextWrite) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "learner.db";
    auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
    SqlitePracticeHistory history(*store);
    // Opened after the store, because its INSERT needs the kv table to exist. SQLite allows one
    // writer at a time, so until this one commits the store cannot write.
    OtherWriter other(file);
    ASSERT_TRUE(other.Locked());
    const LogSink previous = SetLogSink([](std::string_view) {});
    store->BeginTransaction();
    store->SetInt("coins", 12);
    history.Append(Lesson(0));
    EXPECT_FALSE(store->CommitTransaction());  // busy: pending
    SetLogSink(previous);
    // The failed commit loses nothing for this store: the lesson is still read back although the
    // file does not have it yet.
    EXPECT_EQ(history.Read(), std::vector<PracticeRecord>{Lesson(0)});
    ASSERT_TRUE(other.Commit());
    // The lock being gone is not enough; nothing is written until the store is next asked to
    // write.
    EXPECT_EQ(StoredRows(file), 0);
    store->SetInt("total_score", 3);  // carries the lesson along
    EXPECT_EQ(StoredRows(file), 1);
    EXPECT_EQ(history.Read(), std::vector<PracticeRecord>{Lesson(0)});
}

TEST(SqlitePracticeHistory, AStoreThatRefusesWritesKeepsNoLessonAndStillReadsTheOldOnes) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "learner.db";
    {
        auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
        // The history is a temporary and the store closes with the block, so the first lesson is
        // in the file before writing is made to fail.
        SqlitePracticeHistory(*store).Append(Lesson(0));
    }
    WriteFaults::Install();
    // Set before the store is opened, as the store is expected to know right after opening that it
    // cannot write.
    WriteFaults::Current().readOnly = true;
    const LogSink previous = SetLogSink([](std::string_view) {});
    auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
    ASSERT_FALSE(store->Writable());
    SqlitePracticeHistory history(*store);
    store->BeginTransaction();
    history.Append(Lesson(1));
    EXPECT_FALSE(store->CommitTransaction());
    SetLogSink(previous);
    // Unlike a lesson held back by a locked file, the refused one is not kept pending: only the
    // lesson already stored is read.
    EXPECT_EQ(history.Read(), std::vector<PracticeRecord>{Lesson(0)});
    WriteFaults::Install();
}

// A damaged learner's file is rebuilt with its practice history, not only its keys.
TEST(SqlitePracticeHistory, TheRescueOfADamagedFileKeepsTheLessons) {
    // For both kinds of damage the recovery tests expect every key back, so all three lessons can
    // be asked for here. Kinds that lose pages could not promise that.
    for (const auto damage :
         {DamagedDatabase::Damage::GarbledHeader, DamagedDatabase::Damage::WrongTableShape}) {
        TemporaryFolder folder;
        const auto file = folder.Path() / "learner.db";
        // Runs before the lessons are added, so the file holds ordinary keys and history rows side
        // by side when it is damaged.
        DamagedDatabase::Fill(file);
        {
            auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
            SqlitePracticeHistory history(*store);
            for (int i = 0; i < 3; ++i) history.Append(Lesson(i));
        }
        // The block above has closed the store, so the damage is done to a file that this test no
        // longer has open.
        DamagedDatabase::Apply(file, damage);
        const LogSink previous = SetLogSink([](std::string_view) {});
        auto store = std::move(SqlitePreferencesStore::Open(file)).Value();
        SetLogSink(previous);
        // Shows that a rescue really took place; without it the lessons could have been read from
        // a file that was never replaced.
        ASSERT_FALSE(store->RestoredFrom().empty());
        EXPECT_EQ(SqlitePracticeHistory(*store).Read(),
                  (std::vector<PracticeRecord>{Lesson(0), Lesson(1), Lesson(2)}));
        EXPECT_EQ(store->IntegrityCheck(), "ok");
    }
}

}  // namespace
}  // namespace Orvane
