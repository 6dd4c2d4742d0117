/*
 * Exercises the event log in memory and in SQLite, along with the JSON form of an event. LogTwo
 * raises a fixed pair of events while moving a manual clock, and TWO_EVENTS is what a log must
 * then hold, so the two have to change together. Timestamps come from the clock installed through
 * ScopedServices, not from the caller.
 */
#include "platform/core/ManualWallClock.h"
#include "platform/desktop/SqliteAnalytics.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/ScopedServices.h"
#include "tests/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// Two events as the app raises them: one with its parameter, one with a name alone.
void LogTwo(Analytics& log, ManualWallClock& clock) {
    // Quarters and halves are exact in a double, so adding 1.5 gives precisely the .75 that
    // TWO_EVENTS compares for equality.
    clock.Set(1'766'500'000.25);
    log.LogEvent("Lesson_Click", "3x", 2);
    clock.Advance(1.5);
    log.LogEvent("Reward video click: Ruby");
}

const std::vector<AnalyticsEvent> TWO_EVENTS = {
    {1'766'500'000.25, "Lesson_Click", "3x", 2},
    {1'766'500'001.75, "Reward video click: Ruby", "", std::nullopt},
};

TEST(Analytics, RecordsEventsStampedWithTheWallClock) {
    ManualWallClock clock;
    RecordingAnalytics log;
    ScopedServices services({.clock = &clock, .analytics = &log});
    LogTwo(Services::EventLog(), clock);
    EXPECT_EQ(log.Events(), TWO_EVENTS);
}

TEST(Analytics, WithoutAnInstalledLogEventsGoToMemory) {
    ScopedServices services({});
    Analytics& log = Services::EventLog();
    // The fallback log can already hold events from other tests in the process, so the test
    // measures growth instead of expecting an empty log.
    const std::size_t before = log.Events().size();
    log.LogEvent("Topic_Click", "7", 1);
    ASSERT_EQ(log.Events().size(), before + 1);
    EXPECT_EQ(log.Events().back(), (AnalyticsEvent{0.0, "Topic_Click", "7", 1}));
}

TEST(Analytics, JsonLineHoldsTheParameterOnlyWhenThereIsOne) {
    EXPECT_EQ(TWO_EVENTS[0].ToJsonLine(),
              R"({"time":1766500000.25,"name":"Lesson_Click","parameter":"3x","value":2})");
    EXPECT_EQ(TWO_EVENTS[1].ToJsonLine(), R"({"time":1766500001.75,"name":"Reward video click: Ruby"})");
    // The quote and the newline must come out escaped, or the event would no longer fit on one
    // line.
    EXPECT_EQ((AnalyticsEvent{1.0, "a\"b\n", "", std::nullopt}).ToJsonLine(),
              R"({"time":1.0,"name":"a\"b\n"})");
}

TEST(Analytics, SqliteLogKeepsEventsInOrderAcrossReopeningBesideThePreferences) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    ManualWallClock clock;
    ScopedServices services({.clock = &clock});
    auto store = SqlitePreferencesStore::Open(file);
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    (*store)->SetInt("coins", 7);
    {
        // The inner scope closes this log before the file is reopened, while the preferences store
        // stays open on the same file throughout.
        auto log = SqliteAnalytics::Open(file);
        ASSERT_TRUE(log.Ok()) << log.ErrorMessage();
        LogTwo(**log, clock);
    }
    auto reopened = SqliteAnalytics::Open(file);
    ASSERT_TRUE(reopened.Ok()) << reopened.ErrorMessage();
    EXPECT_EQ((*reopened)->Events(), TWO_EVENTS);
    EXPECT_EQ((*store)->GetInt("coins"), 7);
    EXPECT_EQ((*store)->IntegrityCheck(), "ok");
}

TEST(Analytics, SqliteLogReportsAFileItCannotUse) {
    TemporaryFolder folder;
    auto log = SqliteAnalytics::Open(folder.Path());  // a folder, not a database file
    ASSERT_FALSE(log.Ok());
    // The message has to name the path, so that a failed open can be traced to its file.
    EXPECT_NE(log.ErrorMessage().find(folder.Path().string()), std::string::npos);
}

}  // namespace
}  // namespace Orvane
