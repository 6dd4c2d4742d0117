// The report's figures against a small hand-made history, and the progress
// per class against stars set on the packaged course.
#include "course/Catalogue.h"
#include "course/Utils.h"
#include "platform/core/LocalDate.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "report/ReportFigures.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// Every question takes the same 5 seconds, so a question built again with the same arguments
// equals the one in the history; the checks of examples rely on that.
PracticeQuestion Asked(const char* operation, std::int64_t a, std::int64_t b, bool right, int rewrites = 0,
                       std::vector<std::pair<int, int>> misreads = {}) {
    return {operation, {a, b}, right, 5.0f, rewrites, std::move(misreads)};
}

// Topic, lesson, score and stars are fixed, as the figures tested here depend on the time, the
// length and the questions.
PracticeRecord Played(const char* localTime, float seconds, std::vector<PracticeQuestion> questions) {
    return {localTime, "3", 0, false, 100, 1, seconds, std::move(questions)};
}

// A fixed day in place of the clock, so the bars and weeks fall on the same dates whenever the
// tests run.
const std::int64_t TODAY = *LocalDate::DayOf("2027-01-28");

std::vector<PracticeRecord> History() {
    return {
        Played("2026-12-31 18:00:00", 600.0f, {Asked("mul", 15, 2, false)}),  // a day before the bars
        Played("2027-01-01 08:00:00", 90.0f, {Asked("mul", 12, 3, true), Asked("mul", 15, 3, false)}),
        Played("2027-01-21 17:00:00", 60.0f, {Asked("add", 47, 38, true)}),
        Played("2027-01-27 09:00:00", 120.0f,
               {Asked("sub", 52, 17, false, 0, {{5, 6}, {1, 7}}), Asked("sub", 63, 28, false, 2),
                Asked("div", 84, 4, true)}),
        Played("2027-01-28 10:00:00", 180.0f,
               {Asked("add", 47, 38, false, 1, {{5, 6}}), Asked("add", 12, 3, true),
                Asked("add", 56, 27, false)}),
        Played("2027-01-28 19:30:00", 30.0f, {}),
        Played("garbled", 60.0f, {Asked("add", 1, 2, true)}),                // no day: totals only
        Played("2027-02-01 10:00:00", 60.0f, {Asked("div", 85, 4, false)}),  // a clock set back since
    };
}

TEST(ReportFigures, CountsTheHandMadeHistory) {
    const ReportFigures figures = ReportFigures::Build(History(), {}, TODAY);
    EXPECT_EQ(figures.lessons, 8);
    // All eight lessons count, also the one before the bars, the one without a readable day and
    // the one dated after today: 600 + 90 + 60 + 120 + 180 + 30 + 60 + 60 = 1200 seconds.
    EXPECT_FLOAT_EQ(figures.minutes, 1200.0f / 60.0f);

    ASSERT_EQ(figures.minutesPerDay.size(), static_cast<std::size_t>(ReportFigures::DAYS));
    EXPECT_EQ(figures.minutesPerDay.front().date, "2027-01-01");
    EXPECT_EQ(figures.minutesPerDay.back().date, "2027-01-28");
    std::vector<float> minutes;
    for (const ReportFigures::Day& day : figures.minutesPerDay) minutes.push_back(day.minutes);
    // With 28 days ending on 01-28, the index is the day of the month less one. The last bar adds
    // two lessons, 180 + 30 = 210 seconds or 3.5 minutes. Days without a lesson keep their place
    // with 0.
    std::vector<float> expected(ReportFigures::DAYS, 0.0f);
    expected[0] = 1.5f;   // 2027-01-01
    expected[20] = 1.0f;  // 2027-01-21
    expected[26] = 2.0f;
    expected[27] = 3.5f;
    EXPECT_EQ(minutes, expected);

    // Weeks of seven days ending today: 01-01 is in the first, 01-21 in the second...
    const auto week = [&](std::size_t operation, std::size_t index) {
        // Index 0 covers 01-01 to 01-07, index 1 runs to 01-14, index 2 to 01-21 and index 3 to
        // 01-28.
        const ReportFigures::Week& w = figures.rightShare[operation].weeks[index];
        return std::pair(w.right, w.asked);
    };
    ASSERT_EQ(figures.rightShare.size(), 4u);
    EXPECT_EQ(figures.rightShare[0].operation, "add");
    EXPECT_EQ(week(0, 2), std::pair(1, 1));  // 01-21 is 7 days ago
    // Of the three additions on 01-28 one was right. The right answer in the lesson without a
    // readable day is not added to any week.
    EXPECT_EQ(week(0, 3), std::pair(1, 3));
    EXPECT_EQ(week(1, 3), std::pair(0, 2));
    // 12 × 3 was right and 15 × 3 wrong; 15 × 2 was asked on 12-31, a day before the first week.
    EXPECT_EQ(week(2, 0), std::pair(1, 2));
    // Only 84 ÷ 4 counts. The wrong 85 ÷ 4 is dated after today and stays out of the weeks.
    EXPECT_EQ(week(3, 3), std::pair(1, 1));
    // No multiplication was asked in the last week, so there is no share at all, which differs
    // from a share of 0.
    EXPECT_EQ(figures.rightShare[2].weeks[3].Share(), std::nullopt);
    EXPECT_FLOAT_EQ(*figures.rightShare[0].weeks[3].Share(), 1.0f / 3.0f);

    // Wrong: sub 2-2 borrowing twice; add 2+2 carrying twice (the later example); mul 2×1 carrying twice;
    // div with a remainder once.
    ASSERT_EQ(figures.mostMissed.size(), 4u);
    const auto kind = [&](std::size_t i) { return figures.mostMissed[i].kind; };
    // Addition and subtraction of this kind were both answered wrong twice, so this also fixes
    // which of the two comes first.
    EXPECT_EQ(kind(0), (QuestionKind{"add", 2, 2, true}));
    EXPECT_EQ(figures.mostMissed[0].example, Asked("add", 56, 27, false));
    EXPECT_EQ(figures.mostMissed[0].asked, 3);  // 47 + 38 right once, wrong once, 56 + 27
    EXPECT_EQ(kind(1), (QuestionKind{"sub", 2, 2, true}));
    EXPECT_EQ(kind(2), (QuestionKind{"mul", 2, 1, true}));
    EXPECT_EQ(figures.mostMissed[2].example, Asked("mul", 15, 3, false));
    EXPECT_EQ(kind(3), (QuestionKind{"div", 2, 1, true}));
    EXPECT_EQ(figures.mostMissed[1].wrong, 2);
    // This is 85 ÷ 4 from 02-01: unlike the weeks, the most missed kinds take in a lesson dated
    // after today.
    EXPECT_EQ(figures.mostMissed[3].wrong, 1);

    // Every question of the history is one check: 1 + 2 + 1 + 3 + 3 + 0 + 1 + 1 = 12.
    EXPECT_EQ(figures.handwriting.checks, 12);
    // Counts checks, not rewrites: 63 - 28 was rewritten twice and 47 + 38 once, which makes two
    // checks.
    EXPECT_EQ(figures.handwriting.checksWithRewrite, 2);
    EXPECT_FLOAT_EQ(*figures.handwriting.RewriteShare(), 2.0f / 12.0f);
    // The 5 read as 6 occurs in two lessons and is summed over them; the more frequent pair comes
    // first.
    const std::vector<ReportFigures::Misread> misreads = {{5, 6, 2}, {1, 7, 1}};
    EXPECT_EQ(figures.handwriting.misreads, misreads);
}

TEST(ReportFigures, AnEmptyHistoryHasEmptyDaysAndNoShares) {
    const ReportFigures figures = ReportFigures::Build({}, {}, TODAY);
    EXPECT_EQ(figures.minutesPerDay.size(), static_cast<std::size_t>(ReportFigures::DAYS));
    // The shares must be absent here, as a right count over zero questions has no value.
    for (const auto& operation : figures.rightShare)
        for (const auto& week : operation.weeks) EXPECT_EQ(week.Share(), std::nullopt);
    EXPECT_TRUE(figures.mostMissed.empty());
    EXPECT_EQ(figures.handwriting.RewriteShare(), std::nullopt);
}

TEST(ReportFigures, KeepsTheFiveMostMissedKinds) {
    std::vector<PracticeQuestion> questions;
    // Builds seven kinds that differ in the digits of a: 1 is wrong once, 10 twice, up to 1000000
    // seven times. Adding 1 carries in none of them. Five kinds are kept, those with 7, 6, 5, 4
    // and 3 digits, so the last one has 3.
    for (int digits = 1; digits <= 7; ++digits) {
        std::int64_t a = 1;
        for (int i = 1; i < digits; ++i) a *= 10;
        for (int wrong = 0; wrong < digits; ++wrong) questions.push_back(Asked("add", a, 1, false));
    }
    const ReportFigures figures =
        ReportFigures::Build({Played("2027-01-28 10:00:00", 60.0f, questions)}, {}, TODAY);
    ASSERT_EQ(figures.mostMissed.size(), static_cast<std::size_t>(ReportFigures::MISSED_KINDS));
    EXPECT_EQ(figures.mostMissed.front().kind.digitsA, 7);
    EXPECT_EQ(figures.mostMissed.back().kind.digitsA, 3);
}

TEST(QuestionKind, TellsRegroupingApart) {
    // The flag means a carry, a borrow or a remainder. 950 + 50 carries in the tens (5 + 5) though
    // not in the ones, 123 × 3 stays below ten in each place, and 85 ÷ 4 leaves 1. A divisor of 0
    // must not be divided by: it counts as one digit with the flag off.
    const struct {
        PracticeQuestion question;
        QuestionKind kind;
    } cases[] = {
        {Asked("add", 47, 38, true), {"add", 2, 2, true}},
        {Asked("add", 41, 38, true), {"add", 2, 2, false}},
        {Asked("add", 950, 50, true), {"add", 3, 2, true}},
        {Asked("sub", 52, 17, true), {"sub", 2, 2, true}},
        {Asked("sub", 57, 12, true), {"sub", 2, 2, false}},
        {Asked("mul", 123, 3, true), {"mul", 3, 1, false}},
        {Asked("mul", 15, 12, true), {"mul", 2, 2, true}},
        {Asked("div", 84, 4, true), {"div", 2, 1, false}},
        {Asked("div", 85, 4, true), {"div", 2, 1, true}},
        {Asked("div", 5, 0, true), {"div", 1, 1, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(QuestionKind::Of(c.question), c.kind) << c.question.operands[0];
}

TEST(ClassProgress, CountsStarsAndFinishedTopicsPerClass) {
    FileResourceReader resources(ORVANE_RESOURCE_DIR);
    // Stars go to a store in memory, so the test neither reads nor changes saved progress. Store
    // and resources are declared before the services that point to them and so outlive them.
    MemoryPreferencesStore store;
    ScopedServices services({.preferences = &store, .resources = &resources});
    const Catalogue::Classes catalogue = Catalogue::LoadLessonJson();
    ASSERT_FALSE(catalogue.empty());
    const std::string first = catalogue[0]->groups[0]->topics[0]->id;
    const std::string second = catalogue[0]->groups[0]->topics[1]->id;
    const int lessons = Utils::GetLessonCount(first);
    // Two stars in every lesson finish the topic, so finishing does not take three.
    for (int lesson = 0; lesson < lessons; ++lesson) Utils::SetNumStar(first, lesson, 2);
    Utils::SetNumStar(second, 0, 3);  // started, not finished

    const std::vector<ClassProgress> classes = ClassProgress::OfCurrentLearner();
    ASSERT_EQ(classes.size(), catalogue.size());
    EXPECT_EQ(classes[0].name, catalogue[0]->name);
    EXPECT_EQ(classes[0].topicsFinished, 1);
    // The 3 stars of the topic that was merely started count too, although it is not among the
    // finished ones.
    EXPECT_EQ(classes[0].stars, 2 * lessons + 3);
    EXPECT_GT(classes[0].maxStars, classes[0].stars);
    // The other classes must stay at 0 stars, which shows that stars are credited by topic, while
    // their topics are still counted.
    for (std::size_t i = 1; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].stars, 0);
        EXPECT_GT(classes[i].topics, 0);
    }
}

}  // namespace
}  // namespace Orvane
