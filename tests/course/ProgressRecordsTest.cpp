/*
 * Checks the progress records that Utils and LevelController keep in the preferences store, the
 * lesson counts taken from topic files, and two digit helpers. Records are written through Utils
 * and read in the store, or the other way round, which pins the key names. Star and crown totals
 * join three sources: the catalogue names the topics, each topic's file or a fallback gives its
 * number of lessons, and the store holds the stars. Tests that parse text directly or work on
 * digits need no fixture.
 */
#include "CourseFilesTest.h"

#include "course/LevelController.h"
#include "course/TopicFile.h"
#include "course/Utils.h"

#include <climits>

namespace Orvane {
namespace {

class ProgressRecordsTest : public CourseFilesTest {
protected:
    // Topic "4" has four lessons, "9" has no file, "x5" is practice, "bad" is not JSON.
    ProgressRecordsTest() {
        // Topic "bad" is left out of the catalogue, so only a test that asks for it by name opens
        // its file, and the totals never include it.
        Write("classes.json", R"({"classes": [{"class_type": 0, "class_name": "A", "groups": [
            {"group_type": 0, "group_name": "G", "topics": [
              {"topic_name": "Four", "topic_desc": "d", "topic_id": "4"},
              {"topic_name": "Gone", "topic_desc": "d", "topic_id": "9"},
              {"topic_name": "Practice", "topic_desc": "d", "topic_id": "x5"}]}]}]})");
        Write("Topics/topic4.json", LessonsText(4));
        // Cut off inside the array, so the file exists but doesn't parse. That is a different path
        // from topic "9", which has no file at all.
        Write("Topics/topicbad.json", "{\"lessons\": [");
    }

    // Builds a topic text with the given number of lessons of one question each. The comma goes
    // before every lesson but the first, which keeps the text valid JSON, also for a count of 0.
    static std::string LessonsText(int count) {
        std::string text = "{\"lessons\": [";
        for (int i = 0; i < count; ++i)
            text += std::string(i ? "," : "") + R"({"questions": [{"A": 1, "B": 2, "operation": "+"}]})";
        return text + "]}";
    }
};

TEST_F(ProgressRecordsTest, AFreshInstallAnswersTheDefaults) {
    EXPECT_EQ(Utils::GetCurrentTopic(), "1");
    // None of these has a record; "4" has a file, the other two don't, and the answers are the
    // same.
    for (const char* topic : {"1", "4", "+x"}) {
        EXPECT_EQ(Utils::GetCurrentLessonInTopic(topic), 0);
        EXPECT_EQ(Utils::GetUnlockedLessonInTopic(topic), 0);
        EXPECT_EQ(Utils::GetNumStar(topic, 2), 0);
    }
    EXPECT_EQ(Utils::GetTotalScore(), 0);
    EXPECT_EQ(Utils::GetDivisonType(), 0);
    EXPECT_FALSE(Utils::IsSettingDivType());
    EXPECT_EQ(Utils::GetGotGiftDay(), 0);
    EXPECT_EQ(store.Count(), 0u) << "reading writes no defaults back";
}

TEST_F(ProgressRecordsTest, EachRecordLivesUnderItsKey) {
    Utils::SetCurrentTopic("12");
    Utils::SetCurrentLessonInTopic("12", 2);
    Utils::SetUnlockedLessonInTopic("12", 3);
    Utils::SetNumStar("12", 2, 3);
    Utils::AddScore(150);
    Utils::SetGotGiftDay(20440);
    EXPECT_EQ(store.GetString("current_topic_id"), "12");
    EXPECT_EQ(store.GetInt("current_lesson_topic12"), 2);
    EXPECT_EQ(store.GetInt("unlocked_lesson_topic12"), 3);
    EXPECT_EQ(store.GetInt("numstar_topic12_lesson2"), 3);
    EXPECT_EQ(store.GetInt("total_score"), 150);
    EXPECT_EQ(store.GetInt("got_gift_day"), 20440);
    EXPECT_EQ(Utils::GetNumStar("12", 2), 3);
    // The "_lesson" part of the key keeps the two numbers apart. Joined directly, topic 1 lesson
    // 22 and topic 12 lesson 2 would both end in "122".
    EXPECT_EQ(Utils::GetNumStar("1", 22), 0) << "topic 1 lesson 22 must not read topic 12 lesson 2";

    // One call writes two keys. The second is needed because style 0 is also the default, so the
    // type alone can't tell a choice from no choice.
    Utils::SetDivisonType(1);
    EXPECT_EQ(store.GetInt("division_type"), 1);
    EXPECT_EQ(store.GetInt("setting_div"), 1) << "choosing a style records that one was chosen";
    EXPECT_TRUE(Utils::IsSettingDivType());
}

TEST_F(ProgressRecordsTest, LevelRecordsAreReadFromThePlainStore) {
    EXPECT_EQ(LevelController::CurrentLevel(), 0);
    EXPECT_EQ(LevelController::UnlockedLevel(), 0);
    store.SetInt("current_level", 4);
    store.SetInt("unlocked_level", 6);
    EXPECT_EQ(LevelController::CurrentLevel(), 4);
    EXPECT_EQ(LevelController::UnlockedLevel(), 6);
}

TEST_F(ProgressRecordsTest, AddScoreAccumulatesAlsoZeroAndNegative) {
    const struct {
        int add;
        int total;
    } steps[] = {{100, 100}, {0, 100}, {-30, 70}, {5, 75}};
    // The steps build on each other: every call adds to the total stored by the one before, so the
    // rows can't be reordered.
    for (const auto& step : steps) {
        Utils::AddScore(step.add);
        EXPECT_EQ(Utils::GetTotalScore(), step.total) << step.add;
    }
}

TEST_F(ProgressRecordsTest, LessonCountComesFromTheFileOrIsThreeWithoutOne) {
    const struct {
        const char* topic;
        int count;
        bool hasLesson2;
        bool hasLesson3;
    } cases[] = {
        {"4", 4, true, true}, {"9", 3, false, false}, {"x5", 3, false, false}, {"bad", 3, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetLessonCount(c.topic), c.count) << c.topic;
        EXPECT_EQ(Utils::HasLesson(c.topic, 2), c.hasLesson2) << c.topic;
        EXPECT_EQ(Utils::HasLesson(c.topic, 3), c.hasLesson3) << c.topic;
    }
    // Lesson indexes start at 0, so 4 is the first one past the end of a topic with four lessons.
    EXPECT_FALSE(Utils::HasLesson("4", 4));
    EXPECT_FALSE(Utils::HasLesson("4", -1));
    EXPECT_TRUE(Logged("\"Topics/topicbad\": not valid JSON")) << "a broken file is reported";
}

TEST_F(ProgressRecordsTest, CrownsCountLessonsWithAStarAndTotalsWalkTheCatalogue) {
    Utils::SetNumStar("4", 0, 3);
    Utils::SetNumStar("4", 2, 1);
    // A crown is one lesson with at least one star, however many it has: lessons 0 and 2 give two
    // crowns but 3 + 1 = 4 stars.
    EXPECT_EQ(Utils::CountPassLessonInTopic("4"), 2);
    EXPECT_EQ(Utils::GetTotalStar(), 4);
    EXPECT_EQ(Utils::GetTotalCrown(), 2);

    // A topic without a file counts three lessons; stars past them are not seen.
    Utils::SetNumStar("9", 2, 2);
    Utils::SetNumStar("9", 3, 3);
    // A topic outside the catalogue is not part of the totals.
    Utils::SetNumStar("77", 0, 3);
    // Topic "4" still gives 4 stars and topic "9" adds the 2 from its lesson 2, which makes 6
    // stars on three lessons.
    EXPECT_EQ(Utils::GetTotalStar(), 6);
    EXPECT_EQ(Utils::GetTotalCrown(), 3);

    // Recomputed on every call, never cached.
    Utils::SetNumStar("4", 0, 0);
    // What remains is 1 star in topic "4" and 2 in topic "9", so 3 stars on two lessons.
    EXPECT_EQ(Utils::GetTotalStar(), 3);
    EXPECT_EQ(Utils::GetTotalCrown(), 2);
}

TEST_F(ProgressRecordsTest, StoredCountsOutOfRangeNeitherOverflowNorCount) {
    // Two huge star counts would overflow the total; a negative one would lower it.
    Utils::SetNumStar("4", 0, 2147483647);
    Utils::SetNumStar("4", 1, 2147483647);
    Utils::SetNumStar("4", 2, -5);
    Utils::SetNumStar("4", 3, 3);
    // The range is enforced when reading: a count outside 0 to 3 answers 0 and is logged. Of the
    // four lessons only the last one counts, giving 3 stars and one crown.
    EXPECT_EQ(Utils::GetNumStar("4", 0), 0);
    EXPECT_EQ(Utils::GetTotalStar(), 3);
    EXPECT_EQ(Utils::GetTotalCrown(), 1);
    EXPECT_TRUE(Logged("\"numstar_topic4_lesson0\" holds 2147483647, not 0 to 3 stars"));

    Utils::AddScore(2147483000);
    Utils::AddScore(1000);
    // The sum would be 2147484000, which is 353 above the int maximum, so the total stops at the
    // maximum. The excess is forgotten: taking 10 away next starts from the maximum.
    EXPECT_EQ(Utils::GetTotalScore(), 2147483647);
    Utils::AddScore(-10);
    EXPECT_EQ(Utils::GetTotalScore(), 2147483637);
}

TEST_F(ProgressRecordsTest, StoredNegativeLessonIndexesCountAsAbsent) {
    store.SetInt("unlocked_lesson_topic1", -1);
    store.SetInt("current_lesson_topic1", INT_MIN);
    EXPECT_EQ(Utils::GetUnlockedLessonInTopic("1"), 0) << "lesson 0 stays open";
    EXPECT_EQ(Utils::GetCurrentLessonInTopic("1"), 0);
    // A non-negative index comes back as stored, without a check against the lesson count. Topic
    // "1" has no file here, so its count would be 3.
    store.SetInt("unlocked_lesson_topic1", 4);
    EXPECT_EQ(Utils::GetUnlockedLessonInTopic("1"), 4);
}

// The count covers the elements of the root object's "lessons" array, whatever their type, so the
// mixed row gives 6. Of two "lessons" members the last one wins. A nested array, a root that isn't
// an object, or text after the closing brace is an error, not a count of 0.
TEST(TopicFileTest, LessonCountCountsOnlyTheRootLessonsArray) {
    const struct {
        const char* text;
        std::optional<int> count;
    } cases[] = {
        {R"({"lessons": []})", 0},
        {R"({"name": "t", "lessons": [{"questions": [{"A": 1}]}, [2, 3], 4, "five", null, {"lessons": [1, 2]}]})",
         6},
        {R"({"lessons": [1], "lessons": [1, 2]})", 2},
        {R"({"other": {"lessons": [1, 2]}})", std::nullopt},
        {R"({"lessons": {"questions": []}})", std::nullopt},
        {R"({"lessons": [1, 2]} trailing)", std::nullopt},
        {R"([{"lessons": [1]}])", std::nullopt},
        {R"({"lessons": [1, 2)", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto count = TopicFile::LessonCount(c.text);
        EXPECT_EQ(count.Ok(), c.count.has_value()) << c.text;
        // Both sides must hold a value before they are dereferenced; a mismatch has already been
        // reported by the check above.
        if (count.Ok() && c.count) {
            EXPECT_EQ(*count, *c.count) << c.text;
        }
    }
}

// The minus sign counts as a character: -42 has length 3, and INT_MIN has ten digits plus the
// sign, which makes 11.
TEST(DigitHelpersTest, LengthCountsTheCharactersOfTheDecimalText) {
    const struct {
        int number;
        int length;
    } cases[] = {{0, 1}, {7, 1}, {305, 3}, {-42, 3}, {99999, 5}, {INT_MAX, 10}, {INT_MIN, 11}};
    for (const auto& c : cases) EXPECT_EQ(Utils::GetLength(c.number), c.length) << c.number;
}

// Index 0 is the leading digit. A 0 is ambiguous: 305 has a real 0 at index 1 and also answers 0
// at index 3, past its end. Callers that care need GetLength as well.
TEST(DigitHelpersTest, NumberAtIndexCountsFromTheLeftAndIsZeroPastTheEnd) {
    const struct {
        int number;
        int index;
        int digit;
    } cases[] = {
        {305, 0, 3}, {305, 1, 0}, {305, 2, 5}, {305, 3, 0}, {7, 1, 0}, {48, 0, 4}, {0, 0, 0}, {INT_MAX, 9, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::GetNumberAtIndex(c.number, c.index), c.digit) << c.number << "@" << c.index;
}

TEST(DigitHelpersTest, MisuseAnswersZeroInsteadOfReadingOutOfRange) {
    std::vector<std::string> lines;
    // No fixture captures the log here, so the sink is swapped by hand. It refers to the local
    // vector and must be put back before the vector goes out of scope.
    const LogSink previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Utils::GetNumberAtIndex(305, -1), 0);
    EXPECT_EQ(Utils::GetNumberAtIndex(-42, 0), 0) << "the minus sign is no digit";
    SetLogSink(previous);
    // Only the index of -1 is logged; landing on the minus sign answers 0 silently.
    EXPECT_EQ(lines.size(), 1u) << "a negative index is logged as misuse";
}

}  // namespace
}  // namespace Orvane
