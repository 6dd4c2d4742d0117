/*
 * Builds the report's figures in one pass over the practice history. Build lays out the days and
 * operations first so that each slot exists, then AddQuestion fills them along with two maps that
 * count question kinds and misread pairs. MostMissed and MostMisread sort and shorten those maps
 * at the end. The counts keep pointers into the records, which therefore must not change until
 * MostMissed has copied its examples.
 */
#include "report/ReportFigures.h"

#include "platform/core/LocalDate.h"
#include "platform/core/WallClock.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <map>

namespace Orvane {
namespace {

constexpr float SECONDS_PER_MINUTE = 60.0f;

// Keeps "nothing asked" apart from "nothing right": 0 of 0 has no value, 0 of 4 is 0.0.
std::optional<float> Share(int part, int whole) {
    if (whole <= 0) return std::nullopt;
    return static_cast<float>(part) / static_cast<float>(whole);
}

// An unknown operation gives OPERATIONS.size(), which AddQuestion takes as out of range.
std::size_t OperationIndex(const std::string& operation) {
    const auto& operations = ReportFigures::OPERATIONS;
    return static_cast<std::size_t>(std::find(operations.begin(), operations.end(), operation) -
                                    operations.begin());
}

struct KindCount {
    int wrong = 0;
    int asked = 0;
    // Points into the caller's records and stays null until the kind has a wrong answer, so check
    // wrong > 0 before following it.
    const PracticeQuestion* example = nullptr;
    std::size_t latest = 0;  // the order of the example, for ties: the more recent first
};

void AddQuestion(ReportFigures& figures, const PracticeQuestion& question,
                 std::optional<std::int64_t> daysAgo, std::map<QuestionKind, KindCount>& kinds,
                 std::map<std::pair<int, int>, int>& misreads, std::size_t order) {
    ++figures.handwriting.checks;
    figures.handwriting.checksWithRewrite += question.rewrites > 0;
    for (const auto& pair : question.misreads) ++misreads[pair];
    KindCount& kind = kinds[QuestionKind::Of(question)];
    ++kind.asked;
    if (!question.right) {
        ++kind.wrong;
        // With records oldest first, each later wrong answer replaces the example, which leaves
        // the latest one.
        kind.example = &question;
        kind.latest = order;
    }
    const std::size_t operation = OperationIndex(question.operation);
    // Comes after the handwriting and kind counts on purpose: a question outside the days shown,
    // or of an unknown operation, still belongs in those.
    if (!daysAgo || operation >= figures.rightShare.size()) return;
    // Needs daysAgo within 0 to 27, as Build ensures: 0 to 6 land in weeks[3], the week ending
    // today, and 27 / 7 = 3 lands in weeks[0].
    ReportFigures::Week& week = figures.rightShare[operation]
                                    .weeks[ReportFigures::WEEKS - 1 - static_cast<std::size_t>(*daysAgo / 7)];
    ++week.asked;
    week.right += question.right;
}

std::vector<ReportFigures::MissedKind> MostMissed(const std::map<QuestionKind, KindCount>& kinds) {
    std::vector<std::pair<QuestionKind, KindCount>> missed;
    for (const auto& [kind, count] : kinds)
        if (count.wrong > 0) missed.emplace_back(kind, count);
    std::stable_sort(missed.begin(), missed.end(), [](const auto& a, const auto& b) {
        if (a.second.wrong != b.second.wrong) return a.second.wrong > b.second.wrong;
        return a.second.latest > b.second.latest;
    });
    if (missed.size() > ReportFigures::MISSED_KINDS) missed.resize(ReportFigures::MISSED_KINDS);
    std::vector<ReportFigures::MissedKind> most;
    // Only kinds with a wrong answer got into the list, so example is set here.
    for (const auto& [kind, count] : missed) most.push_back({kind, count.wrong, count.asked, *count.example});
    return most;
}

std::vector<ReportFigures::Misread> MostMisread(const std::map<std::pair<int, int>, int>& misreads) {
    std::vector<ReportFigures::Misread> most;
    for (const auto& [pair, count] : misreads) most.push_back({pair.first, pair.second, count});
    // The map hands out its pairs in ascending order and the stable sort keeps that for equal
    // counts: {1, 7} stays ahead of {4, 9}.
    std::stable_sort(most.begin(), most.end(),
                     [](const auto& a, const auto& b) { return a.count > b.count; });
    if (most.size() > ReportFigures::MISREADS) most.resize(ReportFigures::MISREADS);
    return most;
}

}  // namespace

std::optional<float> ReportFigures::Week::Share() const { return Orvane::Share(right, asked); }

std::optional<float> ReportFigures::Handwriting::RewriteShare() const {
    return Orvane::Share(checksWithRewrite, checks);
}

ReportFigures ReportFigures::Build(const std::vector<PracticeRecord>& records,
                                   std::vector<ClassProgress> classes, std::int64_t today) {
    ReportFigures figures;
    figures.classes = std::move(classes);
    // Both ends count: for today = 100 the days run from 73 to 100, which makes 28.
    for (std::int64_t day = today - DAYS + 1; day <= today; ++day)
        figures.minutesPerDay.push_back({LocalDate::DateText(day), 0.0f});
    for (const char* operation : OPERATIONS) figures.rightShare.push_back({operation, {}});
    std::map<QuestionKind, KindCount> kinds;
    std::map<std::pair<int, int>, int> misreads;
    std::size_t order = 0;
    for (const PracticeRecord& record : records) {
        ++figures.lessons;
        const float minutes = record.seconds / SECONDS_PER_MINUTE;
        figures.minutes += minutes;
        std::optional<std::int64_t> daysAgo;
        // A time without a readable day, a day after today or one 28 or more days back leaves
        // daysAgo empty; the record then counts only in the figures over the whole history.
        if (const std::optional<std::int64_t> day = LocalDate::DayOf(record.localTime))
            if (*day <= today && today - *day < DAYS) daysAgo = today - *day;
        if (daysAgo) figures.minutesPerDay[static_cast<std::size_t>(DAYS - 1 - *daysAgo)].minutes += minutes;
        // The order runs on across records, so no two questions share a number and ties in
        // MostMissed are settled.
        for (const PracticeQuestion& question : record.questions)
            AddQuestion(figures, question, daysAgo, kinds, misreads, order++);
    }
    figures.mostMissed = MostMissed(kinds);
    figures.handwriting.misreads = MostMisread(misreads);
    return figures;
}

ReportFigures ReportFigures::ForCurrentLearner() {
    return Build(Services::History().Read(), ClassProgress::OfCurrentLearner(),
                 LocalDate::DayOf(Services::Clock().LocalSecondsSince1970()));
}

}  // namespace Orvane
