/*
 * Lessons occupy the numbers from oldest up to, but not including, next, and both bounds are
 * stored beside the rows. Append writes at next and trims from oldest, so numbers grow and are not
 * reused until Clear.
 */
#include "platform/services/StoredPracticeHistory.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/services/PracticeRecordText.h"
#include "platform/services/PreferencesStore.h"

#include <algorithm>

namespace Orvane {

std::string StoredPracticeHistory::LessonKey(std::int32_t number) {
    return std::string(PREFIX) + NumberText::FormatInt(number);
}

std::int32_t StoredPracticeHistory::Oldest() const {
    return std::max(0, store_.GetInt(OLDEST_KEY).value_or(0));
}

// A missing or negative bound reads as 0, and next is never below oldest, so Count cannot go
// negative.
std::int32_t StoredPracticeHistory::Next() const {
    return std::max(Oldest(), store_.GetInt(NEXT_KEY).value_or(0));
}

// With oldest 0 and next 5000, the new row is 5000 and next becomes 5001; that is one row too
// many, so row 0 goes and oldest becomes 1.
void StoredPracticeHistory::Append(const PracticeRecord& record) {
    store_.BeginTransaction();
    std::int32_t oldest = Oldest();
    const std::int32_t next = Next();
    store_.SetString(LessonKey(next), PracticeRecordText::Write(record));
    store_.SetInt(NEXT_KEY, next + 1);
    while (next + 1 - oldest > MAX_LESSONS) store_.DeleteKey(LessonKey(oldest++));
    store_.SetInt(OLDEST_KEY, oldest);
    store_.CommitTransaction();
}

std::vector<PracticeRecord> StoredPracticeHistory::Read() const {
    std::vector<PracticeRecord> records;
    const std::int32_t next = Next();
    for (std::int32_t number = Oldest(); number < next; ++number) {
        const std::optional<std::string> line = store_.GetString(LessonKey(number));
        // A gap in the numbers is skipped silently; Count still includes it, so it can exceed the
        // number of records read.
        if (!line) continue;
        Result<PracticeRecord> record = PracticeRecordText::Read(*line);
        if (record)
            records.push_back(std::move(record).Value());
        else
            Log("practice history: lesson " + std::to_string(number) + " left out: " + record.ErrorMessage());
    }
    return records;
}

std::size_t StoredPracticeHistory::Count() const { return static_cast<std::size_t>(Next() - Oldest()); }

void StoredPracticeHistory::Clear() {
    store_.BeginTransaction();
    // The bounds are read before their keys are deleted, since they say which rows to remove.
    const std::int32_t next = Next();
    for (std::int32_t number = Oldest(); number < next; ++number) store_.DeleteKey(LessonKey(number));
    store_.DeleteKey(OLDEST_KEY);
    store_.DeleteKey(NEXT_KEY);
    store_.CommitTransaction();
}

}  // namespace Orvane
