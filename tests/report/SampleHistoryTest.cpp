// The sample history the tour and the benchmarks use: the days asked for,
// in order, and stored with the stars it earned.
#include "course/Utils.h"
#include "platform/core/LocalDate.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "report/sample/SampleHistory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane {
namespace {

// The three services live on the stack and are handed over as plain pointers, so they are declared
// before the scope that uses them.
TEST(SampleHistory, PlaysTheDaysAskedForInOrderAndStoresTheirStars) {
    FileResourceReader resources(ORVANE_RESOURCE_DIR);
    MemoryPreferencesStore store;
    MemoryPracticeHistory history;
    ScopedServices services({.preferences = &store, .resources = &resources, .history = &history});
    const std::int64_t last = *LocalDate::DayOf(std::string_view("2027-01-28"));
    const std::vector<PracticeRecord> records = SampleHistory::Make({.days = 30, .lastDay = last, .seed = 3});
    ASSERT_FALSE(records.empty());
    // A second call with the same arguments has to give equal records, so the outcome hangs on the
    // seed and the dates and not on the moment of the run.
    EXPECT_EQ(records, SampleHistory::Make({.days = 30, .lastDay = last, .seed = 3}));
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end(),
                               [](const auto& a, const auto& b) { return a.localTime < b.localTime; }));
    // Both ends count: 30 days that end on last begin on last - 29.
    EXPECT_GE(LocalDate::DayOf(records.front().localTime), last - 29);
    EXPECT_LE(LocalDate::DayOf(records.back().localTime), last);
    for (const PracticeRecord& record : records) EXPECT_EQ(record.questions.size(), 10u);
    // 4 days of 5 lessons make exactly 20 records.
    EXPECT_EQ(SampleHistory::Make({.days = 4, .lastDay = last, .seed = 3, .lessonsPerDay = 5}).size(), 20u);

    SampleHistory::Store(records);
    EXPECT_EQ(history.Read(), records);
    // Several records may be of the same lesson, and the stored count has to reach the best of
    // them, hence at least and not equal.
    for (const PracticeRecord& record : records)
        EXPECT_GE(Utils::GetNumStar(record.topic, record.lesson), record.stars) << record.topic;
}

}  // namespace
}  // namespace Orvane
