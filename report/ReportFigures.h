#pragma once

#include "platform/services/PracticeHistory.h"
#include "report/ClassProgress.h"
#include "report/QuestionKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// What the grown-up's report shows of one learner, from the practice history
// and the progress keys: minutes practised per day, the share of right answers
// per operation per week, the progress per class, the question kinds most
// often answered wrong, and how the boxes read the handwriting.
struct ReportFigures {
    static constexpr int DAYS = 28;
    static constexpr int WEEKS = 4;  // the last DAYS, in weeks of seven days ending today
    static constexpr int MISSED_KINDS = 5;
    static constexpr int MISREADS = 5;
    // The operations, in the order of rightShare.
    static constexpr std::array<const char*, 4> OPERATIONS = {"add", "sub", "mul", "div"};

    struct Day {
        std::string date;  // "YYYY-MM-DD"
        float minutes = 0.0f;
        bool operator==(const Day&) const = default;
    };
    struct Week {
        int asked = 0;
        int right = 0;
        // The share of right answers; nullopt for a week without a question of the operation.
        std::optional<float> Share() const;
        bool operator==(const Week&) const = default;
    };
    struct OperationWeeks {
        std::string operation;            // one of OPERATIONS
        std::array<Week, WEEKS> weeks{};  // oldest first; the last ends today
        bool operator==(const OperationWeeks&) const = default;
    };
    struct MissedKind {
        QuestionKind kind;
        int wrong = 0;
        int asked = 0;
        PracticeQuestion example;  // the latest one answered wrong
        bool operator==(const MissedKind&) const = default;
    };
    struct Misread {
        int needed = 0;  // the answer's digit
        int read = 0;    // the digit the box read
        int count = 0;
        bool operator==(const Misread&) const = default;
    };
    struct Handwriting {
        int checks = 0;                 // questions checked
        int checksWithRewrite = 0;      // of those, with a digit written again before the check
        std::vector<Misread> misreads;  // at most MISREADS, most often first
        // checksWithRewrite / checks; nullopt before the first check.
        std::optional<float> RewriteShare() const;
        bool operator==(const Handwriting&) const = default;
    };

    std::vector<Day> minutesPerDay;          // DAYS days, oldest first; the last is today
    std::vector<OperationWeeks> rightShare;  // one per operation, in the order of OPERATIONS
    std::vector<ClassProgress> classes;      // in catalogue order
    std::vector<MissedKind> mostMissed;      // at most MISSED_KINDS, most wrong first
    Handwriting handwriting;
    int lessons = 0;       // every lesson of the history
    float minutes = 0.0f;  // practised in the whole history

    // The figures of `records` (oldest first, as a PracticeHistory reads them)
    // as of local day `today` (LocalDate). Records dated after today count
    // in the totals only. Every figure is over the whole history except the
    // days and weeks.
    static ReportFigures Build(const std::vector<PracticeRecord>& records, std::vector<ClassProgress> classes,
                               std::int64_t today);
    // The current learner's: Services::History(), the progress keys of the
    // installed preferences over the packaged course, today from Services::Clock().
    static ReportFigures ForCurrentLearner();

    bool operator==(const ReportFigures&) const = default;
};

}  // namespace Orvane
