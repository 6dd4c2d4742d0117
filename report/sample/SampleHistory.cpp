/*
 * Generates a practice history from a seed and can store it as if it had been played. Make goes
 * through the topics of Plan in course order and has Ask fill each lesson with questions. One
 * random source serves all the draws, so adding or moving a draw changes what follows for a given
 * seed. Store then writes the records to the history and raises stars and unlocked lessons to
 * match.
 */
#include "report/sample/SampleHistory.h"

#include "course/Catalogue.h"
#include "course/Utils.h"
#include "platform/core/LocalDate.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/services/PreferencesTransaction.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Orvane {
namespace {

constexpr int QUESTIONS = 10;
constexpr std::array<const char*, 4> OPERATIONS = {"add", "sub", "mul", "div"};
// Digits that handwriting boxes take for one another, (written, read).
constexpr std::array<std::pair<int, int>, 6> LOOKALIKES = {{{7, 1}, {4, 9}, {5, 6}, {3, 8}, {1, 7}, {9, 4}}};

struct PlannedTopic {
    std::string id;
    int operation = 0;  // index in OPERATIONS
    int size = 1;       // digits of the larger operand
    int lessons = 0;
};

std::vector<PlannedTopic> Plan() {
    std::vector<PlannedTopic> topics;
    for (const auto& each : Catalogue::LoadLessonJson()) {
        int position = 0;
        for (const auto& group : each->groups)
            for (const auto& topic : group->topics) {
                if (topic->isPractice) continue;
                const int operation = std::clamp(each->type, 0, 3);
                // The size grows by a digit every three topics of a class and stops at four:
                // positions 0 to 2 give 1, 3 to 5 give 2, and 9 onwards give 4. At least one
                // lesson is planned even where the course counts none.
                topics.push_back({topic->id, operation, 1 + std::min(3, position++ / 3),
                                  std::max(1, Utils::GetLessonCount(topic->id))});
            }
    }
    return topics;
}

// Range leaves out its upper bound: one digit gives 1 to 9, three digits give 100 to 999. The
// result is never zero, so Ask can use it as a divisor.
std::int64_t WithDigits(RandomSource& random, int digits) {
    int low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    return random.Range(digits == 1 ? 1 : low, low * 10);
}

PracticeQuestion Ask(RandomSource& random, const PlannedTopic& topic, int rightPercent) {
    PracticeQuestion question;
    question.operation = OPERATIONS[static_cast<std::size_t>(topic.operation)];
    std::int64_t a = WithDigits(random, topic.size);
    // Multiplication and division get a one-digit second operand; the other two get as many digits
    // as the first or one fewer, but at least one.
    std::int64_t b =
        WithDigits(random, std::max(1, topic.operation >= 2 ? 1 : topic.size - random.Range(0, 2)));
    // Keeps the difference from going below zero.
    if (topic.operation == 1 && b > a) std::swap(a, b);
    // Builds the dividend from the answer, so here the quotient has topic.size digits. The first
    // factor of the added part is 0 or 1, which leaves about half the questions without a
    // remainder: b = 7 and quotient 12 give 84, or 84 plus 0 to 6.
    if (topic.operation == 3)
        a = b * WithDigits(random, topic.size) + random.Range(0, 2) * random.Range(0, static_cast<int>(b));
    question.operands = {a, b};
    question.right = random.Range(0, 100) < rightPercent;
    question.seconds = static_cast<float>(random.Range(40, 60 + 40 * topic.size)) / 10.0f;
    question.rewrites = random.Range(0, 100) < 15 ? random.Range(1, 3) : 0;
    if (!question.right && random.Range(0, 100) < 40)
        question.misreads.push_back(LOOKALIKES[static_cast<std::size_t>(random.Range(0, LOOKALIKES.size()))]);
    return question;
}

}  // namespace

std::vector<PracticeRecord> SampleHistory::Make(const Options& options) {
    const std::vector<PlannedTopic> topics = Plan();
    std::vector<PracticeRecord> records;
    if (topics.empty()) return records;
    SeededRandomSource random(options.seed);
    std::size_t topic = 0;
    int lesson = 0;
    for (int day = 0; day < options.days; ++day) {
        // The last round falls on lastDay: with 42 days and lastDay = 100 the dates run from 59 to
        // 100.
        const std::int64_t date = options.lastDay - options.days + 1 + day;
        const int lessons = options.lessonsPerDay > 0 ? options.lessonsPerDay
                            : random.Range(0, 10) < 3 ? 0
                                                      : random.Range(1, 4);
        // Better with practice: from about two in three right to nine in ten.
        const int rightPercent = 65 + 25 * day / std::max(1, options.days - 1);
        // The day's practice starts between 16:00 and 17:59.
        int minute = 16 * 60 + random.Range(0, 120);
        for (int n = 0; n < lessons; ++n) {
            const PlannedTopic& planned = topics[topic];
            PracticeRecord record;
            record.topic = planned.id;
            record.lesson = lesson;
            float seconds = 0.0f;
            int right = 0;
            for (int q = 0; q < QUESTIONS; ++q) {
                record.questions.push_back(Ask(random, planned, rightPercent));
                seconds += record.questions.back().seconds + 2.0f;
                right += record.questions.back().right;
            }
            record.seconds = seconds;
            // The + 1 keeps the range from being empty when nothing was right; the score is then
            // 0. Ten right answers give 500 to 700.
            record.score = right * 50 + random.Range(0, 20 * right + 1);
            // Fewer than 5 right fails the lesson; 5 to 7 earn one star, 8 or 9 two, and all 10
            // three.
            record.stars = right < 5 ? 0 : right < 8 ? 1 : right < 10 ? 2 : 3;
            minute += static_cast<int>(seconds / 60.0f) + random.Range(1, 15);
            // The minute has already moved past the lesson, so this is a time after its end. The
            // cap at 1439, which is 23:59, keeps a day with many lessons from running into the
            // next date.
            record.localTime =
                LocalDate::DateTimeText(static_cast<double>(date) * 86400.0 + std::min(minute, 1439) * 60.0);
            // The lesson number only moves on after a star, so a failed lesson comes up again.
            // After the last topic the course starts over.
            if (record.stars > 0 && ++lesson >= planned.lessons) {
                lesson = 0;
                topic = (topic + 1) % topics.size();
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

void SampleHistory::Store(const std::vector<PracticeRecord>& records) {
    // Has to live until the function returns, so that the preference writes of all the records
    // fall into one transaction.
    PreferencesTransaction played;
    PracticeHistory& history = Services::History();
    for (const PracticeRecord& record : records) {
        history.Append(record);
        if (record.practice || record.stars == 0) continue;
        // A lesson can come up again once the course starts over; the better result is kept.
        Utils::SetNumStar(record.topic, record.lesson,
                          std::max(record.stars, Utils::GetNumStar(record.topic, record.lesson)));
        // Stops at the topic's last lesson, and the check below only ever raises the unlocked
        // lesson.
        const int next = std::min(Utils::GetLessonCount(record.topic) - 1, record.lesson + 1);
        if (Utils::GetUnlockedLessonInTopic(record.topic) < next)
            Utils::SetUnlockedLessonInTopic(record.topic, next);
    }
}

}  // namespace Orvane
