/*
 * Checks the waiting-time helpers of CUtils against a clock that moves only when a test sets it,
 * and the reading of packaged texts. An action's time is stored as number text under its name plus
 * "_time", so tests can reach it through CUtils, CPlayerPrefs or the store directly. Availability
 * and remaining time are then derived from that record, the wait and the current clock. Whether a
 * query records anything depends on the flag passed to it and on whether a record exists.
 */
#include "PrefsTestServices.h"

#include "course/CUtils.h"
#include "platform/core/NumberText.h"

namespace Orvane {
namespace {

using CUtilsTest = PrefsTestServices;

// Days keep their fraction: 20000 days of 86400 seconds plus 43200 seconds is 20000.5, not 20000.
TEST_F(CUtilsTest, TellsTimeFromTheInstalledClock) {
    clock.Set(86400.0 * 20000 + 43200.0);
    EXPECT_EQ(CUtils::GetCurrentTime(), 86400.0 * 20000 + 43200.0);
    EXPECT_EQ(CUtils::GetCurrentTimeInDays(), 20000.5);
}

TEST_F(CUtilsTest, AnActionNeverRecordedStartsItsWaitAtTheFirstQuery) {
    const double start = clock.LocalSecondsSince1970();
    // With the flag false, this first query is also a write: it records the current time as the
    // start of the wait and answers false.
    EXPECT_FALSE(CUtils::IsActionAvailable("video", 60, false));
    EXPECT_EQ(CUtils::GetActionTime("video"), start);
    const struct {
        double after;
        bool available;
    } cases[] = {{0.0, false}, {59.0, false}, {59.9, false}, {60.0, true}, {60.5, true}, {3600.0, true}};
    for (const auto& c : cases) {
        clock.Set(start + c.after);
        EXPECT_EQ(CUtils::IsActionAvailable("video", 60, false), c.available) << c.after << " s";
    }
    EXPECT_EQ(CUtils::GetActionTime("video"), start) << "queries after the first record nothing";
}

// With the flag true, an unrecorded action is available at once, and it stays unrecorded until
// SetActionTime is called. Its time and remaining wait both read as 0.
TEST_F(CUtilsTest, AvailableFirstTimeAnswersTrueAndRecordsNothing) {
    EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, true));
    EXPECT_FALSE(CPlayerPrefs::HasKey("gift_time"));
    EXPECT_EQ(CUtils::GetActionTime("gift"), 0.0);
    EXPECT_EQ(CUtils::GetActionRemainTime("gift", 60.0), 0.0);
}

TEST_F(CUtilsTest, RemainingTimeCountsDownAndGrowsWhenTheClockGoesBack) {
    const double recorded = clock.LocalSecondsSince1970();
    CUtils::SetActionTime("video");
    EXPECT_EQ(store.GetString("video_time"), NumberText::FormatDouble(recorded));
    const struct {
        double offset;
        double remain;
        bool available;
    } cases[] = {{0.0, 60.0, false}, {15.5, 44.5, false},    {60.0, 0.0, true},
                 {500.0, 0.0, true}, {-100.0, 160.0, false}, {-0.5, 60.5, false}};
    // The remaining time is the record plus 60 minus now, and not below 0. At 15.5 seconds it is
    // 44.5 and at 500 it is 0. There is no upper limit, so a clock set back 100 seconds gives 160.
    for (const auto& c : cases) {
        clock.Set(recorded + c.offset);
        EXPECT_DOUBLE_EQ(CUtils::GetActionRemainTime("video", 60.0), c.remain) << c.offset;
        EXPECT_EQ(CUtils::IsActionAvailable("video", 60, false), c.available) << c.offset;
    }
    // An explicit time replaces the clock's and overwrites the earlier record.
    CUtils::SetActionTime("video", 12.25);
    EXPECT_EQ(CUtils::GetActionTime("video"), 12.25);
}

// The failed parse falls back to 0.0, the same answer as for no record, so no wait is left. The
// text stays in the store and the failure is logged.
TEST_F(CUtilsTest, AnUnreadableActionTimeCountsAsNeverRecorded) {
    store.SetString("video_time", "yesterday");
    EXPECT_EQ(CUtils::GetActionTime("video"), 0.0);
    EXPECT_EQ(CUtils::GetActionRemainTime("video", 60.0), 0.0);
    EXPECT_EQ(store.GetString("video_time"), "yesterday");
    EXPECT_FALSE(logLines.empty());
}

TEST_F(CUtilsTest, ReadsPackagedTextsAndAnswersNothingForMissingOnes) {
    EXPECT_TRUE(CUtils::ReadFileContent("settings/cipher").has_value());
    // A name with no file, a path that climbs out of the resource folder, and an absolute path.
    // Each answers nothing and logs one line, hence the count of three.
    for (const char* path : {"Topics/no-such-topic", "../CMakeCache", "/etc/hostname"}) {
        EXPECT_EQ(CUtils::ReadFileContent(path), std::nullopt) << path;
    }
    EXPECT_EQ(logLines.size(), 3u);
}

}  // namespace
}  // namespace Orvane
