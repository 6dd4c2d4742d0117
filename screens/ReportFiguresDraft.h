#pragma once
// DRAFT until the report figures of the history branch are merged: their
// expected shape, so that the screen can be built and looked at.

#include "platform/services/PracticeHistory.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvane {

struct ReportFigures {
    int lessons = 0;
    std::vector<std::string> days;  // "YYYY-MM-DD", 28, today last
    std::vector<float> minutesPerDay;
    std::vector<std::string> weeks;  // the first day of each, 4, this week last
    struct OperationWeeks {
        std::string operation;                         // "add", "sub", "mul", "div"
        std::vector<std::optional<float>> rightShare;  // 0..1 per week; nothing: no question that week
    };
    std::vector<OperationWeeks> operations;
    struct ClassProgress {
        std::string name;
        int topicsFinished = 0;
        int topics = 0;
        int stars = 0;
        int maxStars = 0;
    };
    std::vector<ClassProgress> classes;
    struct MissedKind {
        std::string kind;
        int wrong = 0;
        int asked = 0;
        PracticeQuestion example;
    };
    std::vector<MissedKind> mostMissed;
    int checks = 0;
    float rewrittenShare = 0.0f;
    struct Misread {
        int answer = 0;
        int read = 0;
        int count = 0;
    };
    std::vector<Misread> misreads;
};

}  // namespace Orvane
