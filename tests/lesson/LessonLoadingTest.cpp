/*
 * Checks that GameController::LoadLesson turns topic text into questions and refuses what cannot
 * be played. The fixture writes JSON files into a folder, Utils::SetCurrentLessonInTopic picks the
 * lesson by index, and LoadLesson then takes only the topic id, so file and index have to be in
 * place before the call. A refusal shows in two places, an empty list and a log line with the
 * reason. A topic without text falls back to topic 1, while a practice id gets generated questions
 * instead of a file's.
 */
#include "../course/CourseFilesTest.h"

#include "course/Utils.h"
#include "lesson/GameController.h"

namespace Orvane {
namespace {

using Op = GameController::Operation;
using Question = GameController::Question;

// One lesson per entry, each a list of questions written as JSON objects.
std::string TopicText(const std::vector<std::string>& lessons) {
    std::string text = "{\"lessons\": [";
    // Entries are pasted in as they are, with a comma before all but the first. An empty entry
    // gives an empty "questions" array, which one of the rejection cases relies on.
    for (std::size_t i = 0; i < lessons.size(); ++i)
        text += (i ? ",{\"questions\": [" : "{\"questions\": [") + lessons[i] + "]}";
    return text + "]}";
}

class LessonLoadingTest : public CourseFilesTest {
protected:
    // Topic 1 is written for every test because it also serves as the fallback. In topic 5 a Latin
    // x stands beside the real signs, and the extra note must not get its question rejected.
    LessonLoadingTest() {
        Write("Topics/topic1.json", TopicText({R"({"A": 2, "B": 3, "operation": "+"})"}));
        Write("Topics/topic5.json",
              TopicText({R"({"A": 17, "B": 5, "operation": "÷"}, {"A": 20, "B": 5, "operation": "x"},
                            {"A": 9, "B": 4, "operation": "-", "note": "ignored"})",
                         R"({"A": 34, "B": 12, "operation": "×"})"}));
    }
};

TEST_F(LessonLoadingTest, ReadsTheCurrentLessonWithAnswersAndRemainders) {
    const auto first = GameController::LoadLesson("5");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], (Question{17, 5, Op::Div, 3, 2}));
    EXPECT_EQ(first[1], (Question{20, 5, Op::Div, 4, 0})) << "a Latin x is division";
    EXPECT_EQ(first[2], (Question{9, 4, Op::Sub, 5, 0}));

    Utils::SetCurrentLessonInTopic("5", 1);
    EXPECT_EQ(GameController::LoadLesson("5"), (std::vector<Question>{{34, 12, Op::Mul, 408, 0}}));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(LessonLoadingTest, ATopicWithoutItsFileReadsTopicOne) {
    // An empty file and a file that does not exist are treated alike: 6 has the first, 404 the
    // second.
    Write("Topics/topic6.json", "");
    for (const char* topic : {"6", "404"})
        EXPECT_EQ(GameController::LoadLesson(topic), (std::vector<Question>{{2, 3, Op::Add, 5, 0}})) << topic;
}

TEST_F(LessonLoadingTest, APracticeIdNeverReadsAFile) {
    Write("Topics/topic+x.json", TopicText({R"({"A": 2, "B": 3, "operation": "+"})"}));
    // The file holds a single lesson, so index 5 would be refused if the file were read. Ten
    // questions show that neither the file nor the index had a say.
    Utils::SetCurrentLessonInTopic("+x", 5);
    const auto questions = GameController::LoadLesson("+x");
    ASSERT_EQ(questions.size(), 10u) << "generated, not the file's single question";
    for (const Question& q : questions) EXPECT_EQ(q.operation, Op::Add);
    EXPECT_EQ(GameController::LoadLesson("7x").front().operation, Op::Div);
}

TEST_F(LessonLoadingTest, AnUnplayableLessonIsRejectedWithTheFileAndLessonNamed) {
    // Several numbers are chosen to catch silent narrowing: 4294967297 cut to 32 bits would be 1,
    // and 65536 * 65537 would wrap to 65536. -2147483648 / -1 is 2147483648, one more than 32
    // signed bits hold. A division is refused whether its answer or its remainder drops below 0: 7
    // / -2 gives -3, and -7 / 2 also leaves remainder -1.
    const struct {
        std::string text;  // of Topics/topic8.json
        int lessonIndex;
        std::string reason;
    } cases[] = {
        {TopicText({R"({"A": 1, "B": 1, "operation": "+"})"}), 1, "no such lesson; the file has 1"},
        {TopicText({""}), 0, "\"questions\" is missing, not an array or empty"},
        {R"({"lessons": [{}]})", 0, "\"questions\" is missing"},
        {R"({"lessons": {}})", 0, "\"lessons\" is missing or not an array"},
        {"{\"lessons\": [", 0, "not valid JSON"},
        {TopicText({R"({"A": 7, "B": 0, "operation": "÷"})"}), 0, "question 0 divides by 0"},
        {TopicText({R"({"A": 1, "B": 2, "operation": "+"}, {"A": 3, "B": 5, "operation": "-"})"}), 0,
         "question 1 has a negative answer or remainder"},
        {TopicText({R"({"A": -7, "B": 2, "operation": "÷"})"}), 0,
         "question 0 has a negative answer or remainder"},
        {TopicText({R"({"A": 7, "B": -2, "operation": "÷"})"}), 0,
         "question 0 has a negative answer or remainder"},
        {TopicText({R"({"A": "12", "B": 2, "operation": "+"})"}), 0,
         "question 0 \"A\" or \"B\" is missing or not a 32-bit integer"},
        {TopicText({R"({"A": 1.5, "B": 2, "operation": "+"})"}), 0,
         "question 0 \"A\" or \"B\" is missing or not a 32-bit integer"},
        {TopicText({R"({"B": 2, "operation": "+"})"}), 0,
         "question 0 \"A\" or \"B\" is missing or not a 32-bit integer"},
        {TopicText({R"({"A": 4294967297, "B": 2, "operation": "+"})"}), 0,
         "question 0 \"A\" or \"B\" is missing"},
        // Answers past 32 bits would wrap to a wrong answer the child could never write.
        {TopicText({R"({"A": 65536, "B": 65537, "operation": "×"})"}), 0,
         "question 0 has the answer 4295032832, more than the largest answer 2147483647"},
        {TopicText({R"({"A": 100000, "B": 100000, "operation": "×"})"}), 0,
         "question 0 has the answer 10000000000"},
        {TopicText({R"({"A": 2147483647, "B": 1, "operation": "+"})"}), 0,
         "question 0 has the answer 2147483648"},
        {TopicText({R"({"A": -2147483648, "B": -1, "operation": "÷"})"}), 0,
         "question 0 has the answer 2147483648"},
    };
    for (const auto& c : cases) {
        Write("Topics/topic8.json", c.text);
        Utils::SetCurrentLessonInTopic("8", c.lessonIndex);
        logLines.clear();
        EXPECT_TRUE(GameController::LoadLesson("8").empty()) << c.text;
        ASSERT_EQ(logLines.size(), 1u) << c.text;
        const std::string expected =
            "\"Topics/topic8\", lesson index " + std::to_string(c.lessonIndex) + ": " + c.reason;
        // Position 0 means the log line starts with the expected text; whatever follows is free,
        // which lets a case give only the first part of its reason.
        EXPECT_EQ(logLines[0].find(expected), 0u) << logLines[0];
    }
}

TEST_F(LessonLoadingTest, NoTextAnywhereRejectsTheLesson) {
    // Takes away the fallback written by the fixture, so topic 3 has no text of its own and none
    // to borrow.
    std::filesystem::remove(folder.Path() / "Topics/topic1.json");
    logLines.clear();
    EXPECT_TRUE(GameController::LoadLesson("3").empty());
    EXPECT_TRUE(
        Logged("Topic \"3\", lesson index 0: neither \"Topics/topic3\" nor \"Topics/topic1\" has any text"));
}

}  // namespace
}  // namespace Orvane
