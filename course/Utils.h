#pragma once

#include "course/Topic.h"

#include <string>
#include <vector>

namespace Orvane {

// The learner's progress records in the preferences store (plain values, no
// cipher, no masking), the totals derived from them, and the digit helpers of
// the column layouts. Lesson indexes are 0-based. Totals are recomputed from
// the store and the packaged files on every call; nothing is cached.
class Utils {
public:
    Utils() = delete;

    static std::string GetCurrentTopic();
    static void SetCurrentTopic(const std::string& topicId);
    static int GetCurrentLessonInTopic(const std::string& topicId);
    static void SetCurrentLessonInTopic(const std::string& topicIndex, int lessonIndex);
    static int GetUnlockedLessonInTopic(const std::string& topicId);
    static void SetUnlockedLessonInTopic(const std::string& topicId, int lessonIndex);
    static constexpr int MAX_STARS = 3;

    // A stored count outside 0..MAX_STARS is logged and read as 0.
    static int GetNumStar(const std::string& topicId, int lessonIndex);
    static void SetNumStar(const std::string& topicId, int lessonIndex, int numstar);

    static int GetTotalScore();
    // The total stays at the end of the int range it would pass.
    static void AddScore(int value);

    // 0 long division, 1 bracket division.
    static int GetDivisonType();
    // Also records that a style has been chosen.
    static void SetDivisonType(int type);
    static bool IsSettingDivType();
    static void SettingDivType();

    // Local day number (days since 1970-01-01) of the last daily gift.
    static int GetGotGiftDay();
    static void SetGotGiftDay(int day);

    // Lessons in the topic file; 3 when the file is missing or unreadable.
    static int GetLessonCount(const std::string& topicId);
    // False when the topic file is missing or unreadable.
    static bool HasLesson(const std::string& topicId, int lessonIndex);
    // Lessons of the topic with at least one star (crowns).
    static int CountPassLessonInTopic(const std::string& topicId);
    static int GetTotalStar();
    static int GetTotalCrown();

    // Every catalogue topic in catalogue order; only name, description and id are filled.
    static std::vector<Topic> GetAllTopic();

    // Characters of the decimal text, minus sign included: 0 → 1, −42 → 3.
    static int GetLength(int number);
    // The digit at character position `index` from the left (0 = most
    // significant); 0 past the end.
    static int GetNumberAtIndex(int number, int index);
};

}  // namespace Orvane
