#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

// One question of a finished lesson, as the grown-up's report needs it.
struct PracticeQuestion {
    std::string operation;               // "add", "sub", "mul" or "div"
    std::vector<std::int64_t> operands;  // in the order the question shows them
    bool right = false;
    float seconds = 0.0f;  // from the question appearing to its last check
    int rewrites = 0;      // digits written again before the question was checked
    // (answer digit, digit read) for every box that read another digit than the answer's.
    std::vector<std::pair<int, int>> misreads;

    bool operator==(const PracticeQuestion&) const = default;
};

// One finished lesson of one learner.
struct PracticeRecord {
    std::string localTime;  // "YYYY-MM-DD HH:MM:SS", the device's local time at the result
    std::string topic;      // the topic id
    int lesson = 0;         // index in the topic
    bool practice = false;
    int score = 0;
    int stars = 0;
    float seconds = 0.0f;  // the whole lesson
    std::vector<PracticeQuestion> questions;

    bool operator==(const PracticeRecord&) const = default;
};

// The finished lessons of the current learner, oldest first. An append made
// while the learner's preferences store has a transaction open is stored with
// that transaction's writes: both or neither survive a crash.
class PracticeHistory {
public:
    virtual ~PracticeHistory() = default;

    virtual void Append(const PracticeRecord& record) = 0;
    virtual std::vector<PracticeRecord> Read() const = 0;
    virtual std::size_t Count() const = 0;
    virtual void Clear() = 0;
};

}  // namespace Orvane
