#pragma once

#include "platform/services/PracticeHistory.h"

#include <cstdint>
#include <vector>

namespace Orvane {

// Weeks of plausible practice for the screenshots and the benchmarks: a
// learner who plays most days, one to three lessons a day, works through the
// packaged course topic by topic (a failed lesson is played again), answers
// more questions right as the weeks go on, and now and then writes a digit
// again or has one read as another.
class SampleHistory {
public:
    SampleHistory() = delete;

    struct Options {
        int days = 42;
        std::int64_t lastDay = 0;  // LocalDate day of the last lesson
        std::uint32_t seed = 1;
        int lessonsPerDay = 0;  // 0: one to three, some days none; else exactly this many every day
    };

    // The lessons, oldest first, over the topics of the installed resources' course.
    static std::vector<PracticeRecord> Make(const Options& options);
    // Appends the lessons to Services::History() and stores the stars and the
    // unlocked lessons they earned in the installed preferences, in one transaction.
    static void Store(const std::vector<PracticeRecord>& records);
};

}  // namespace Orvane
