#pragma once

#include "platform/services/PracticeHistory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

class PreferencesStore;

// A practice history kept in a preferences store, beside the learner's other
// keys: one string key per lesson ("practice_history_<n>", PracticeRecordText)
// and the numbers of the oldest and the next lesson. Beyond MAX_LESSONS the
// oldest are dropped. An append is one store transaction, or part of the one
// open, so it survives a crash with that transaction's other writes or not at all.
class StoredPracticeHistory final : public PracticeHistory {
public:
    static constexpr std::int32_t MAX_LESSONS = 5000;
    static constexpr std::string_view PREFIX = "practice_history_";
    static constexpr std::string_view OLDEST_KEY = "practice_history_oldest";
    static constexpr std::string_view NEXT_KEY = "practice_history_next";

    explicit StoredPracticeHistory(PreferencesStore& store) : store_(store) {}

    void Append(const PracticeRecord& record) override;
    // An unreadable lesson (a hand edit, another program) is logged and left out.
    std::vector<PracticeRecord> Read() const override;
    std::size_t Count() const override;
    void Clear() override;

    // Whether the key is one of the history's own (the rows are exchanged as
    // records, not as keys).
    static bool OwnsKey(std::string_view key) { return key.starts_with(PREFIX); }

private:
    static std::string LessonKey(std::int32_t number);
    std::int32_t Oldest() const;
    std::int32_t Next() const;

    PreferencesStore& store_;
};

}  // namespace Orvane
