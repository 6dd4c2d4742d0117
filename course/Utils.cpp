/*
 * Stores the learner's progress through CPlayerPrefs and derives totals by joining three sources:
 * the catalogue lists the topics, each topic file gives its lesson count, and the store holds the
 * stars per lesson. Records are keyed by topic id, and stars by lesson index as well, so changing
 * an id in the catalogue detaches its saved progress.
 */
#include "course/Utils.h"

#include "course/CPlayerPrefs.h"
#include "course/Catalogue.h"
#include "course/TopicFile.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace Orvane {
namespace {

constexpr int MISSING_TOPIC_LESSON_COUNT = 3;

// Topic "12", lesson 0 gives "numstar_topic12_lesson0". Saved stars are found only through this
// exact text.
std::string StarKey(const std::string& topicId, int lessonIndex) {
    return "numstar_topic" + topicId + "_lesson" + std::to_string(lessonIndex);
}

// The lesson count of the topic's file; nullopt when the file is missing or unreadable.
std::optional<int> FileLessonCount(const std::string& topicId) {
    const auto text = TopicFile::Read(topicId);
    // Practice topics end here too, without a log line, since they have no file; GetLessonCount
    // then answers 3 for them.
    if (!text) return std::nullopt;
    const auto count = TopicFile::LessonCount(*text);
    if (!count) {
        Log("Topic file \"" + TopicFile::Path(topicId) + "\": " + count.ErrorMessage());
        return std::nullopt;
    }
    return *count;
}

}  // namespace

std::string Utils::GetCurrentTopic() { return CPlayerPrefs::GetString("current_topic_id", "1"); }
void Utils::SetCurrentTopic(const std::string& topicId) {
    CPlayerPrefs::SetString("current_topic_id", topicId);
}

int Utils::GetCurrentLessonInTopic(const std::string& topicId) {
    return CPlayerPrefs::GetInt("current_lesson_topic" + topicId, 0);
}
void Utils::SetCurrentLessonInTopic(const std::string& topicIndex, int lessonIndex) {
    CPlayerPrefs::SetInt("current_lesson_topic" + topicIndex, lessonIndex);
}

int Utils::GetUnlockedLessonInTopic(const std::string& topicId) {
    return CPlayerPrefs::GetInt("unlocked_lesson_topic" + topicId, 0);
}
void Utils::SetUnlockedLessonInTopic(const std::string& topicId, int lessonIndex) {
    CPlayerPrefs::SetInt("unlocked_lesson_topic" + topicId, lessonIndex);
}

int Utils::GetNumStar(const std::string& topicId, int lessonIndex) {
    const std::string key = StarKey(topicId, lessonIndex);
    const int stars = CPlayerPrefs::GetInt(key, 0);
    if (stars >= 0 && stars <= MAX_STARS) return stars;
    Log("Progress: \"" + key + "\" holds " + std::to_string(stars) + ", not 0 to " +
        std::to_string(MAX_STARS) + " stars; counted as 0");
    return 0;
}
// Stores the number as given; the range is checked on reading, so a 5 written here reads back as
// 0.
void Utils::SetNumStar(const std::string& topicId, int lessonIndex, int numstar) {
    CPlayerPrefs::SetInt(StarKey(topicId, lessonIndex), numstar);
}

int Utils::GetTotalScore() { return CPlayerPrefs::GetInt("total_score", 0); }
void Utils::AddScore(int value) {
    // Held at the ends of the int range rather than wrapped past them.
    const std::int64_t total = std::int64_t{GetTotalScore()} + value;
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483640 plus 10
    // is 2147483650, held at 2147483647.
    const std::int64_t held =
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    CPlayerPrefs::SetInt("total_score", static_cast<int>(held));
}

int Utils::GetDivisonType() { return CPlayerPrefs::GetInt("division_type", 0); }
void Utils::SetDivisonType(int type) {
    CPlayerPrefs::SetInt("division_type", type);
    SettingDivType();
}
bool Utils::IsSettingDivType() { return CPlayerPrefs::GetBool("setting_div", false); }
void Utils::SettingDivType() { CPlayerPrefs::SetBool("setting_div", true); }

int Utils::GetGotGiftDay() { return CPlayerPrefs::GetInt("got_gift_day", 0); }
void Utils::SetGotGiftDay(int day) { CPlayerPrefs::SetInt("got_gift_day", day); }

int Utils::GetLessonCount(const std::string& topicId) {
    return FileLessonCount(topicId).value_or(MISSING_TOPIC_LESSON_COUNT);
}

// Works from the file's own count, not GetLessonCount, so the fallback of 3 never makes a lesson
// appear to exist. A file with 5 lessons accepts indexes 0 to 4.
bool Utils::HasLesson(const std::string& topicId, int lessonIndex) {
    const auto count = FileLessonCount(topicId);
    return count && lessonIndex >= 0 && lessonIndex < *count;
}

int Utils::CountPassLessonInTopic(const std::string& topicId) {
    const int lessons = GetLessonCount(topicId);
    int passed = 0;
    // Stars stored at or past the current lesson count are ignored, so shortening a topic file
    // lowers its crowns.
    for (int index = 0; index < lessons; ++index)
        if (GetNumStar(topicId, index) > 0) ++passed;
    return passed;
}

int Utils::GetTotalStar() {
    int stars = 0;
    for (const Topic& topic : GetAllTopic()) {
        // Taken once per topic, before the inner loop, because each call reads and parses the
        // topic file again.
        const int lessons = GetLessonCount(topic.id);
        for (int index = 0; index < lessons; ++index) stars += GetNumStar(topic.id, index);
    }
    return stars;
}

int Utils::GetTotalCrown() {
    int crowns = 0;
    // A lesson adds one crown however many stars it has: stars of 3, 0 and 2 make 2 crowns but 5
    // stars.
    for (const Topic& topic : GetAllTopic()) crowns += CountPassLessonInTopic(topic.id);
    return crowns;
}

std::vector<Topic> Utils::GetAllTopic() {
    std::vector<Topic> topics;
    for (const auto& each : Catalogue::LoadLessonJson())
        for (const auto& group : each->groups)
            for (const auto& topic : group->topics) {
                // Copies the fields because the loaded tree is freed when the loops end. The group
                // pointer stays null, as it would otherwise dangle, and isPractice keeps its
                // default false even for practice topics; test the id instead.
                Topic flat;
                flat.name = topic->name;
                flat.description = topic->description;
                flat.id = topic->id;
                topics.push_back(std::move(flat));
            }
    return topics;
}

}  // namespace Orvane
