#pragma once

#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/PracticeHistory.h"

namespace Orvane {

// The practice history as table history(n INTEGER PRIMARY KEY, record TEXT)
// in the learner's own preferences database, one PracticeRecordText line per
// lesson. Its writes join the store's (SqlitePreferencesStore::Companion): an
// append inside a store transaction reaches the file in the same SQLite
// transaction as that transaction's keys, so a killed process keeps both or
// neither; outside one it is written at once. The history must go before its store.
class SqlitePracticeHistory final : public PracticeHistory, private SqlitePreferencesStore::Companion {
public:
    explicit SqlitePracticeHistory(SqlitePreferencesStore& store);
    ~SqlitePracticeHistory() override;
    SqlitePracticeHistory(const SqlitePracticeHistory&) = delete;
    SqlitePracticeHistory& operator=(const SqlitePracticeHistory&) = delete;

    void Append(const PracticeRecord& record) override;
    // A row that does not read (a hand edit, another program) is logged and left out.
    std::vector<PracticeRecord> Read() const override;
    std::size_t Count() const override;
    void Clear() override;

private:
    bool HasPending() const override { return clears_ || !appended_.empty(); }
    int WritePending(sqlite3* database) override;
    void Settled(bool stored) override;
    // The stored rows' texts, oldest first (none when the table cannot be read).
    std::vector<std::string> StoredLines() const;

    SqlitePreferencesStore& store_;
    std::vector<PracticeRecord> appended_;  // not stored yet
    bool clears_ = false;                   // the stored rows go first
};

}  // namespace Orvane
